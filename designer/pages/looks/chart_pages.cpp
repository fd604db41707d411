#include "designer/pages/looks/chart_pages.h"

#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/wide_curve.h"
#include "designer/pages/looks/common_groups.h"

#include <cmath>

namespace vexo {
namespace {

QString SeriesLabel(const Chart& chart, int number)
{
    return QString(Is<CDrawBar>(chart) ? "Bar %1" : "Curve %1").arg(number);
}

void SeparateEqualLimits(Chart& chart)
{
    const float low = chart.GetRangeLow();
    if (low == chart.GetRangeHigh())  // Beyond 2^24 a float swallows the 1.
        chart.SetRange(low, std::max(low + 1, std::nextafter(low, INFINITY)));
}

void AddTimeAxisGroup(PageBuilder<Chart>& page)
{
    using Wide = CDrawWidthTimeCurve;
    page.Group("Width time")
        .Integer("Hours count", 2, 12, GetOr(&Wide::GetHourNum, 8), SetIfAble(&Wide::SetHourNum))
        .EnabledIf(Is<Wide>)
        .Integer("Interval", 1, 60, GetOr(&Wide::GetOffsetTime, 5), SetIfAble(&Wide::SetOffsetTime))
        .Unit("minute")
        .EnabledIf(Is<Wide>);
}

}  // namespace

void CPropertyExtRealtimeCurve::Describe(PageBuilder<Chart>& page)
{
    page.Group("Related variable");
    for (int number = 1; number <= Chart::kSeries; ++number) {
        page.Variable(
            SeriesLabel(page.Element(), number),
            [number](const Chart& chart) { return chart.GetSeriesVariable(number); },
            [number](Chart& chart, const QString& name) { chart.SetSeriesVariable(number, name); });
    }
    page.Group("Scale")
        .Number("Upper limit", &Chart::GetRangeHigh, SetRangeHigh)
        .Number("Lower limit", &Chart::GetRangeLow, SetRangeLow)
        .OnOk(SeparateEqualLimits);

    page.NextColumn();
    AddTimeAxisGroup(page);
    page.Group("Option")
        .Check("Show flag", GetOr(&CurveChart::GetShowFlag, true), SetIfAble(&CurveChart::SetShowFlag))
        .EnabledIf(Is<CurveChart>)
        .Choice("Curve format", NumberFormats(), &Chart::GetFormat, &Chart::SetFormat);
}

void CPropertyExtCurveColor::Describe(PageBuilder<Chart>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Foreground");
    AddFillFields(page);
    page.Group("Font").Font();

    auto bars = page.For<CDrawBar>();
    page.NextColumn().Group(bars ? "Bar colour" : "Curve colour");
    for (int number = 1; number <= Chart::kSeries; ++number) {
        page.Color(
            SeriesLabel(page.Element(), number),
            [number](const Chart& chart) { return chart.GetSeriesColor(number); },
            [number](Chart& chart, Color color) { chart.SetSeriesColor(number, color); });
    }
    if (bars)
        bars->Color("Dynamic", &CDrawBar::GetDynamicBackColor, &CDrawBar::SetDynamicBackColor);
}

}  // namespace vexo
