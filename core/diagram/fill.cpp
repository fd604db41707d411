#include "core/diagram/fill.h"

#include "core/diagram/entity.h"
#include "core/platform/gradient.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

bool RunsAcross(const Fill& fill)
{
    return fill.mode <= kFillToMiddleColumn;
}

/// The colours at the left or top, and at the opposite edge.
std::pair<Color, Color> EdgeColors(const Fill& fill)
{
    const bool reversed = fill.mode == kFillLeftwards || fill.mode == kFillUpwards;
    return reversed ? std::pair(fill.back, fill.fill) : std::pair(fill.fill, fill.back);
}

/// Paints the gradient, if the mode has one, and selects the brush with which the figure is then outlined.
void PrepareBox(Painter& painter, const Rect& rect, const Fill& fill)
{
    PaintGradient(painter, rect, fill);
    painter.SetBrush(fill.mode > kFillLastHatch ? kNullBrush : fill.ToBrush());
}

void PaintRings(Painter& painter, const Rect& rect, const Fill& fill)
{
    // No colour changes faster than this, and a huge ellipse must not take a million rings.
    constexpr int kMostRings = 512;
    const int half = rect.Width() / 2;
    const int step = half / kMostRings + 1;

    const Painter::Scope restore(painter);
    painter.SetBrush(kNullBrush);
    for (int i = 0; i < half; i += step) {
        const Color color = Blend(fill.fill, fill.back, i, half);
        const Rect ring = rect.Deflated(i, Truncate(double(rect.Height()) * i / rect.Width()));
        painter.SetPen({color, 2 * step});
        painter.Ellipse(ring);
    }
}

}  // namespace

Fill Fill::Of(const CDiagramEntity& element)
{
    return {element.GetFillMode(), element.GetCurrentColors().back, element.GetCurrentColors().fill};
}

Brush Fill::ToBrush() const
{
    if (mode <= kFillHollow)
        return kNullBrush;
    return {back, mode <= kFillLastHatch ? BrushStyle(mode) : BrushStyle::Solid};
}

void PaintGradient(Painter& painter, const Rect& area, const Fill& fill)
{
    if (!fill.IsGradient())
        return;
    const auto paint = [&](const Rect& part, Color first, Color second) {
        if (RunsAcross(fill))
            CGradient::HorizontalGradientPlus(painter, part, first, second);
        else
            CGradient::VerticalGradientPlus(painter, part, first, second);
    };

    const Rect rect = area.Normalized();
    const QPoint middle = rect.Center();
    if (fill.mode == kFillToMiddleColumn) {
        paint({middle.x(), rect.top, rect.right, rect.bottom}, fill.back, fill.fill);
        paint({rect.left, rect.top, middle.x(), rect.bottom}, fill.fill, fill.back);
    } else if (fill.mode == kFillToMiddleRow) {
        paint(rect.Intersected({rect.left, middle.y() - 1, rect.right, rect.bottom}), fill.back, fill.fill);
        paint(rect.Intersected({rect.left, rect.top, rect.right, middle.y() + 1}), fill.fill, fill.back);
    } else {
        paint(rect, EdgeColors(fill).first, EdgeColors(fill).second);
    }
}

void PaintFilledRect(Painter& painter, const Rect& rect, const Fill& fill)
{
    PrepareBox(painter, rect, fill);
    painter.Rectangle(rect);
}

void PaintFilledRoundRect(Painter& painter, const Rect& rect, QSize corner, const Fill& fill)
{
    PrepareBox(painter, rect, fill);
    painter.RoundRect(rect, corner);
}

void PaintFilledEllipse(Painter& painter, const Rect& rect, const Fill& fill)
{
    const auto [first, second] = EdgeColors(fill);
    if (!fill.IsGradient()) {
        painter.SetBrush(fill.ToBrush());
        painter.Ellipse(rect);
    } else if (fill.mode == kFillToMiddleColumn || fill.mode == kFillToMiddleRow) {
        PaintRings(painter, rect.Normalized(), fill);
    } else if (RunsAcross(fill)) {
        CGradient::HorizontalGradientOvalPlus(painter, rect.Normalized(), first, second);
    } else {
        CGradient::VerticalGradientOvalPlus(painter, rect.Normalized(), first, second);
    }
}

void PaintFilledPolygon(Painter& painter, std::span<const QPoint> points, const Fill& fill)
{
    if (fill.mode == kFillRightwards)
        CGradient::HorizontalGradientPlus(painter, points, fill.fill, fill.back);
    else if (fill.IsGradient() && RunsAcross(fill))
        CGradient::HorizontalGradientPlus(painter, points, fill.back, fill.fill);
    else if (fill.IsGradient())
        CGradient::VerticalGradientPlus(painter, points, fill.fill, fill.back);

    painter.SetBrush(fill.IsGradient() ? kNullBrush : fill.ToBrush());
    painter.Polygon(points);
}

}  // namespace vexo
