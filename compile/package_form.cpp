#include "compile/package_form.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"

#include <QDir>

namespace vexo {

namespace {

constexpr char kSection[] = "DEFAULT";

struct StoredField {
    const char* key;
    QString PackageForm::*value;
    const char* fallback = "";
};

constexpr StoredField kStoredFields[] = {
    {"project_file", &PackageForm::projectFile},
    {"project_name", &PackageForm::projectName},
    {"caption", &PackageForm::caption},
    {"version", &PackageForm::version, "1.0.0.0"},
    {"company", &PackageForm::company},
    {"company_website", &PackageForm::companyWebsite},
    {"output_dir", &PackageForm::outputFolder},
    {"output_file", &PackageForm::outputName, "vexoShipout"},
    {"license_file", &PackageForm::licenseFile, "license.txt"},
};

}  // namespace

PackageForm PackageForm::Load(const QString& iniFile)
{
    CIni ini(iniFile, kSection);
    PackageForm form;
    for (const StoredField& field : kStoredFields) {
        const QString stored = ini.GetString(field.key);
        form.*field.value = stored.isEmpty() ? field.fallback : stored;
    }
    if (form.projectName.isEmpty())
        form.projectName = ProjectNameFromPath(form.projectFile);
    if (form.outputFolder.isEmpty())
        form.outputFolder = QDir::homePath();
    return form;
}

bool PackageForm::Save(const QString& iniFile) const
{
    CIni ini(iniFile, kSection);
    return ini.WriteTogether([&] {
        for (const StoredField& field : kStoredFields)
            ini.WriteString(field.key, this->*field.value);
    });
}

QString PackageForm::Check() const
{
    if (!QFileInfo(projectFile).isFile())
        return "Project file is invalid";
    if (projectName.isEmpty())
        return "Project name is invalid";
    if (!IsBareFileName(outputName))
        return "Output file name is invalid";
    if (outputFolder.isEmpty())
        return "Output directory is invalid";
    return {};
}

QString ProjectNameFromPath(const QString& path)
{
    const QString fileName = WithForwardSlashes(path).section('/', -1);
    for (const char* suffix : {".vxpj", ".bin"}) {
        if (const qsizetype end = fileName.indexOf(suffix, 1, Qt::CaseInsensitive); end > 0)
            return fileName.left(end);
    }
    return fileName;
}

}  // namespace vexo
