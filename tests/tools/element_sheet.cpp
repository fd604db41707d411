#include "core/diagram/composite.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/trend_curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/reports/panel_report.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/elements/switches/picture_switches.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "tests/support/element_feed.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace vexo {
namespace {

constexpr int kGap = 14;
constexpr int kCaptionHeight = 20;
constexpr int kSheetWidth = 1528;
constexpr QSize kSmallCell{kSheetWidth / 4, 158};
constexpr QSize kWideCell{kSheetWidth / 2, 158};
constexpr QSize kLargeCell{kSheetWidth / 2, 310};
constexpr QSize kPanelCell{kSheetWidth, 310};
constexpr QSize kTableCell{kSheetWidth, 560};
constexpr int kSteps = 300;
constexpr double kTrendScale = 30.0 / 1000;  // its axis ends at 30

struct Cell {
    ElementKind kind;
    Rect rect;
};

template <class... Kinds>
bool IsKindOf(const CDiagramEntity& element)
{
    return (dynamic_cast<const Kinds*>(&element) || ...);
}

QSize CellSizeFor(const CDiagramEntity& element)
{
    if (IsKindOf<CDrawReport>(element))
        return kTableCell;
    if (IsKindOf<CRvmReportBottle, CRvmReportEvent>(element))
        return kPanelCell;
    if (IsKindOf<Chart, CDrawWatch, CDiagramMeter, CDiagramCurve>(element))
        return kLargeCell;
    return IsKindOf<CDrawButtonDbSearch>(element) ? kWideCell : kSmallCell;
}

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
        record = {column, 24, report.GetVariable(column), {}};
        for (int hour = 0; hour < record.count; ++hour)
            record.values[hour] = Swing(column % Chart::kSeries, hour + 5 * column);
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

void Run(CDiagramEntity& element, ManualClock& clock)
{
    if (IsKindOf<CRvmReportBottle, CRvmReportEvent>(element))
        return;  // In a run these are widgets on the canvas.
    element.SetRuning(true);
    if (auto* report = dynamic_cast<CDrawReport*>(&element))
        return FillReport(*report);
    const int stepMs = IsKindOf<CDrawWidthTimeCurve>(element) ? 5 * 60'000 : 1000;
    for (int stepsLeft = kSteps; stepsLeft >= 0; --stepsLeft) {
        clock.Advance(stepMs);
        Feed(element, stepsLeft);
    }
}

void DrawCell(Painter& painter, const Cell& cell)
{
    const Painter::Scope scope(painter);
    painter.Clip(cell.rect);
    painter.FrameRect(cell.rect, kLightGray);
    const QSize size((cell.rect.Width() - 3 * kGap) / 2, cell.rect.Height() - kCaptionHeight - 2 * kGap);
    for (const bool running : {false, true}) {
        ManualClock clock;
        const QPoint corner(kGap + (running ? size.width() + kGap : 0), kCaptionHeight + kGap);
        const auto element = PlaceSample(cell.kind, Rect::FromSize(cell.rect.TopLeft() + corner, size));
        Furnish(*element);
        if (running)
            Run(*element, clock);
        element->DrawObject(painter, 1);
    }
    painter.SetFont(LOGFONT::Make(u"Arial", -12, kBoldWeight));
    painter.SetBkMode(BkMode::Transparent);
    painter.TextOut(cell.rect.left + kGap, cell.rect.top + 4,
                    QString("%1  %2").arg(cell.kind.info.graphId).arg(cell.kind.info.className.data()));
}

/// In rows from the top left, the small cells first.
std::vector<Cell> LayOut(int firstId, int lastId)
{
    std::vector<Cell> cells;
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.info.graphId >= firstId && kind.info.graphId <= lastId)
            cells.push_back({kind, Rect::FromSize({}, CellSizeFor(*kind.create()))});
    }
    std::ranges::sort(cells, {}, [](const Cell& cell) {
        return std::tuple(cell.rect.Height(), cell.rect.Width(), cell.kind.info.graphId);
    });

    Rect last;
    for (Cell& cell : cells) {
        const QSize size(cell.rect.Width(), cell.rect.Height());
        const bool fits = size.height() == last.Height() && last.right + size.width() <= kSheetWidth;
        cell.rect = Rect::FromSize(fits ? QPoint(last.right, last.top) : QPoint(0, last.bottom), size);
        last = cell.rect;
    }
    return cells;
}

QImage DrawSheet(int firstId, int lastId)
{
    const std::vector<Cell> cells = LayOut(firstId, lastId);
    QImage sheet(kSheetWidth, cells.empty() ? 1 : cells.back().rect.bottom, QImage::Format_RGB32);
    sheet.fill(QColor(0xEE, 0xF1, 0xF4));
    Painter painter(&sheet);
    for (const Cell& cell : cells)
        DrawCell(painter, cell);
    return sheet;
}

}  // namespace
}  // namespace vexo

/// Draws every kind of element twice: as it is designed, and running.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 4) {
        std::fputs("usage: element_sheet OUT.png [FIRST_ID LAST_ID]\n", stderr);
        return 1;
    }
    vexo::SetProgramFolder(QApplication::applicationDirPath() + "/../bin");
    return vexo::DrawSheet(arguments.value(2, "1").toInt(), arguments.value(3, "9999").toInt())
                   .save(arguments[1])
               ? 0
               : 1;
}
