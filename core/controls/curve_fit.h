#pragma once

#include <QPolygonF>

namespace vexo {

/// Points along the cubic curve that runs from the first of `points` to the last, and as close as it can by
/// those between. It takes at least three points; the first is not part of the result.
QPolygonF FitCurve(const QPolygonF& points);

}  // namespace vexo
