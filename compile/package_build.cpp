#include "compile/package_build.h"

#include "compile/script_template.h"
#include "core/platform/files.h"
#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "package/converter/prismaturnelle_dll.h"

#include <QFileInfo>

namespace vexo {

namespace {

QString ScriptFile()
{
    return ProgramPath("com.iss");
}

bool WriteStationSettings(const QString& iniFile, const PackageForm& form)
{
    CIni ini(iniFile, "Default");
    return ini.WriteTogether([&] {
        ini.WriteString("Project", QFileInfo(form.projectFile).fileName());
        ini.WriteString("Caption", form.caption);
    });
}

/// Returns why it failed, or an empty text.
QString MakeScript(const PackageForm& form)
{
    QString error;
    const QString templateFile = ProgramPath("Template/1.tmt");
    const std::optional<QString> text = ReadTextFile(templateFile, &error);
    if (!text)
        return QString("The template %1 cannot be read: %2").arg(templateFile, error);
    if (!SaveFile(ScriptFile(), FillScriptTemplate(*text, form, GetProgramFolder() + '/').toUtf8(), &error))
        return QString("The script %1 cannot be written: %2").arg(ScriptFile(), error);
    return {};
}

QString Prepare(PackageForm form)
{
    const QString published = CPrismaturnelleDll().ConvertToBin(form.projectFile);
    if (published.isEmpty())
        return ConversionFailure(form.projectFile);
    form.projectFile = published;

    const QString stationSettings = ProgramPath("vexoRunstage.ini");
    if (!WriteStationSettings(stationSettings, form))
        return QString("The file %1 cannot be written.").arg(stationSettings);
    return MakeScript(form);
}

QString FailureOf(const ToolResult& result)
{
    if (!result.started)
        return "Error on execute Compile !!!";
    return result.Succeeded() ? QString() : "The setup compiler failed; the log says why.";
}

}  // namespace

PackageBuild::PackageBuild()
{
    connect(&m_runner, &ToolRunner::OutputReceived, this, &PackageBuild::OutputReceived);
}

PackageBuild::~PackageBuild()
{
    m_runner.Cancel();
    QFile::remove(ScriptFile());
}

void PackageBuild::Start(const PackageForm& form)
{
    if (IsRunning())
        return;
    if (const QString failure = Prepare(form); !failure.isEmpty()) {
        emit Finished(failure);
        return;
    }
    m_runner.Start(ToolCommand(ProgramPath("tool/iscc")).AddPath(ScriptFile()),
                   [this](const ToolResult& result) { emit Finished(FailureOf(result)); });
}

QString ConversionFailure(const QString& projectFile)
{
    return QString("The file %1 cannot be converted.").arg(projectFile);
}

}  // namespace vexo
