#include "core/dialogelements/plot/marker.h"

#include "core/platform/painter.h"

#include <numbers>

namespace vexo {

void DrawMarker(Painter& painter, QPoint center, Marker marker, int size)
{
    using std::numbers::sqrt2;
    using std::numbers::sqrt3;
    const auto at = [&](double x, double y) {
        return center + QPoint(Truncate(x * size), Truncate(y * size));
    };
    const auto stroke = [&](double x, double y) { painter.Line(at(-x, -y), at(x, y)); };

    const Painter::Scope restore(painter);
    if (marker < Marker::FilledCircle)
        painter.SetBrush(kNullBrush);
    switch (marker) {
    case Marker::Plus:
        stroke(1, 0);
        stroke(0, 1);
        break;
    case Marker::Cross:
        stroke(sqrt2 / 2, sqrt2 / 2);
        stroke(sqrt2 / 2, -sqrt2 / 2);
        break;
    case Marker::Star:
        stroke(1, 0);
        stroke(0.5, sqrt3 / 2);
        stroke(0.5, -sqrt3 / 2);
        break;
    case Marker::Circle:
    case Marker::FilledCircle:
        painter.Ellipse(Rect::FromCorners(at(-1, -1), at(1, 1)));
        break;
    case Marker::Triangle:
    case Marker::FilledTriangle:
        painter.Polygon({at(-1, sqrt3 / 3), at(1, sqrt3 / 3), at(0, -2 * sqrt3 / 3)});
        break;
    case Marker::Diamond:
    case Marker::FilledDiamond:
        painter.Polygon({at(-1, 0), at(0, -1), at(1, 0), at(0, 1)});
        break;
    case Marker::Square:
    case Marker::FilledSquare:
        painter.Polygon({at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)});
        break;
    }
}

}  // namespace vexo
