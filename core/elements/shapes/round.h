#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

// Geometry and painting that the round figures share.
namespace vexo {

class Painter;

/// Half the shorter side.
int InnerRadius(const Rect& rect);
Rect BoxAround(QPoint center, int radius);
/// The box of the circle whose outline lies `radius` pixels from `center` on every side.
Rect CircleBox(QPoint center, int radius);
/// A far point on the ray that leaves `center` at an angle, counter-clockwise from 3 o'clock.
QPoint PointOnRay(QPoint center, double degrees);

/// An ellipse all in one colour. It leaves its pen and brush selected.
void PaintDisc(Painter& painter, const Rect& box, Color color);

}  // namespace vexo
