#pragma once

#include "core/platform/geometry.h"

#include <cstdint>

namespace vexo {

/// The way that a figure points. A file may hold any other number.
enum class Direction : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

constexpr bool IsKnown(Direction direction)
{
    return direction >= Direction::Right && direction <= Direction::Down;
}

constexpr bool IsUpOrDown(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

/// Exchanges x and y when `swapped`, so that one description serves a lying and a standing figure.
struct Axes {
    bool swapped = false;

    constexpr QPoint operator()(int x, int y) const { return swapped ? QPoint(y, x) : QPoint(x, y); }
    constexpr Rect operator()(const Rect& rect) const
    {
        return swapped ? Rect{rect.top, rect.left, rect.bottom, rect.right} : rect;
    }
};

}  // namespace vexo
