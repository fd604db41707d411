#include "core/elements/shapes/round.h"

#include "core/platform/painter.h"

#include <QtMath>

namespace vexo {

int InnerRadius(const Rect& rect)
{
    return std::min(std::abs(rect.Width()), std::abs(rect.Height())) / 2;
}

Rect BoxAround(QPoint center, int radius)
{
    return Rect::FromCorners(center, center).Inflated(radius, radius);
}

Rect CircleBox(QPoint center, int radius)
{
    return Rect::FromSize(center, {1, 1}).Inflated(radius, radius);
}

QPoint PointOnRay(QPoint center, double degrees)
{
    constexpr double kDistance = 100'000;
    const double angle = qDegreesToRadians(std::fmod(degrees, 360));
    return center + QPoint(Truncate(kDistance * std::cos(angle)), Truncate(-kDistance * std::sin(angle)));
}

void PaintDisc(Painter& painter, const Rect& box, Color color)
{
    if (box.IsEmpty())
        return;
    painter.SetPen({color});
    painter.SetBrush({color});
    painter.Ellipse(box);
}

}  // namespace vexo
