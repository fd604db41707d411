#pragma once

#include "package/format/package.h"

#include <QDir>
#include <QStringList>

namespace vexo {

/// The folder that receives extracted files. Nothing is written through a link that lies within it.
class TargetFolder
{
public:
    explicit TargetFolder(const QString& path);

    bool Contains(const QString& name) const;
    /// Writes the whole file or nothing. Throws PackageError, which names the system's reason.
    void Write(const QString& name, const PackageEntry& entry, const Package::ContentReader& read);

    /// After a failure: removes the files that were written where none was, and the folders that were made
    /// for them, and returns the names of those files. A file that replaced another stays.
    QStringList RemoveWritten();

private:
    QString PreparePath(const QString& name);
    /// Makes the folder and those missing above it, noting each one it makes.
    void MakeFolder(const QString& folder);

    QDir m_folder;
    QStringList m_created;
    QStringList m_madeFolders;
};

}  // namespace vexo
