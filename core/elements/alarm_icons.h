#pragma once

#include <QImage>

namespace vexo {

constexpr int kAlarmIconCount = 4;

/// A loudspeaker: 0 sounding, which blinks on an element in alarm; 1 softer; 2 at rest; 3 silenced.
/// Null for any other index.
QImage GetAlarmIcon(int index = 0);

}  // namespace vexo
