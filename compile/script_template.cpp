#include "compile/script_template.h"

#include "compile/package_form.h"

#include <QStringList>

namespace vexo {

namespace {

constexpr QLatin1StringView kProjectSourceKey("Source_Prj:");
constexpr QLatin1StringView kSourceKey("Source:");
constexpr QLatin1StringView kWebsiteKey("Filename_URL:");

using Directives = QList<std::pair<QString, QString>>;

Directives DirectivesOf(const PackageForm& form)
{
    return {
        {"AppName=", form.projectName},
        {"AppVerName=", form.projectName},
        {"AppPublisher=", form.company},
        {"VersionInfoCompany=", form.company},
        {"AppPublisherURL=", form.companyWebsite},
        {"AppSupportURL=", form.companyWebsite},
        {"AppUpdatesURL=", form.companyWebsite},
        {"DefaultDirName=", R"({pf}\vexoPlant\Publish)"},
        {"DefaultGroupName=", "vexoPlant"},
        {"AppCopyright=", form.company},
        {"OutputBaseFilename=", form.outputName},
        {"OutputDir=", form.outputFolder},
        {"LicenseFile=", form.licenseFile},
        {"InfoAfterFile=", form.licenseFile},
        {"AppVersion=", form.version},
        {"VersionInfoProductTextVersion=", form.version},
        {"VersionInfoProductVersion=", form.version},
        {"VersionInfoTextVersion=", form.version},
        {"VersionInfoVersion=", form.version},
    };
}

QString OrUnknown(const QString& value)
{
    return value.trimmed().isEmpty() ? "Unknow" : value;
}

/// Quotes a path that would otherwise end its parameter early.
QString AsParameter(QString path)
{
    if (!path.contains(';') && !path.contains('"'))
        return path;
    return '"' + path.replace('"', R"("")") + '"';
}

QString RewriteSource(const QString& rest, const QString& programFolder)
{
    const QString name = rest.section(';', 0, 0);
    return "Source: " + AsParameter(programFolder + name) + rest.mid(name.size());
}

QString RewriteLine(const QString& line, const PackageForm& form, const QString& programFolder)
{
    if (line.startsWith(';'))
        return {};
    for (const auto& [key, value] : DirectivesOf(form)) {
        if (line.startsWith(key))
            return key + OrUnknown(value);
    }
    if (line.startsWith(kProjectSourceKey))
        return "Source: " + AsParameter(OrUnknown(form.projectFile)) + ';' +
               line.mid(kProjectSourceKey.size());
    if (line.startsWith(kSourceKey))
        return RewriteSource(line.mid(kSourceKey.size()), programFolder);
    if (line.startsWith(kWebsiteKey))
        return "Filename:" + line.mid(kWebsiteKey.size()) + QString(form.companyWebsite).replace(';', "%3B");
    return line;
}

}  // namespace

QString FillScriptTemplate(const QString& text, const PackageForm& form, const QString& programFolder)
{
    QStringList lines = QString(text).remove('\r').split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();

    QString script;
    for (const QString& line : lines)
        script += RewriteLine(line, form, programFolder).replace('\r', ' ').replace('\n', ' ') + '\n';
    return script;
}

}  // namespace vexo
