#include "core/dialogelements/plot/graphics.h"

#include "core/dialogelements/plot/marker.h"
#include "core/platform/painter.h"
#include "core/platform/value_text.h"

#include <QtMath>

namespace vexo {

namespace {

// Font heights, as shares of the plot's shorter side.
constexpr double kLabelShare = 0.04;
constexpr double kAxisTitleShare = 0.05;
constexpr double kTitleShare = 1.0 / 15;
constexpr int kLabelWeight = 500;

int Division(int start, int length, int index, int divisions)
{
    return start + static_cast<int>(int64_t{index} * length / divisions);
}

double AlignedShare(Qt::Alignment alignment, Qt::Alignment middle, Qt::Alignment end)
{
    if (alignment & middle)
        return 0.5;
    return alignment & end ? 1 : 0;
}

}  // namespace

void CGraphics::RecalcRects(const Rect& area)
{
    m_area = area;
    m_pixels = {ToCoordinate(area.left + area.Width() * m_ratios.left()),
                ToCoordinate(area.top + area.Height() * m_ratios.top()),
                ToCoordinate(area.right - area.Width() * (1 - m_ratios.right())),
                ToCoordinate(area.bottom - area.Height() * (1 - m_ratios.bottom()))};
    const int side = SideMargin();
    m_plot = {m_pixels.left + side, m_pixels.top + m_pixels.Height() / 10,
              m_pixels.right - (m_legend ? 3 * side / 2 : side), m_pixels.bottom - BottomMargin()};
}

void CGraphics::SetRatio(double left, double top, double right, double bottom)
{
    m_ratios.setCoords(left, top, right, bottom);
}

void CGraphics::SetPrintScale(QSize page, const Rect& area)
{
    m_printing = true;
    const Rect box = area.Normalized();
    m_printScale = (box.Width() + box.Height()) / std::max(page.width() + page.height(), 1);
    RecalcRects(area);
}

void CGraphics::BeginDraw(Painter& painter) const
{
    if (m_memoryDraw && !m_printing)
        painter.Clip(m_area);
    painter.FillSolidRect(m_area, m_backColor);
    painter.FrameRect(m_area, kBlack);
}

int CGraphics::FontHeight(double share) const
{
    constexpr int kSmallest = 10;
    const int smallest = std::max(1, Truncate(kSmallest * m_zoom));
    return std::max(smallest, Truncate(std::min(m_plot.Width(), m_plot.Height()) * share));
}

void CGraphics::SelectFont(Painter& painter, double share, int weight, Color color, int degrees) const
{
    LOGFONT font = LOGFONT::Make(m_fontName, -FontHeight(share), weight);
    font.escapement = degrees * 10;
    painter.SetFont(font);
    painter.SetTextColor(color);
    painter.SetBkMode(BkMode::Transparent);
}

void CGraphics::PrintString(Painter& painter, QPoint point, Qt::Alignment alignment, const QString& text)
{
    const QSize extent = painter.GetTextExtent(text);
    const double along = extent.width() * AlignedShare(alignment, Qt::AlignHCenter, Qt::AlignRight);
    const double down = extent.height() * AlignedShare(alignment, Qt::AlignVCenter, Qt::AlignBottom);
    const double angle = qDegreesToRadians(painter.GetFont().escapement / 10.0);

    const Painter::Scope restore(painter);
    painter.SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
    painter.TextOut(ToCoordinate(point.x() - along * std::cos(angle) - down * std::sin(angle)),
                    ToCoordinate(point.y() + along * std::sin(angle) - down * std::cos(angle)), text);
}

QString CGraphics::Format(int decimals, double value)
{
    constexpr int kMostDecimals = 5;
    const QString fixed =
        FormatFixed(value, decimals < 0 ? kMostDecimals : std::min(decimals, kMostDecimals));
    if (decimals == 0)
        return fixed;
    if (std::abs(value) > 0.99999)
        return FormatG(ParseReal(fixed), 12);
    return std::abs(value) < 1e-10 ? QStringLiteral("0") : FormatStringDot(fixed);
}

void CGraphics::Axes(Painter& painter) const
{
    const Painter::Scope restore(painter);
    painter.FrameRect({m_plot.left, m_plot.top, m_plot.right + 1, m_plot.bottom + 1}, m_borderColor);
    painter.SetPen({m_borderColor});
    SelectFont(painter, kLabelShare, kLabelWeight, m_tickColor);

    XAxis(painter);
    YAxis(painter, Side::Left);
    if (m_legend)
        return;
    if (m_rightDecades > 0)
        LogarithmicAxis(painter);
    else
        YAxis(painter, Side::Right);
}

void CGraphics::DrawXTick(Painter& painter, int x, bool labelled) const
{
    painter.Line({x, m_plot.bottom}, {x, m_plot.bottom + BottomMargin() / (labelled ? 7 : 14)});
}

void CGraphics::DrawXLabel(Painter& painter, int x, Qt::Alignment horizontal, const QString& text) const
{
    PrintString(painter, {x, m_plot.bottom + BottomMargin() / 5}, horizontal | Qt::AlignTop, text);
}

void CGraphics::XAxis(Painter& painter) const
{
    for (int i = 0; i <= m_xTicks; ++i) {
        const int x = Division(m_plot.left, m_plot.Width(), i, m_xTicks);
        const bool labelled = i % (m_xTicks / kLabelledDivisions) == 0;
        if (labelled)
            DrawXLabel(painter, x, Qt::AlignHCenter,
                       Format(m_xDecimals, m_xMin + i * (m_xMax - m_xMin) / m_xTicks));
        if (i > 0 && i < m_xTicks)
            DrawXTick(painter, x, labelled);
    }
}

void CGraphics::DrawYTick(Painter& painter, Side side, int y, bool labelled) const
{
    const int edge = side == Side::Left ? m_plot.left : m_plot.right;
    painter.Line({edge, y}, {edge + int(side) * SideMargin() / (labelled ? 10 : 20), y});
}

void CGraphics::DrawYLabel(Painter& painter, Side side, int y, const QString& text) const
{
    const int gap = SideMargin() / 6;
    if (side == Side::Left)
        PrintString(painter, {m_plot.left - gap, y}, Qt::AlignRight | Qt::AlignVCenter, text);
    else
        PrintString(painter, {m_plot.right + gap, y}, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void CGraphics::YAxis(Painter& painter, Side side) const
{
    for (int i = 0; i <= m_yTicks; ++i) {
        const int y = Division(m_plot.top, m_plot.Height(), i, m_yTicks);
        const bool labelled = i % (m_yTicks / kLabelledDivisions) == 0;
        if (labelled)
            DrawYLabel(painter, side, y, Format(m_yDecimals, m_yMax - i * (m_yMax - m_yMin) / m_yTicks));
        if (i > 0 && i < m_yTicks)
            DrawYTick(painter, side, y, labelled);
    }
}

void CGraphics::LogarithmicAxis(Painter& painter) const
{
    const auto heightOf = [&](double decades) {
        return ToCoordinate(m_plot.bottom - m_plot.Height() * decades / m_rightDecades);
    };
    for (int decade = 0; decade <= m_rightDecades; ++decade)
        DrawYLabel(painter, Side::Right, heightOf(decade),
                   Format(m_yDecimals, std::pow(10, m_yMin + decade)));
    for (int decade = 0; decade < m_rightDecades; ++decade) {
        for (int step = decade == 0 ? 2 : 1; step < 10; ++step)
            DrawYTick(painter, Side::Right, heightOf(decade + std::log10(step)), step == 1);
    }
}

void CGraphics::Grid(Painter& painter) const
{
    const Painter::Scope restore(painter);
    painter.SetPen({m_gridColor, 1, PenStyle::Dot});
    for (int i = 1; i < m_xGridDivisions; ++i) {
        const int x = Division(m_plot.left, m_plot.Width(), i, m_xGridDivisions);
        painter.Line({x, m_plot.top + 1}, {x, m_plot.bottom - 1});
    }
    HorizontalGrid(painter);
}

void CGraphics::HorizontalGrid(Painter& painter) const
{
    for (int i = 1; i < m_yGridDivisions; ++i) {
        const int y = Division(m_plot.top, m_plot.Height(), i, m_yGridDivisions);
        painter.Line({m_plot.left + 1, y}, {m_plot.right - 1, y});
    }
}

QPoint CGraphics::TitlePoint(bool below) const
{
    const int y = below ? m_pixels.bottom - BottomMargin() / 3 : (m_pixels.top + m_plot.top) / 2;
    return {m_plot.Center().x(), y};
}

void CGraphics::Title(Painter& painter, const QString& text, bool below) const
{
    const Painter::Scope restore(painter);
    SelectFont(painter, kTitleShare, kBoldWeight, kBlack);
    PrintString(painter, TitlePoint(below) + QPoint(0, 1), Qt::AlignCenter, text);
    painter.SetTextColor(m_titleColor);
    PrintString(painter, TitlePoint(below), Qt::AlignCenter, text);
}

void CGraphics::XAxisTitle(Painter& painter, const QString& text, bool below) const
{
    const Painter::Scope restore(painter);
    SelectFont(painter, kAxisTitleShare, kBoldWeight, m_titleColor);
    PrintString(painter, TitlePoint(below), Qt::AlignCenter, text);
}

void CGraphics::YAxisTitle(Painter& painter, const QString& text, bool onTheRight) const
{
    const Painter::Scope restore(painter);
    SelectFont(painter, kAxisTitleShare, kBoldWeight, m_titleColor, onTheRight ? -90 : 90);
    const int x = onTheRight ? m_pixels.right - (m_pixels.right - m_plot.right) / 3
                             : m_pixels.left + (m_plot.left - m_pixels.left) / 3;
    PrintString(painter, {x, m_plot.Center().y()}, Qt::AlignCenter, text);
}

void CGraphics::DrawBoundary(Painter& painter, Color color, int width) const
{
    const Painter::Scope restore(painter);
    const int inset = 5 * GetScale();
    painter.SetPen({color, width});
    painter.SetBrush(kNullBrush);
    painter.Rectangle(m_pixels.Deflated(inset, inset));
}

void CGraphics::Legend(Painter& painter, Color color, int line, const QString& text) const
{
    const Painter::Scope restore(painter);
    SelectFont(painter, kLabelShare, kLabelWeight, color);
    const int unit = LegendUnit();
    const int y = ToCoordinate(m_plot.top + line * 1.5 * FontHeight(kLabelShare));
    painter.Line({m_plot.right + 2 * unit, y}, {m_plot.right + 6 * unit, y});
    PrintString(painter, {m_plot.right + 7 * unit, y}, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void CGraphics::DrawMarker(Painter& painter, QPoint center, Marker marker, int size) const
{
    vexo::DrawMarker(painter, center, marker, size * GetScale());
}

void CGraphics::DrawShadow(Painter& painter, int lines) const
{
    const int unit = LegendUnit();
    const int height = FontHeight(kLabelShare);
    const Rect shadow{m_plot.right + Truncate(2.2 * unit), m_plot.top + height,
                      m_pixels.right - Truncate(0.8 * unit), m_plot.top + 2 * (lines + 1) * height};
    painter.FillSolidRect(shadow, Rgb(127, 127, 127));
}

}  // namespace vexo
