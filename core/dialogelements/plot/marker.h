#pragma once

#include <QPoint>

namespace vexo {

class Painter;

enum class Marker {
    Plus,
    Cross,
    Star,
    Circle,
    Triangle,
    Diamond,
    Square,
    FilledCircle,
    FilledTriangle,
    FilledDiamond,
    FilledSquare,
};

/// Marks a point of a plot with the selected pen and brush. `size` is the distance from the centre to an
/// edge.
void DrawMarker(Painter& painter, QPoint center, Marker marker, int size);

}  // namespace vexo
