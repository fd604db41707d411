// How the slider is painted.

#include "core/elements/direction.h"
#include "core/elements/switches/slider.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

LOGFONT ValueFont(int height, int width, double zoom, bool upright)
{
    constexpr int kThinWeight = 10;
    constexpr int kQuarterTurn = 900;
    LOGFONT font = LOGFONT::Make(upright ? u"@system" : u"MS Sans Serif", height, kThinWeight);
    font.width = width;
    font.escapement = upright ? kQuarterTurn : 0;
    return font.Scaled(zoom);
}

/// A groove along y = `middle` from x = `low` to x = `high`.
void DrawTrack(Painter& painter, Axes axes, int low, int high, int middle)
{
    painter.SetPen({Rgb(172, 168, 153)});
    painter.Polyline({axes(low, middle - 1), axes(low, middle - 2), axes(high, middle - 2)});
    painter.SetPen({Rgb(113, 111, 100)});
    painter.Line(axes(low + 1, middle - 1), axes(high - 1, middle - 1));
    painter.SetPen({Rgb(241, 239, 226)});
    painter.Polyline({axes(low, middle), axes(high - 1, middle), axes(high - 1, middle - 1)});
    painter.Polyline({axes(low, middle + 1), axes(high, middle + 1), axes(high, middle - 2)});
}

/// A pointer whose tip is up, or on an upright slider to the left. It is 10 pixels long at zoom 1.
void DrawKnob(Painter& painter, Axes axes, int at, int middle, double zoom, Color color)
{
    const int length = std::max(2, Zoomed(10, zoom));
    const int halfWidth = length / 2;
    const int shoulder = middle - length + halfWidth;
    const int foot = middle + (axes.swapped ? halfWidth : length);
    painter.SetPen({color});
    painter.SetBrush({color});
    painter.Polygon({axes(at, middle - length), axes(at - halfWidth, shoulder), axes(at - halfWidth, foot),
                     axes(at + halfWidth, foot), axes(at + halfWidth, shoulder)});
}

}  // namespace

void CDrawSlider::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    painter.SetPen({m_currentColors.line});
    painter.SetBrush(m_transparent ? kNullBrush : Brush{m_currentColors.back});
    painter.Rectangle(box);

    // The mouse is judged in unzoomed coordinates, so only a zoomed margin keeps the knob under it.
    const int margin = Zoomed(GetMerginWidth(), GetZoom());
    const bool upright = box.Width() < box.Height();
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_currentColors.fill);
    if (m_showValues && upright)
        DrawUprightTexts(painter, box, margin);
    else if (m_showValues)
        DrawLevelTexts(painter, box, margin);

    const Axes axes{upright};
    const int low = upright ? box.bottom - margin : box.left + margin;
    const int high = upright ? box.top + margin : box.right - margin;
    const int middle = axes(box).Center().y();
    const float rate = GetRuning() ? GetFillRate() : 0.5F;
    DrawTrack(painter, axes, low, high, middle);
    DrawKnob(painter, axes, ToCoordinate(low + rate * (high - low)), middle, GetZoom(), m_currentColors.fore);
}

void CDrawSlider::DrawLevelTexts(Painter& painter, const Rect& box, int margin) const
{
    const QPoint middle = box.Center();
    const QString low = FormatG(GetRangeLow());
    painter.SetFont(ValueFont(12, 6, GetZoom(), false));
    const int half = painter.GetTextExtent(low).height() / 2;
    const Rect band{box.left, middle.y() - half, box.right, middle.y() + half};
    painter.DrawText(low, {band.left, band.top, band.left + margin, band.bottom}, Qt::AlignCenter);
    painter.DrawText(FormatG(GetRangeHigh()), {band.right - margin, band.top, band.right, band.bottom},
                     Qt::AlignCenter);

    const QString value = GetKnobText();
    painter.SetFont(ValueFont(8, 4, GetZoom(), false));
    painter.TextOut(middle.x() - painter.GetTextExtent(value).width() / 2, box.top, value);
}

void CDrawSlider::DrawUprightTexts(Painter& painter, const Rect& box, int margin) const
{
    const QPoint middle = box.Center();
    const auto drawEnd = [&](float value, int y) {
        const QString text = FormatG(value);
        const QSize size = painter.GetTextExtent(text);
        painter.TextOut(middle.x() - size.height() / 2, y + size.width() / 2, text);
    };
    painter.SetFont(ValueFont(12, 6, GetZoom(), true));
    drawEnd(GetRangeLow(), (2 * box.bottom - margin) / 2);
    drawEnd(GetRangeHigh(), (2 * box.top + margin) / 2);

    const QString value = GetKnobText();
    painter.SetFont(ValueFont(8, 5, GetZoom(), true));
    const QSize size = painter.GetTextExtent(value);
    painter.TextOut(box.left + size.height() / 5, middle.y() + size.width() / 2, value);
}

}  // namespace vexo
