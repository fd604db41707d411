// Paints 1,000 running plant graphics, every kind equally often. Two references are measured beside them: as
// many bare boxes in the same places, and the very content that the elements put on the screen, drawn by
// QPainter alone.
#include "benchmarks/paint/same_work.h"
#include "benchmarks/support/measure.h"
#include "core/diagram/element_kinds.h"
#include "core/elements/curves/chart.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/reports/panel_report.h"
#include "core/elements/reports/report.h"
#include "core/elements/static_layer.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "tests/tools/showpiece.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <functional>
#include <ranges>

namespace vexo {
namespace {

constexpr int kElements = 1000;
constexpr int kColumns = 40;
constexpr int kRows = kElements / kColumns;
constexpr int kRuns = 31;
constexpr QSize kScreenSize{1920, 1080};

/// The plant graphics and the report elements, in the registry's order.
const std::vector<ElementKind>& PlantKinds()
{
    static const std::vector<ElementKind> kinds = [] {
        std::vector<ElementKind> plant;
        std::ranges::copy_if(AllElementKinds(), std::back_inserter(plant), [](const ElementKind& kind) {
            const ElementFamily family = FamilyOf(kind.info.graphId);
            return family == ElementFamily::Plant || family == ElementFamily::PanelReport;
        });
        return plant;
    }();
    return kinds;
}

/// Large enough for the whole picture: a small chart has no plot, and a small report no texts.
QSize SizeFor(const CDiagramEntity& element)
{
    if (IsKindOf<CDrawReport>(element))
        return {560, 500};
    if (IsKindOf<PanelReport>(element))
        return {600, 260};
    if (IsKindOf<Chart, CDrawWatch>(element))
        return {260, 170};
    return IsKindOf<CDrawSingleBar>(element) ? QSize(80, 140) : QSize(80, 60);
}

/// Spread evenly, each wholly on the screen.
Rect PlaceOf(int index, QSize size)
{
    const QSize room = kScreenSize - size;
    return Rect::FromSize(
        {index % kColumns * room.width() / kColumns, index / kColumns * room.height() / kRows}, size);
}

EntityList MakeElements()
{
    ManualClock clock;
    EntityList elements;
    for (int i = 0; i < kElements; ++i) {
        const ElementKind& kind = PlantKinds()[i % PlantKinds().size()];
        elements.push_back(PlaceShowpiece(kind, PlaceOf(i, SizeFor(*kind.create()))));
        RunShowpiece(*elements.back(), clock);
    }
    return elements;
}

QImage BlankScreen()
{
    QImage screen(kScreenSize, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    return screen;
}

/// A kind that drew nothing would flatter the result.
bool EveryKindDraws(const EntityList& elements)
{
    return std::ranges::all_of(std::span(elements).first(PlantKinds().size()), [](const auto& element) {
        QImage screen = BlankScreen();
        {
            Painter painter(&screen);
            element->DrawObject(painter, 1);
        }
        const bool draws = screen != BlankScreen();
        if (!draws)
            std::fprintf(stderr, "%s draws nothing\n", element->ClassName().data());
        return draws;
    });
}

void PaintElements(QPaintDevice& screen, const EntityList& elements)
{
    Painter painter(&screen);
    for (const auto& element : elements)
        element->DrawObject(painter, 1);
}

void PaintSameWork(QImage& screen, const SameWork& work)
{
    QPainter painter(&screen);
    work.Draw(painter);
}

/// The share of pixels in which the recorded content, drawn again, differs from what the elements drew:
/// a reference that left out part of the work would flatter the result.
double ShareThatDiffers(const EntityList& elements, const SameWork& work)
{
    QImage drawn = BlankScreen();
    QImage again = BlankScreen();
    PaintElements(drawn, elements);
    PaintSameWork(again, work);
    qsizetype differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(again.constScanLine(y));
        differing +=
            std::ranges::count_if(std::views::iota(0, drawn.width()), [&](int x) { return a[x] != b[x]; });
    }
    return double(differing) / (qsizetype{drawn.width()} * drawn.height());
}

void PaintBareBoxes(QImage& screen, const EntityList& elements)
{
    QPainter painter(&screen);
    for (int number = 0; const auto& element : elements) {
        const QRect box = element->GetRect().ToQRect();
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setStops({{0, Qt::white}, {1, Qt::blue}});
        painter.setBrush(gradient);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, QString::number(++number));
    }
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    using namespace vexo;
    const QApplication application(argc, argv);
    SetProgramFolder(QApplication::applicationDirPath() + "/../bin");
    const EntityList elements = MakeElements();
    if (!EveryKindDraws(elements))
        return 1;

    const SameWork sameWork =
        SameWork::Record(kScreenSize, [&](QPaintDevice& device) { PaintElements(device, elements); });

    // In turns, so that a busy machine slows all alike. Each side is measured right after a painting of its
    // own, which warms the caches for it, and every other run takes the sides in the reverse order, so that
    // neither side of a ratio always goes first.
    QImage screen = BlankScreen();
    const std::array<std::function<void()>, 3> sides = {[&] { PaintElements(screen, elements); },
                                                        [&] { PaintBareBoxes(screen, elements); },
                                                        [&] { PaintSameWork(screen, sameWork); }};
    std::array<std::vector<double>, sides.size()> sideMs;
    for (int run = 0; run < kRuns; ++run) {
        for (size_t turn = 0; turn < sides.size(); ++turn) {
            const size_t side = run % 2 == 0 ? turn : sides.size() - 1 - turn;
            sides[side]();
            sideMs[side].push_back(MeasureMs(sides[side]));
        }
    }
    const auto& [elementsMs, boxesMs, sameWorkMs] = sideMs;
    const double paint = Percentile(elementsMs, 0.5);
    const double reference = Percentile(boxesMs, 0.5);
    const double same = Percentile(sameWorkMs, 0.5);
    Report("paint_ms", paint);
    Report("qpainter_ms", reference);
    Report("paint_vs_qpainter", paint / reference);
    Report("same_work_ms", same);
    Report("same_work_calls", static_cast<double>(sameWork.CountCalls()));
    Report("same_work_pixels_differing", ShareThatDiffers(elements, sameWork));
    Report("paint_vs_same_work", paint / same);
    Report("static_layers_mb", double(StaticLayer::GetKeptBytes()) / (1 << 20));
}
