#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vexo {

/// What the export "DllGetVersion" of a library fills in (20 bytes).
struct DllVersionInfoEx {
    uint32_t size = sizeof(DllVersionInfoEx);
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    uint32_t platformId = 0;
};

/// The version of the running program or of one of the suite's libraries in it. They all share one version.
class CModuleVersion
{
public:
    /// `module` is a file name or a path; an empty one is the program. False when it is not loaded.
    bool GetFileVersionInfo(const QString& module = {});

    /// Major, minor, build and revision; zeros while nothing is loaded.
    const std::array<int, 4>& GetFileVersion() const { return m_version; }
    /// "FileVersion" and "ProductVersion" (as "1.0.0.0"), "OriginalFilename" and "InternalName"; else empty.
    QString GetValue(const QString& name) const;

    /// Asks any library for its own version; false when it or its export is missing or reports a failure.
    static bool DllGetVersion(const QString& library, DllVersionInfoEx& info);

private:
    QString m_fileName;
    std::array<int, 4> m_version{};
};

}  // namespace vexo
