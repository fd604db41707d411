#pragma once

#include "package/format/installer_header.h"

#include <QMap>

namespace vexo {

/// Everything that goes into one installer, and where it is written.
struct PackagePlan {
    QString outputFile;
    PackageProperties properties;
    InstallSteps steps;
    QMap<QString, QString> sources;  ///< The file to read for each path in the package.
    QStringList warnings;
};

/// Reads a script and finds its files; relative names start at the script's folder. Throws CompileError.
PackagePlan PlanPackage(const QString& scriptFile);

}  // namespace vexo
