#include "core/elements/curves/bar_chart.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/thin_edge.h"

namespace vexo {

CDrawBar::CDrawBar()
{
    m_colors = {Rgb(192, 0, 0), Rgb(0, 192, 0), Rgb(0, 0, 192)};
    m_variables = {"111", "222", "333"};
}

void CDrawBar::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection, kHasFormat});
    SerializeSeries(archive);
    archive.Transfer(m_dynamicBack);
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
    if (m_flags.Announces(kHasFormat))
        archive.Transfer(m_format);
}

void CDrawBar::SetRuning(bool running)
{
    Chart::SetRuning(running);
    m_values->fill(0);
}

bool CDrawBar::UpdateVariableValues(std::span<const double> values)
{
    for (size_t index = 0; index < std::min(values.size(), m_values->size()); ++index)
        (*m_values)[index] = Truncate(values[index]);
    return true;
}

void CDrawBar::Draw(Painter& painter, const Rect& area)
{
    const Rect rect = area.Normalized();
    const Rect plot{rect.left + AtZoom(50), rect.top + AtZoom(20), rect.right - AtZoom(10),
                    rect.bottom - AtZoom(30)};

    ClipToReach(painter, rect);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_designColors.fore);
    painter.SetFont(GetFont());
    DrawBackground(painter, rect, m_designColors);
    DrawRaisedInnerEdge(painter, rect.Deflated(1, 1));
    if (plot.IsEmpty())
        return;

    DrawScale(painter, plot, [](double value) { return value == 0 ? QStringLiteral("0") : FormatG(value); });
    std::vector<QLine> lines;
    for (int step = 1; step < kScaleSteps; ++step) {
        const int y = plot.top + step * (plot.Height() / kScaleSteps);
        lines.emplace_back(plot.left, y, plot.right, y);
    }
    painter.SetPen({kGray, 1, PenStyle::Dot});
    painter.Lines(lines);
    painter.FrameRect({plot.left, plot.top, plot.right + 1, plot.bottom + 1}, kBlack);
    DrawBars(painter, plot);
}

void CDrawBar::DrawBars(Painter& painter, const Rect& plot) const
{
    const int bars = kSeries - static_cast<int>(std::ranges::count_if(m_variables, &QString::isEmpty));
    const int width = plot.Width() / (2 * bars + 1);

    painter.SetPen({kBlack});
    painter.SetTextColor(kBlack);
    painter.SetTextAlign(Qt::AlignHCenter | Qt::AlignTop);
    int left = plot.left + width;
    for (int index = 0; index < kSeries; ++index) {
        if (m_variables[index].isEmpty())
            continue;
        const int top = plot.bottom - Truncate(GetShare(GetShownValue(index)) * plot.Height());
        painter.SetBrush({m_colors[index]});
        painter.Rectangle({left, top, left + width, plot.bottom + 1});
        painter.TextOut(left + width / 2, plot.bottom + AtZoom(3), m_variables[index]);
        left += 2 * width;
    }
}

int CDrawBar::GetShownValue(int index) const
{
    if (GetRuning())
        return (*m_values)[index];
    // Taken modulo the top of the scale, these give three different heights in any usual range.
    constexpr int kPreviewSeeds[kSeries] = {345678, 877564, 653422};
    const int top = Truncate(GetRangeHigh());
    return top == 0 ? 0 : kPreviewSeeds[index] % top;
}

const KindRegistration kRegistration{KindRow<CDrawBar>()};

}  // namespace vexo
