#include "core/elements/curves/chart.h"

#include "core/diagram/fill.h"
#include "core/platform/painter.h"

#include <cmath>

namespace vexo {

namespace {

bool IsSeries(int number)
{
    return number >= 1 && number <= Chart::kSeries;
}

}  // namespace

Chart::Chart()
{
    m_designColors.fore = kBlack;
    m_designColors.fill = kWhite;
    InitColor(&ElementColors::back, kWhite);
    SetFillMode(kFillSolid);
    m_variable.rangeHigh = 200;
}

Color Chart::GetSeriesColor(int number) const
{
    return IsSeries(number) ? m_colors[number - 1] : kBlack;
}

void Chart::SetSeriesColor(int number, Color color)
{
    if (IsSeries(number))
        m_colors[number - 1] = color;
}

QString Chart::GetSeriesVariable(int number) const
{
    return IsSeries(number) ? m_variables[number - 1] : QString();
}

void Chart::SetSeriesVariable(int number, const QString& name)
{
    if (IsSeries(number))
        m_variables[number - 1] = name;
}

QString Chart::GetVariable(int index) const
{
    return m_variables[std::clamp(index, 0, kSeries - 1)];
}

bool Chart::RenameVariables(const VariableRenames& renames)
{
    bool renamed = Instrument::RenameVariables(renames);
    for (QString& name : m_variables)
        renamed = renames.Apply(name) || renamed;
    return renamed;
}

bool Chart::IsUseVariableValue() const
{
    return !std::ranges::all_of(m_variables, &QString::isEmpty);
}

Rect Chart::GetPaintBounds(double zoom) const
{
    const Rect rect = GetEdges().AtZoom(zoom).Normalized();
    const int reach = Zoomed(kLabelReach, std::max(zoom, 1.0));
    return Instrument::GetPaintBounds(zoom).United(rect.Inflated(reach, reach));
}

void Chart::SerializeSeries(Archive& archive)
{
    archive.Transfer(m_colors, m_wholeLow, m_wholeHigh, m_variables);
}

LOGFONT Chart::GetLabelFont() const
{
    return Painter::GetFirstFont().Scaled(GetZoom());
}

void Chart::ClipToReach(Painter& painter, const Rect& rect) const
{
    const int reach = Zoomed(kLabelReach, std::max(GetZoom(), 1.0));
    painter.Clip(rect.Inflated(reach, reach));
}

void Chart::DrawBackground(Painter& painter, const Rect& rect, const ElementColors& colors) const
{
    const Fill fill{GetFillMode(), colors.back, colors.fill};
    if (fill.IsGradient())
        PaintFilledRect(painter, rect, fill);
    else if (IsShowFrame())
        painter.FillSolidRect(rect, colors.back);
}

void Chart::DrawScale(Painter& painter, const Rect& plot, QString (*format)(double)) const
{
    const double low = GetRangeLow();
    const double span = GetRangeHigh() - low;
    painter.SetTextAlign(Qt::AlignRight | Qt::AlignTop);
    // A plot too low for a label at each step labels only every so many, from the bottom up, rather than pile
    // them.
    const int64_t height = painter.GetTextExtent(format(low)).height();
    const int stride = static_cast<int>(std::clamp<int64_t>(
        (height * kScaleSteps + plot.Height() - 1) / std::max(1, plot.Height()), 1, kScaleSteps + 1));
    for (int step = kScaleSteps; step >= 0; step -= stride) {
        const double value = low + span * (kScaleSteps - step) / kScaleSteps;
        painter.TextOut(plot.left - AtZoom(2), plot.top + step * plot.Height() / kScaleSteps - AtZoom(5),
                        format(value));
    }
}

double Chart::GetShare(double value) const
{
    const double span = double(GetRangeHigh()) - GetRangeLow();
    const double share = (value - GetRangeLow()) / (span == 0 ? 1 : span);
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

}  // namespace vexo
