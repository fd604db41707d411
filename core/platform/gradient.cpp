#include "core/platform/gradient.h"

#include "core/platform/painter.h"

#include <QLinearGradient>
#include <QRegion>

#include <cmath>

namespace vexo {
namespace {

/// The stripes are worked out for a horizontal gradient. This mirrors rectangles for a vertical one.
Rect Along(Qt::Orientation way, const Rect& rect)
{
    return way == Qt::Horizontal ? rect : Rect{rect.top, rect.left, rect.bottom, rect.right};
}

int StripeWidth(int extent)
{
    return 1 + (extent > 20) + (extent > 50) + (extent > 100);
}

Color WithGamma(Color color, double power)
{
    if (power == 1)
        return color;
    const auto curve = [power](int channel) {
        return Truncate<uint8_t>(std::pow(channel / 255.0, power) * 255);
    };
    return Rgb(curve(color.Red()), curve(color.Green()), curve(color.Blue()));
}

void FillStripes(Painter& painter, Qt::Orientation way, const Rect& rect, Color first, Color second,
                 double power)
{
    const Rect r = Along(way, rect);
    const int step = StripeWidth(r.Width());
    for (int p = 0; p < r.Width() - 2; p += step) {
        const Rect stripe{r.left + p + 1, r.top + 1, std::min(r.left + p + step + 1, r.right), r.bottom - 1};
        painter.FillSolidRect(Along(way, stripe), WithGamma(Blend(first, second, p, r.Width() - 3), power));
    }
}

void FillStripes(Painter& painter, Qt::Orientation way, const QRegion& region, Color first, Color second)
{
    const Rect box = Along(way, Rect::FromQRect(region.boundingRect()));
    const int step = StripeWidth(box.Width());
    for (int p = 0; p < box.Width() - 1; p += step) {
        const int x = box.left + p;
        for (const QRect& run : region& Along(way, {x, box.top, x + 1, box.bottom}).ToQRect()) {
            Rect stripe = Along(way, Rect::FromQRect(run));
            stripe.right = std::min(x + step, box.right);
            painter.FillSolidRect(Along(way, stripe), Blend(first, second, p, box.Width() - 1));
        }
    }
}

/// The Qt painter, set up to fill with the gradient across `rect`.
QPainter& Smooth(Painter& painter, Qt::Orientation way, const Rect& rect, Color first, Color second)
{
    QLinearGradient gradient(rect.TopLeft(), way == Qt::Horizontal ? QPoint(rect.right, rect.top)
                                                                   : QPoint(rect.left, rect.bottom));
    gradient.setStops({{0, first.ToQColor()}, {1, second.ToQColor()}});
    painter.Native().setPen(Qt::NoPen);
    painter.Native().setBrush(gradient);
    return painter.Native();
}

void FillPolygon(Painter& painter, Qt::Orientation way, std::span<const QPoint> points, Color first,
                 Color second)
{
    // The points' own bounds, so that a polygon looks the same wherever it stands.
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    const QRect bounds = polygon.boundingRect();
    Smooth(painter, way, Rect::FromCorners(bounds.topLeft(), bounds.bottomRight()), first, second)
        .drawPolygon(polygon);
}

}  // namespace

void CGradient::HorizontalGradient(Painter& painter, const Rect& rect, Color first, Color second, bool gamma,
                                   double power)
{
    FillStripes(painter, Qt::Horizontal, rect, first, second, gamma ? power : 1);
}

void CGradient::VerticalGradient(Painter& painter, const Rect& rect, Color first, Color second, bool gamma,
                                 double power)
{
    FillStripes(painter, Qt::Vertical, rect, first, second, gamma ? power : 1);
}

void CGradient::HorizontalGradient(Painter& painter, const QRegion& region, Color first, Color second)
{
    FillStripes(painter, Qt::Horizontal, region, first, second);
}

void CGradient::VerticalGradient(Painter& painter, const QRegion& region, Color first, Color second)
{
    FillStripes(painter, Qt::Vertical, region, first, second);
}

void CGradient::HorizontalGradientPlus(Painter& painter, const Rect& rect, Color first, Color second)
{
    Smooth(painter, Qt::Horizontal, rect, first, second).drawRect(rect.ToQRect());
}

void CGradient::VerticalGradientPlus(Painter& painter, const Rect& rect, Color first, Color second)
{
    Smooth(painter, Qt::Vertical, rect, first, second).drawRect(rect.ToQRect());
}

void CGradient::HorizontalGradientPlus(Painter& painter, std::span<const QPoint> points, Color first,
                                       Color second)
{
    FillPolygon(painter, Qt::Horizontal, points, first, second);
}

void CGradient::VerticalGradientPlus(Painter& painter, std::span<const QPoint> points, Color first,
                                     Color second)
{
    FillPolygon(painter, Qt::Vertical, points, first, second);
}

void CGradient::HorizontalGradientOvalPlus(Painter& painter, const Rect& rect, Color first, Color second)
{
    Smooth(painter, Qt::Horizontal, rect, first, second).drawEllipse(rect.ToQRect());
}

void CGradient::VerticalGradientOvalPlus(Painter& painter, const Rect& rect, Color first, Color second)
{
    Smooth(painter, Qt::Vertical, rect, first, second).drawEllipse(rect.ToQRect());
}

}  // namespace vexo
