#pragma once

#include <QString>

// Group numbers and running names are counted for the whole process. Main thread only.
namespace vexo {

/// A number that no group has yet; the first is 1.
int NextGroupNumber();
/// "0", "1", ...: the names by which links find their ends.
QString NextEntityName();
bool IsRunningName(const QString& name);

/// Moves the counters past what a loaded element uses.
void ReserveGroupAndName(int group, const QString& name);

}  // namespace vexo
