#include "core/platform/paths.h"

#include "core/platform/text.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace vexo {
namespace {

std::mutex programFolderMutex;
QString programFolder;

bool HasDriveLetter(const QString& path)
{
    return path.size() >= 2 && path[1] == ':' && path[0].unicode() < 0x80 && path[0].isLetter();
}

QString Join(const QString& folder, const QString& name)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString SpellAsOnDisk(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(Join(folder, name)))
        return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name)) {
        if (EqualsNoCase(entry, name))
            return entry;
    }
    return name;
}

}  // namespace

QString GetProgramFolder()
{
    const std::lock_guard lock(programFolderMutex);
    if (programFolder.isEmpty())  // asks the system, since there may be no application object
        programFolder = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path();
    return programFolder;
}

void SetProgramFolder(const QString& folder)
{
    const std::lock_guard lock(programFolderMutex);
    programFolder = QDir::cleanPath(folder);
}

QString ProgramPath(const QString& name)
{
    return ResolvePath(GetProgramFolder(), name);
}

QString WithForwardSlashes(QString path)
{
    return path.replace('\\', '/');
}

bool IsAbsolutePath(const QString& path)
{
    return path.startsWith('/') || path.startsWith('\\') || HasDriveLetter(path);
}

bool IsBareFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

QString ResolvePath(const QString& folder, const QString& name)
{
    const QString cleanName = QDir::cleanPath(WithForwardSlashes(name));
    if (HasDriveLetter(cleanName))
        return cleanName;
    QString path = IsAbsolutePath(cleanName) ? "/" : QDir::cleanPath(WithForwardSlashes(folder));
    for (const QString& part : cleanName.split('/', Qt::SkipEmptyParts))
        path = Join(path, SpellAsOnDisk(path, part));
    return QDir::cleanPath(path);
}

std::optional<QString> ResolveInside(const QString& folder, const QString& name)
{
    const QString cleanName = QDir::cleanPath(WithForwardSlashes(name));
    const bool leadsOut = IsAbsolutePath(cleanName) || cleanName == ".." || cleanName.startsWith("../");
    if (leadsOut || cleanName.isEmpty() || cleanName == "." || cleanName.contains(QChar::Null))
        return std::nullopt;
    return ResolvePath(folder, cleanName);
}

}  // namespace vexo
