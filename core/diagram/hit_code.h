#pragma once

#include "core/platform/geometry.h"

#include <array>

namespace vexo {

/// The part of an element, or of the paper, that lies under a point.
enum class HitCode {
    None = 0,
    Body = 1,
    TopLeft = 2,
    TopMiddle = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomMiddle = 6,
    BottomRight = 7,
    LeftMiddle = 8,
    RightMiddle = 9,
};

/// Where markers overlap, a later one wins.
inline constexpr std::array kHandles{HitCode::TopLeft,    HitCode::TopMiddle,    HitCode::TopRight,
                                     HitCode::BottomLeft, HitCode::BottomMiddle, HitCode::BottomRight,
                                     HitCode::LeftMiddle, HitCode::RightMiddle};

constexpr bool IsHandle(HitCode code)
{
    return code >= HitCode::TopLeft && code <= HitCode::RightMiddle;
}

/// The edges that a handle drags. In each direction -1 is the left or top edge, 1 the other, 0 neither.
QPoint HandleDirection(HitCode handle);
QPoint HandleCenter(HitCode handle, const Rect& rect);

Rect MarkerAround(QPoint center, QSize markerSize);
/// The marker of a handle of `rect`; `rect` itself for any other code.
Rect MarkerRect(HitCode code, const Rect& rect, QSize markerSize);
/// The handle of `rect` at `point`, else whether `point` is inside.
HitCode HitBox(QPoint point, const Rect& rect, QSize markerSize);

/// Which edges have crossed while `handle` was dragged from `before` to `after`, as bits: 1 the right edge
/// or 2 the left one, and 4 the bottom or 8 the top.
int doCoordinateExchange(const Rect& before, const Rect& after, HitCode handle);

/// A line runs from the top-left to the bottom-right corner of `line`, without its last pixel.
bool LineTouches(const Rect& line, const Rect& area);
/// The end (`BottomRight`), the start (`TopLeft`) or the body of `line` within one pixel of `point`.
HitCode HitLine(QPoint point, const Rect& line, QSize markerSize);

}  // namespace vexo
