#include "tests/tools/showpiece.h"

#include "core/diagram/composite.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/trend_curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/reports/panel_report.h"
#include "core/elements/reports/report.h"
#include "core/elements/switches/picture_switches.h"
#include "core/platform/clock.h"
#include "tests/support/element_feed.h"

#include <cmath>

namespace vexo {
namespace {

constexpr int kSteps = 300;
constexpr double kTrendScale = 30.0 / 1000;  // its axis ends at 30

void AddChildren(CDiagramComposite& composite)
{
    const Rect box = composite.GetRect();
    CDrawPipe pipe;
    pipe.SetRect(box.left, box.bottom - 45, box.right, box.bottom - 15);
    CDrawValve valve;
    valve.SetRect(box.left + 45, box.top, box.right - 45, box.bottom);
    const std::array<CDiagramEntity*, 2> children{&pipe, &valve};
    composite.SetDrawObj(children);
}

/// Gives the kinds that show nothing by themselves what an engineer would.
void Furnish(CDiagramEntity& element)
{
    element.SetRange(0, 1000);
    if (auto* chart = dynamic_cast<Chart*>(&element)) {
        chart->SetSeriesVariable(1, "Level");
        chart->SetSeriesVariable(2, "Flow");
        chart->SetSeriesVariable(3, "Heat");
    } else if (auto* composite = dynamic_cast<CDiagramComposite*>(&element)) {
        AddChildren(*composite);
    } else if (auto* indicator = dynamic_cast<CDrawSwitchIndicator*>(&element)) {
        indicator->SetFiles({"switchon2.bmp", "switchoff2.bmp"});
    } else if (auto* note = dynamic_cast<CDEDiagramText*>(&element)) {
        note->SetMemo("Level:\r\n @Level ");
    } else if (auto* report = dynamic_cast<CDrawReport*>(&element)) {
        report->SetShowAnalogVariableType({.mean = true, .maximum = true, .minimum = true});
    }
}

/// A value that swings, in another way for each series. The first is 640 with no step left.
double Swing(int series, int stepsLeft)
{
    return std::round(640 - 220 * series - (250 - 60 * series) * std::sin(stepsLeft / (8.0 + 5 * series)));
}

void FillReport(CDrawReport& report)
{
    std::vector<REPORTDATA> records(report.GetVariableCount());
    for (int column = 0; column < std::ssize(records); ++column) {
        REPORTDATA& record = records[column];
        record = {.index = column, .count = 24, .name = report.GetVariable(column)};
        for (int hour = 0; hour < record.count; ++hour)
            record.Put(hour, Swing(column % Chart::kSeries, hour + 5 * column));
    }
    report.UpdateReportData(records);
}

void Feed(CDiagramEntity& element, int stepsLeft)
{
    if (auto* trend = dynamic_cast<CDiagramCurve*>(&element)) {
        for (const int line : {0, 1})
            trend->SetCurveData(line, Swing(line, stepsLeft) * kTrendScale);
        trend->GetPlot().UpdateTimeRange(250 * (kSteps - stepsLeft));
    } else if (IsKindOf<Chart>(element)) {
        element.UpdateVariableValues(
            std::array{Swing(0, stepsLeft), Swing(1, stepsLeft), Swing(2, stepsLeft)});
    } else {
        FeedValue(element, Swing(0, stepsLeft));
    }
}

}  // namespace

std::unique_ptr<CDiagramEntity> PlaceShowpiece(const ElementKind& kind, const Rect& rect)
{
    std::unique_ptr<CDiagramEntity> element = PlaceSample(kind, rect);
    Furnish(*element);
    return element;
}

void RunShowpiece(CDiagramEntity& element, ManualClock& clock)
{
    if (IsKindOf<CRvmReportBottle, CRvmReportEvent>(element))
        return;
    element.SetRuning(true);
    if (auto* report = dynamic_cast<CDrawReport*>(&element))
        return FillReport(*report);
    const int stepMs = IsKindOf<CDrawWidthTimeCurve>(element) ? 5 * 60'000 : 1000;
    for (int stepsLeft = kSteps; stepsLeft >= 0; --stepsLeft) {
        clock.Advance(stepMs);
        Feed(element, stepsLeft);
    }
}

}  // namespace vexo
