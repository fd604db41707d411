#include "package/unpack/target_folder.h"

#include "package/format/interruption.h"

#include <QSaveFile>

namespace vexo {

TargetFolder::TargetFolder(const QString& path)
    : m_folder(QDir(path).absolutePath())
{}

bool TargetFolder::Contains(const QString& name) const
{
    return QFileInfo::exists(m_folder.path() + '/' + name);
}

void TargetFolder::Write(const QString& name, const PackageEntry& entry,
                         const Package::ContentReader& read) const
{
    QSaveFile file(PreparePath(name));
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw PackageError{PackageError::Kind::CannotWrite, file.fileName() + ": " + file.errorString()};
    };

    require(file.open(QIODevice::WriteOnly));
    for (QByteArray piece = read(); !piece.isEmpty(); piece = read()) {
        ThrowIfInterrupted();
        require(file.write(piece) == piece.size());
    }
    require(file.flush());
    file.setFileTime(entry.modified, QFileDevice::FileModificationTime);
    if (entry.executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    require(file.commit());
}

QString TargetFolder::PreparePath(const QString& name) const
{
    if (!IsSafeEntryPath(name))
        throw PackageError{PackageError::Kind::UnsafeName, Printable(name)};

    QString path = m_folder.path();
    for (const QString& step : name.split('/')) {
        path += '/' + step;
        if (QFileInfo(path).isSymLink())
            throw PackageError{PackageError::Kind::UnsafeName, path};
    }
    const QString folder = QFileInfo(path).path();
    if (!m_folder.mkpath(folder))
        throw PackageError{PackageError::Kind::CannotWrite, folder};
    return path;
}

}  // namespace vexo
