#pragma once

#include <QRect>

#include <initializer_list>

namespace vexo {

/// Room that a window manager adds around a window: its title above, a thin frame elsewhere.
inline constexpr QMargins kWindowDecoration(8, 32, 8, 8);

/// Where the alarm window goes when a run opens it, as the global rectangle of its inside. `content` is what
/// of the open screen shows. The window goes beside or below the content, whichever holds more of it, within
/// the first of `areas` where it fits at least at `minimum`, and is at most `preferred`. Where it fits in
/// none, it keeps to the corner of the first area, and covers a part of the screen only at `minimum`.
QRect PlaceAlarmWindow(std::initializer_list<QRect> areas, const QRect& content, QSize preferred,
                       QSize minimum);

}  // namespace vexo
