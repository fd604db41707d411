#include "core/platform/paths.h"

#include "core/platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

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

QStringList ListFolder(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name);
}

thread_local FolderSnapshot* currentSnapshot = nullptr;

}  // namespace

struct FolderSnapshot::Listing {
    /// Each folder's entries, and whether an entry exists as spelt.
    QHash<QString, QStringList> entries;
    QHash<QString, bool> exists;
};

struct FolderSnapshotAccess {
    static FolderSnapshot::Listing* Current()
    {
        return currentSnapshot ? currentSnapshot->m_listing.get() : nullptr;
    }
};

FolderSnapshot::FolderSnapshot()
    : m_listing(std::make_unique<Listing>())
    , m_outer(std::exchange(currentSnapshot, this))
{}

FolderSnapshot::~FolderSnapshot()
{
    currentSnapshot = m_outer;
}

namespace {

QString SpellAsOnDisk(const QString& folder, const QString& name)
{
    auto* const snapshot = FolderSnapshotAccess::Current();
    const QString path = Join(folder, name);
    const auto exists = [&] {
        if (!snapshot)
            return QFileInfo::exists(path);
        auto known = snapshot->exists.constFind(path);
        if (known == snapshot->exists.cend())
            known = snapshot->exists.insert(path, QFileInfo::exists(path));
        return *known;
    };
    if (exists())
        return name;
    const auto listing = [&] {
        if (!snapshot)
            return ListFolder(folder);
        auto known = snapshot->entries.constFind(folder);
        if (known == snapshot->entries.cend())
            known = snapshot->entries.insert(folder, ListFolder(folder));
        return *known;
    };
    for (const QString& entry : listing()) {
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
