#include "core/dialogelements/meters.h"
#include "core/dialogelements/trend_curve.h"
#include "core/elements/curves/chart.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/reports/panel_report.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "tests/tools/showpiece.h"

#include <QApplication>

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
constexpr QSize kTableCell{kSheetWidth, 700};

struct Cell {
    ElementKind kind;
    Rect rect;
};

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

void DrawCell(Painter& painter, const Cell& cell, double zoom)
{
    const Painter::Scope scope(painter);
    const Rect frame = Edges::From(cell.rect).AtZoom(zoom);
    painter.Clip(frame);
    painter.FrameRect(frame, kLightGray);
    const QSize size((cell.rect.Width() - 3 * kGap) / 2, cell.rect.Height() - kCaptionHeight - 2 * kGap);
    for (const bool running : {false, true}) {
        ManualClock clock;
        const QPoint corner(kGap + (running ? size.width() + kGap : 0), kCaptionHeight + kGap);
        const auto element = PlaceShowpiece(cell.kind, Rect::FromSize(cell.rect.TopLeft() + corner, size));
        if (running)
            RunShowpiece(*element, clock);
        element->DrawObject(painter, zoom);
    }
    painter.SetFont(LOGFONT::Make(u"Arial", -12, kBoldWeight));
    painter.SetBkMode(BkMode::Transparent);
    painter.TextOut(frame.left + kGap, frame.top + 4,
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

QImage DrawSheet(int firstId, int lastId, double zoom)
{
    const std::vector<Cell> cells = LayOut(firstId, lastId);
    const QSize size(kSheetWidth, cells.empty() ? 1 : cells.back().rect.bottom);
    QImage sheet(size * zoom, QImage::Format_RGB32);
    sheet.fill(QColor(0xEE, 0xF1, 0xF4));
    Painter painter(&sheet);
    for (const Cell& cell : cells)
        DrawCell(painter, cell, zoom);
    return sheet;
}

}  // namespace
}  // namespace vexo

/// Draws every kind of element twice: as it is designed, and running; at zoom 1 or at the zoom given.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() == 3 || arguments.size() > 5) {
        std::fputs("usage: element_sheet OUT.png [FIRST_ID LAST_ID [ZOOM]]\n", stderr);
        return 1;
    }
    vexo::SetProgramFolder(QApplication::applicationDirPath() + "/../bin");
    const double zoom = std::clamp(arguments.value(4, "1").toDouble(), 0.1, 4.0);
    return vexo::DrawSheet(arguments.value(2, "1").toInt(), arguments.value(3, "9999").toInt(), zoom)
                   .save(arguments[1])
               ? 0
               : 1;
}
