#pragma once

#include <QString>

namespace vexo {

/// Kills a process in the middle of saving a large content over `path`, so that what it had written stays
/// beside the file. False when that did not come about.
[[nodiscard]] bool LeaveUnfinishedSave(const QString& path);

}  // namespace vexo
