#include "core/elements/curves/curve_chart.h"

#include "core/elements/thin_edge.h"
#include "core/platform/clock.h"
#include "core/platform/drawing.h"

namespace vexo {

namespace {

constexpr int kGridRows = 5;
constexpr int kGridColumns = 6;
constexpr int kValueDivisions = 50;
constexpr int kTickLength = 5;

void DrawGrid(Painter& painter, const Rect& plot)
{
    std::vector<QLine> lines;
    for (int row = 1; row < kGridRows; ++row) {
        const int y = plot.top + row * plot.Height() / kGridRows;
        lines.emplace_back(plot.left, y, plot.right, y);
    }
    for (int column = 1; column < kGridColumns; ++column) {
        const int x = plot.left + column * plot.Width() / kGridColumns;
        lines.emplace_back(x, plot.top, x, plot.bottom);
    }
    painter.SetPen({kLightGray, 1, PenStyle::Dot});
    painter.Lines(lines);
}

void DrawAxes(Painter& painter, const Rect& plot, int timeDivisions, int tickLength, Color color)
{
    painter.SetPen({kBlack});
    painter.Polyline({plot.TopLeft(), {plot.right, plot.top}, plot.BottomRight()});
    UgDrawVKedu(painter, {plot.left, plot.top, plot.left + tickLength, plot.bottom},
                std::min(kValueDivisions, std::abs(plot.Height())), color);
    UgDrawHKedu(painter, {plot.left, plot.bottom - tickLength, plot.right, plot.bottom},
                std::min(timeDivisions, std::abs(plot.Width())), color);
}

}  // namespace

CurveChart::CurveChart()
{
    InitColor(&ElementColors::fore, kBlack);
    InitColor(&ElementColors::fill, kWhite);
    SetAllowActionType(AllowedActions::None);

    DYNAMICSHOWCOLOR dynamics = GetDynamicShowColor();
    dynamics.back.color = kWhite;
    SetDynamicShowColor(dynamics);
}

void CurveChart::SerializePens(Archive& archive)
{
    SerializeHead(archive, {kHasLegendFlag, kHasFormat});
    SerializeSeries(archive);
}

void CurveChart::SerializeOptions(Archive& archive)
{
    if (m_flags.Announces(kHasLegendFlag))
        archive.Transfer(m_showLegend);
    if (m_flags.Announces(kHasFormat))
        archive.Transfer(m_format);
}

void CurveChart::ResetSamples(int pointCount)
{
    m_samples->fill(SampleRing(pointCount));
}

void CurveChart::TakeSamples(std::span<const double> values)
{
    for (size_t index = 0; index < std::min(values.size(), m_variables.size()); ++index) {
        if (!m_variables[index].isEmpty())
            (*m_samples)[index].Push(values[index]);
    }
}

void CurveChart::DrawPlot(Painter& painter, const Rect& area, const PlotStyle& style) const
{
    const Rect rect = area.Normalized();
    ClipToReach(painter, rect);
    painter.SetFont(GetLabelFont());
    const Rect plot = PlotArea(painter, rect, style);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(style.colors.fore);
    m_ground.Draw(painter, rect, GroundKey(rect, style),
                  [&](Painter& layer) { DrawGround(layer, rect, plot, style); });
    if (plot.IsEmpty())
        return;

    // The legend's names and the scale's labels may stand out of the ground.
    if (style.legend)
        DrawLegend(painter, plot, plot.top - AtZoom(35));
    // Over the frame, which would hide a value at either end of the range.
    DrawPens(painter, plot, style.previewsUnusedPens);
    DrawScale(painter, plot, [](double value) { return QString::number(Truncate<int64_t>(value)); });
    painter.SetTextAlign(Qt::AlignRight | Qt::AlignTop);
    DrawXCoord(painter, plot, rect);
}

Rect CurveChart::PlotArea(Painter& painter, const Rect& rect, const PlotStyle& style) const
{
    const int dateLine = style.dated ? painter.GetTextExtent(QStringLiteral("Date:")).height() : 0;
    return {rect.left + AtZoom(50), rect.top + dateLine + AtZoom(style.legend ? 35 : 15),
            rect.right - AtZoom(10), rect.bottom - AtZoom(30)};
}

StaticLayer::Key CurveChart::GroundKey(const Rect& rect, const PlotStyle& style) const
{
    StaticLayer::Key key;
    key.Add(rect.Width(), rect.Height(), GetZoom(), GetFillMode(), IsShowFrame(), style.colors.back.value,
            style.colors.fill.value, style.colors.line.value);
    return key.Add(style.edgeInset, style.legend, style.timeDivisions, style.dated);
}

void CurveChart::DrawGround(Painter& painter, const Rect& rect, const Rect& plot,
                            const PlotStyle& style) const
{
    painter.SetFont(GetLabelFont());
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(style.colors.fore);
    DrawBackground(painter, rect, style.colors);
    DrawRaisedInnerEdge(painter, rect.Deflated(style.edgeInset, style.edgeInset));
    if (plot.IsEmpty())
        return;

    DrawGrid(painter, plot);
    DrawAxes(painter, plot, style.timeDivisions, std::max(1, AtZoom(kTickLength)), style.colors.line);
}

void CurveChart::DrawClockLabels(Painter& painter, const Rect& plot, int count, int secondsApart) const
{
    // A narrow plot leaves out labels that would run into each other, or under the value scale.
    const int width = painter.GetTextExtent("00:00:00").width();
    const int64_t stride = int64_t{width} * count / plot.Width() + 1;
    const QDateTime now = GetLocalDateTime();
    for (int64_t age = 0; age < count; age += stride) {
        const int x = plot.left + static_cast<int>((count - age) * plot.Width() / count);
        if (x - width < plot.left - AtZoom(2))
            break;
        const QTime time = now.addSecs(-age * secondsApart).time();
        painter.TextOut(x, plot.bottom + AtZoom(5), time.toString(u"HH:mm:ss"), TextReuse::Passing);
    }
}

void CurveChart::DrawLegend(Painter& painter, const Rect& plot, int top) const
{
    painter.SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
    for (int index = 0; index < kSeries; ++index) {
        const int x = plot.left + index * plot.Width() / kSeries;
        painter.FillSolidRect(Rect::FromSize({x, top + AtZoom(15)}, {AtZoom(20), AtZoom(10)}),
                              m_colors[index]);
        painter.TextOut(x + AtZoom(25), top + AtZoom(12), m_variables[index]);
    }
}

void CurveChart::DrawPens(Painter& painter, const Rect& plot, bool previewsUnusedPens) const
{
    for (int index = 0; index < kSeries; ++index) {
        const bool used = !m_variables[index].isEmpty();
        if (GetRuning() && used)
            DrawCurve(painter, plot, (*m_samples)[index], m_colors[index]);
        else if (!GetRuning() && (used || previewsUnusedPens || index == 0))
            DrawCurve(painter, plot, MakePreview(index), m_colors[index]);
    }
}

void CurveChart::DrawCurve(Painter& painter, const Rect& plot, const SampleRing& samples, Color color) const
{
    const double steps = std::max(1.0, double(samples.Size()) - 1);
    std::vector<QPoint> points;
    for (size_t i = 0; i < samples.Size(); ++i) {
        const QPoint point(Truncate(plot.left + double(i) * plot.Width() / steps),
                           Truncate(plot.bottom - GetShare(samples[i]) * plot.Height()));
        if (points.empty() || point != points.back())
            points.push_back(point);
    }
    painter.SetPen({color, GetLogFontWidth()});
    painter.Polyline(points);
}

SampleRing CurveChart::MakePreview(int index) const
{
    const int64_t top = Truncate(GetRangeHigh());
    SampleRing preview(GetPointCount());
    for (int i = 0; i < GetPointCount(); ++i) {
        const int patterns[kSeries] = {i % 10 * 4 - i % 15 + 100, i % 15 * 3 - i + 80, i + i % 20 * 3 + 60};
        preview.Push(top == 0 ? 0 : double(patterns[index] % top));
    }
    return preview;
}

}  // namespace vexo
