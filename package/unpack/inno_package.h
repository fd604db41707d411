#pragma once

#include "package/format/package.h"

#include <QTemporaryDir>

namespace vexo {

struct UnpackOptions;

/// Reads an Inno Setup package through the program innoextract. Every operation may throw PackageError.
///
/// That program's listing has no times and its filter no masks. So the package is unpacked once into a
/// private folder, and is listed and extracted from there under the same rules as our own installers.
class InnoPackage : public Package
{
public:
    InnoPackage(const QString& file, const UnpackOptions& options);

    PackageProperties Properties() const override { return {{"Format", "Inno Setup"}}; }
    void Visit(const Visitor& visitor) override;

private:
    QString ContentFolder() const { return m_scratch.filePath("content"); }
    QStringList Switches(const UnpackOptions& options) const;
    QString WritePasswordFile(const QString& password) const;

    QTemporaryDir m_scratch;
};

}  // namespace vexo
