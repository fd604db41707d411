#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "tests/support/element_feed.h"

#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdio>

namespace vexo {
namespace {

constexpr int kColumns = 4;
constexpr QSize kElementSize{170, 110};
constexpr int kGap = 14;
constexpr int kCaptionHeight = 20;
constexpr QSize kCellSize{2 * kElementSize.width() + 3 * kGap,
                          kElementSize.height() + kCaptionHeight + 2 * kGap};

/// Runs the element for a while on a value that swings and ends at 640.
void Run(CDiagramEntity& element, ManualClock& clock)
{
    element.SetRuning(true);
    for (int step = 200; step >= 0; --step) {
        clock.Advance(500);
        FeedValue(element, std::round(640 - 250 * std::sin(step / 8.0)));
    }
}

void DrawCell(Painter& painter, const ElementKind& kind, const Rect& cell, ManualClock& clock)
{
    const Painter::Scope scope(painter);
    painter.Clip(cell);
    painter.FrameRect(cell, kLightGray);
    for (const bool running : {false, true}) {
        const QPoint corner(kGap + (running ? kElementSize.width() + kGap : 0), kCaptionHeight + kGap / 2);
        const auto element = PlaceSample(kind, Rect::FromSize(cell.TopLeft() + corner, kElementSize));
        if (running)
            Run(*element, clock);
        element->DrawObject(painter, 1);
    }
    painter.SetFont(LOGFONT::Make(u"Arial", -12, kBoldWeight));
    painter.SetBkMode(BkMode::Transparent);
    painter.TextOut(cell.left + kGap, cell.top + 4,
                    QString("%1  %2").arg(kind.info.graphId).arg(kind.info.className.data()));
}

QImage DrawSheet(int firstId, int lastId)
{
    std::vector<ElementKind> kinds;
    std::copy_if(
        AllElementKinds().begin(), AllElementKinds().end(), std::back_inserter(kinds),
        [&](const ElementKind& kind) { return kind.info.graphId >= firstId && kind.info.graphId <= lastId; });
    std::sort(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a.info.graphId < b.info.graphId; });

    const int count = static_cast<int>(kinds.size());
    QImage sheet(kColumns * kCellSize.width(),
                 std::max((count + kColumns - 1) / kColumns, 1) * kCellSize.height(), QImage::Format_RGB32);
    sheet.fill(QColor(0xEE, 0xF1, 0xF4));
    ManualClock clock;
    Painter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(i % kColumns * kCellSize.width(), i / kColumns * kCellSize.height());
        DrawCell(painter, kinds[i], Rect::FromSize(corner, kCellSize), clock);
    }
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
