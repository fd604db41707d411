#pragma once

#include "core/platform/application.h"

namespace vexo {

/// Gives the `QApplication` its name, version, icon and the look that all our programs share, and lets the
/// prompts ask with dialogs.
void SetUpApplication(const QString& name, const QString& iconName = "application");

}  // namespace vexo
