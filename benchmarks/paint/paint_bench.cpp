#include "benchmarks/support/measure.h"
#include "core/elements/plant_kinds.h"
#include "core/platform/painter.h"
#include "tests/support/element_feed.h"

#include <QApplication>

namespace vexo {
namespace {

constexpr int kElements = 1000;
constexpr int kColumns = 40;
constexpr int kRuns = 31;
constexpr QSize kScreenSize{1920, 1080};

Rect PlaceOf(int index)
{
    return Rect::FromSize({index % kColumns * 47, index / kColumns * 42}, {80, 60});
}

double MeasureElementsMs(QImage& screen)
{
    EntityList elements;
    for (int i = 0; i < kElements; ++i) {
        auto& element = elements.emplace_back(PlaceSample(PlantKinds()[i % PlantKinds().size()], PlaceOf(i)));
        element->SetRuning(true);
        FeedValue(*element, i);
    }
    return MeasureMedianMs(kRuns, [&] {
        Painter painter(&screen);
        for (const auto& element : elements)
            element->DrawObject(painter, 1);
    });
}

double MeasureBareBoxesMs(QImage& screen)
{
    return MeasureMedianMs(kRuns, [&] {
        QPainter painter(&screen);
        for (int i = 0; i < kElements; ++i) {
            const QRect box = PlaceOf(i).ToQRect();
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setStops({{0, Qt::white}, {1, Qt::blue}});
            painter.setBrush(gradient);
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter, QString::number(i));
        }
    });
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    using namespace vexo;
    const QApplication application(argc, argv);
    SetProgramFolder(QApplication::applicationDirPath() + "/../bin");
    QImage screen(kScreenSize, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const double elements = MeasureElementsMs(screen);
    const double reference = MeasureBareBoxesMs(screen);
    Report("paint_ms", elements);
    Report("qpainter_ms", reference);
    Report("paint_vs_qpainter", elements / reference);
}
