#pragma once

#include <QIcon>
#include <QString>

namespace vexo {

/// Gives the program its name and version, and numbers the C library's way whatever the user's locale.
void SetUpProgram(const QString& name);

/// The icon drawn in "resources/icons/NAME.svg".
QIcon Icon(const QString& name);

/// The version of the suite, as "1.0.0".
QString GetSuiteVersion();

}  // namespace vexo
