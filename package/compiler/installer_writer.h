#pragma once

#include "package/compiler/package_plan.h"

#include <functional>

namespace vexo {

/// Writes the installer; an older one is replaced only by a complete new one. Throws CompileError, and
/// PackageError when the process is interrupted.
void WriteInstaller(const PackagePlan& plan, const std::function<void(const QString& path)>& onEntry);

}  // namespace vexo
