#include "core/controls/curve_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vexo {
namespace {

/// Start, two control points, end.
using Cubic = std::array<QPointF, 4>;

constexpr int kSearchSteps = 200;
constexpr int kDrawnSteps = 12;

QPointF PointAt(const Cubic& curve, double t)
{
    const double u = 1 - t;
    return u * u * u * curve[0] + 3 * u * u * t * curve[1] + 3 * u * t * t * curve[2] + t * t * t * curve[3];
}

/// The sum of the squared distances from the curve to the inner points.
double CurveFitError(const Cubic& curve, const QPolygonF& points)
{
    std::array<QPointF, kSearchSteps + 1> samples;
    for (int step = 0; step <= kSearchSteps; ++step)
        samples[step] = PointAt(curve, double(step) / kSearchSteps);

    double sum = 0;
    for (const QPointF& point : points.mid(1, points.size() - 2)) {
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF& sample : samples)
            nearest = std::min(nearest, QPointF::dotProduct(sample - point, sample - point));
        sum += nearest;
    }
    return sum;
}

/// Moves one coordinate of a control point, away from or toward its anchor, while the fit improves.
void Improve(const Cubic& curve, double& coordinate, double anchor, const QPolygonF& points)
{
    double best = CurveFitError(curve, points);
    for (double step = 0.5; std::abs(step) >= 0.01;) {
        const double saved = coordinate;
        coordinate += (coordinate - anchor) * step;
        const double error = CurveFitError(curve, points);
        if (std::abs(error - best) < 1e-4)
            return;
        if (error < best) {
            best = error;
        } else {
            coordinate = saved;
            step /= -3;
        }
    }
}

Cubic FitCurveControls(const QPolygonF& points)
{
    const QPointF start = points.first();
    const QPointF end = points.last();
    Cubic curve{start, 2 * points[1] - start, 2 * points[points.size() - 2] - end, end};
    for (int pass = 0; pass < 2; ++pass) {
        Improve(curve, curve[1].rx(), start.x(), points);
        Improve(curve, curve[1].ry(), start.y(), points);
        Improve(curve, curve[2].rx(), end.x(), points);
        Improve(curve, curve[2].ry(), end.y(), points);
    }
    return curve;
}

}  // namespace

QPolygonF FitCurve(const QPolygonF& points)
{
    const Cubic curve = FitCurveControls(points);
    QPolygonF line;
    for (int step = 1; step <= kDrawnSteps; ++step)
        line << PointAt(curve, double(step) / kDrawnSteps);
    return line;
}

}  // namespace vexo
