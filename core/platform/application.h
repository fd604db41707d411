#pragma once

#include <QIcon>
#include <QString>

namespace vexo {

/// Gives the `QApplication` its name, version, icon and the look that all our programs share.
void SetUpApplication(const QString& name, const QString& iconName = "application");

/// The icon drawn in "resources/icons/NAME.svg".
QIcon Icon(const QString& name);

/// The version of the suite, as "1.0.0".
QString GetSuiteVersion();

}  // namespace vexo
