#pragma once

#include "package/format/installer_header.h"

#include <memory>

namespace vexo {

/// Reads one of our installers without running it. Every operation may throw PackageError.
class InstallerPackage : public Package
{
public:
    /// Takes an open, seekable device, and checks the payload against its checksum.
    explicit InstallerPackage(std::unique_ptr<QIODevice> device);
    ~InstallerPackage() override;

    PackageProperties Properties() const override { return m_header.properties; }
    void Visit(const Visitor& visitor) override;

private:
    void SeekPayload();

    std::unique_ptr<QIODevice> m_device;
    InstallerHeader m_header;
};

}  // namespace vexo
