#pragma once

#include "package/format/package.h"

#include <QStringList>

class QIODevice;

namespace vexo {

inline constexpr char kLicenseEntry[] = "embedded/license.txt";

/// An entry of the desktop's application menu. The program is relative to the installation folder.
struct MenuEntry {
    QString group;
    QString name;
    QString program;
};

/// What an installer does besides copying its files.
struct InstallSteps {
    QString title;
    QString defaultFolder;  ///< A relative one lies in the user's data folder.
    QStringList keptFiles;  ///< Installed only where they do not exist yet.
    QStringList requiredPackages;
    QList<MenuEntry> menuEntries;
};

/// The facts in the comment lines that open an installer. The payload is the end of the file.
struct InstallerHeader {
    PackageProperties properties;
    qint64 payloadSize = 0;
    QByteArray payloadSha256;
};

/// The shell script that stands before the payload.
QByteArray FormatInstallerHeader(const InstallerHeader& header, const InstallSteps& steps);

/// Whether the device, read from its current position, begins like an installer. Consumes nothing.
bool IsInstaller(QIODevice& device);

/// Throws PackageError.
InstallerHeader ReadInstallerHeader(QIODevice& device);

}  // namespace vexo
