#pragma once

#include <cstddef>

// The alarm steps of a scan. A variable raises no alarm before its first value has arrived, and while its
// device's link is lost its alarms neither begin nor end.
namespace vexo {

class CProjectObj;

/// A station runs for months. Once it has a tenth more occurrences than this, the oldest that have ended go.
constexpr std::size_t kKeptOccurrences = 100'000;

/// Opens an occurrence for each definition whose conditions have come to hold, and ends it when they no
/// longer do. True when the project's list of occurrences has changed.
bool Scan_AlarmEvent(CProjectObj& project);

}  // namespace vexo
