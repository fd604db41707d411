#pragma once

#include "package/format/package.h"

#include <QDir>

namespace vexo {

/// The folder that receives extracted files. Nothing is written through a link that lies within it.
class TargetFolder
{
public:
    explicit TargetFolder(const QString& path);

    bool Contains(const QString& name) const;
    /// Writes the whole file or nothing. Throws PackageError.
    void Write(const QString& name, const PackageEntry& entry, const Package::ContentReader& read) const;

private:
    QString PreparePath(const QString& name) const;

    QDir m_folder;
};

}  // namespace vexo
