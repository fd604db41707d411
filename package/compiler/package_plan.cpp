#include "package/compiler/package_plan.h"

#include "core/platform/files.h"
#include "package/compiler/setup_script.h"

#include <QDir>
#include <QDirIterator>

namespace vexo {

namespace {

constexpr const char* kPublishedDirectives[] = {"AppName", "AppVersion", "AppPublisher", "AppPublisherURL"};

SetupScript LoadScript(const QString& scriptFile)
{
    QString error;
    const std::optional<QString> text = ReadTextFile(scriptFile, &error);
    if (!text)
        throw CompileError{QString("Cannot read %1: %2").arg(scriptFile, error)};
    return SetupScript(*text);
}

QString OutputFile(const SetupScript& script, const QDir& scriptFolder)
{
    const QString name = script.RequiredDirective("OutputBaseFilename");
    if (name.contains('/') || !IsSafeEntryPath(name))
        throw CompileError{QString("\"%1\" is not a file name.").arg(name)};
    const QDir folder(scriptFolder.absoluteFilePath(script.RequiredDirective("OutputDir")));
    return folder.absoluteFilePath(name + kInstallerSuffix);
}

QString DefaultFolder(const SetupScript& script)
{
    const QString dataFolder = "{pf}/";
    const QString folder = script.RequiredDirective("DefaultDirName").replace('\\', '/');
    return folder.startsWith(dataFolder) ? folder.mid(dataFolder.size()) : folder;
}

/// The part of a package path that follows "{app}/".
QString InstalledName(const QString& path, const ScriptEntry& entry)
{
    if (!path.startsWith(kApplicationFolder) || !IsSafeEntryPath(path))
        entry.Fail(QString("\"%1\" is not a valid name below {app}.").arg(Printable(path)));
    return path.section('/', 1);
}

/// Only the last name of a source may hold wildcards.
QStringList FindFiles(const QFileInfo& source, bool recursive)
{
    if (source.isFile() && !source.fileName().contains('*'))
        return {source.absoluteFilePath()};
    QStringList files;
    QDirIterator found(source.absolutePath(), {source.fileName()}, QDir::Files | QDir::CaseSensitive,
                       recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (found.hasNext())
        files << found.next();
    return files;
}

void AddFiles(PackagePlan& plan, const ScriptEntry& entry, const QDir& scriptFolder)
{
    const QFileInfo source(scriptFolder.absoluteFilePath(entry.Path("Source")));
    const QStringList files = FindFiles(source, entry.HasFlag("recursesubdirs"));
    if (files.isEmpty() && !entry.HasFlag("skipifsourcedoesntexist"))
        entry.Fail(QString("The source file %1 does not exist.").arg(source.filePath()));

    for (const QString& file : files) {
        const QString name = source.absoluteDir().relativeFilePath(file);
        const QString path = QDir::cleanPath(entry.Path("DestDir") + '/' + name);
        const QString installedName = InstalledName(path, entry);
        plan.sources.insert(path, file);
        if (entry.HasFlag("onlyifdoesntexist"))
            plan.steps.keptFiles << installedName;
    }
}

void AddMenuEntry(PackagePlan& plan, const ScriptEntry& entry, const SetupScript& script)
{
    const QString program = entry.Path("Filename");
    if (!plan.sources.contains(program))
        entry.Fail(QString("%1 is not among the files.").arg(program));
    const QString name = entry.Path("Name").section('/', -1).replace("{appname}", plan.steps.title);
    plan.steps.menuEntries.append(
        {script.Directive("DefaultGroupName"), name, InstalledName(program, entry)});
}

/// A licence is optional, and the builder's form names one by default: its absence is no error.
void AddLicense(PackagePlan& plan, const SetupScript& script, const QDir& scriptFolder)
{
    const QString name = script.Directive("LicenseFile");
    const QFileInfo file(scriptFolder.absoluteFilePath(name));
    if (file.isFile())
        plan.sources.insert(kLicenseEntry, file.filePath());
    else if (!name.isEmpty())
        plan.warnings << QString("%1 does not exist; the package shows no licence.").arg(file.filePath());
}

}  // namespace

PackagePlan PlanPackage(const QString& scriptFile)
{
    const SetupScript script = LoadScript(scriptFile);
    const QDir scriptFolder = QFileInfo(scriptFile).absoluteDir();

    PackagePlan plan;
    plan.outputFile = OutputFile(script, scriptFolder);
    for (const char* name : kPublishedDirectives)
        plan.properties.append({name, script.Directive(name)});
    plan.steps.title = script.RequiredDirective("AppName");
    plan.steps.defaultFolder = DefaultFolder(script);
    plan.steps.requiredPackages = script.Directive("RequiredPackages").split(' ', Qt::SkipEmptyParts);

    for (const ScriptEntry& entry : script.Files())
        AddFiles(plan, entry, scriptFolder);
    if (plan.sources.isEmpty())
        throw CompileError{"The script names no files."};
    for (const ScriptEntry& entry : script.Icons())
        AddMenuEntry(plan, entry, script);
    AddLicense(plan, script, scriptFolder);
    plan.sources.insert(kScriptEntry, scriptFile);
    return plan;
}

}  // namespace vexo
