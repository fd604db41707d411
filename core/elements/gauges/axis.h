#pragma once

#include "core/platform/geometry.h"

namespace vexo {

/// A gauge that can also lie is worked out upright. This swaps x and y for one that lies, in either
/// direction.
struct Axis {
    bool lying = false;

    QPoint operator()(int x, int y) const { return lying ? QPoint(y, x) : QPoint(x, y); }
    QSize operator()(QSize size) const { return lying ? size.transposed() : size; }
    Rect operator()(const Rect& rect) const
    {
        return lying ? Rect{rect.top, rect.left, rect.bottom, rect.right} : rect;
    }
};

}  // namespace vexo
