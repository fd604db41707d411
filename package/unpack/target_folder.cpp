#include "package/unpack/target_folder.h"

#include "core/platform/files.h"
#include "package/format/interruption.h"

#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace vexo {

namespace {

[[noreturn]] void ThrowCannotWrite(const QString& path, const QString& reason)
{
    throw PackageError{PackageError::Kind::CannotWrite, path + ": " + reason};
}

}  // namespace

TargetFolder::TargetFolder(const QString& path)
    : m_folder(QDir(path).absolutePath())
{}

bool TargetFolder::Contains(const QString& name) const
{
    return QFileInfo::exists(m_folder.path() + '/' + name);
}

void TargetFolder::Write(const QString& name, const PackageEntry& entry, const Package::ContentReader& read)
{
    const QString path = PreparePath(name);
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            ThrowCannotWrite(path, file.errorString());
    };

    // Written past the device's buffer, so that a full disk tells its reason at once.
    require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    for (QByteArray piece = read(); !piece.isEmpty(); piece = read()) {
        ThrowIfInterrupted();
        if (!WriteAll(file.handle(), piece))
            ThrowCannotWrite(path, SystemError(errno));
    }
    file.setFileTime(entry.modified, QFileDevice::FileModificationTime);
    if (entry.executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    require(file.commit());
    if (isNew)
        m_created.append(name);
}

QStringList TargetFolder::RemoveWritten()
{
    QStringList removed;
    for (const QString& name : std::exchange(m_created, {})) {
        if (m_folder.remove(name))
            removed.append(name);
    }
    // Deepest first, and only when nothing else has come into them.
    for (auto folder = m_madeFolders.crbegin(); folder != m_madeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
    m_madeFolders.clear();
    return removed;
}

QString TargetFolder::PreparePath(const QString& name)
{
    if (!IsSafeEntryPath(name))
        throw PackageError{PackageError::Kind::UnsafeName, Printable(name)};

    QString path = m_folder.path();
    for (const QString& step : name.split('/')) {
        path += '/' + step;
        if (QFileInfo(path).isSymLink())
            throw PackageError{PackageError::Kind::UnsafeName, path};
    }
    MakeFolder(QFileInfo(path).path());
    return path;
}

void TargetFolder::MakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    MakeFolder(QFileInfo(folder).path());
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
        const int failure = errno;
        if (failure != EEXIST || !QFileInfo(folder).isDir())
            ThrowCannotWrite(folder, SystemError(failure));
        return;
    }
    m_madeFolders.append(folder);
}

}  // namespace vexo
