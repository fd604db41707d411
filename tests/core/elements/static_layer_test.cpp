#include "core/diagram/fill.h"
#include "core/elements/curves/curve.h"
#include "core/elements/reports/report.h"
#include "core/elements/static_layer.h"
#include "tests/core/elements/instrument_fixtures.h"

#include <QPaintEngine>
#include <QPicture>

#include <list>

namespace vexo {
namespace {

/// Paints a layer of one colour, counting how often it is asked to.
struct CountedLayer {
    StaticLayer layer;
    int paints = 0;

    void DrawOn(QPaintDevice& screen, const Rect& area, size_t setting, Color color = kRed)
    {
        Painter painter(&screen);
        layer.Draw(painter, area, StaticLayer::Key().Add(setting), [&](Painter& ground) {
            ++paints;
            ground.FillSolidRect(area, color);
        });
    }
};

/// A device of our own that stands in for the screen, and counts what it is asked to draw.
class StandInScreen : public QPaintDevice
{
public:
    int images = 0;
    int figures = 0;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    int devType() const override { return QInternal::CustomRaster; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        return metric == PdmDepth                    ? 32
               : metric == PdmDevicePixelRatioScaled ? int(devicePixelRatioFScale())
                                                     : 400;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(StandInScreen& screen)
            : QPaintEngine(AllFeatures)
            , m_screen(screen)
        {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawRects(const QRectF*, int) override { ++m_screen.figures; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_screen.figures; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++m_screen.images; }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            ++m_screen.images;
        }

    private:
        StandInScreen& m_screen;
    };

    mutable Engine m_engine{*this};
};

QImage Screen()
{
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    return screen;
}

TEST(StaticLayer, IsPaintedOnceUntilItsSettingsChange)
{
    QImage screen = Screen();
    CountedLayer counted;
    const Rect area{10, 20, 110, 70};
    counted.DrawOn(screen, area, 1);
    counted.DrawOn(screen, area, 1);
    EXPECT_EQ(counted.paints, 1);
    EXPECT_EQ(screen.pixelColor(60, 40), QColor(Qt::red));

    counted.DrawOn(screen, area, 2, kBlue);  // another setting drops what was kept
    EXPECT_EQ(counted.paints, 2);
    EXPECT_EQ(screen.pixelColor(60, 40), QColor(Qt::blue));
    counted.DrawOn(screen, area.Inflated(5, 5), 2, kBlue);  // so does another size
    EXPECT_EQ(counted.paints, 3);
    EXPECT_EQ(screen.pixelColor(8, 18), QColor(Qt::blue));
}

TEST(StaticLayer, KeepsOnlyWhatCoversItsAreaAndNothingForAPrinter)
{
    QImage screen = Screen();
    CountedLayer gappy;
    const Rect area{0, 0, 100, 100};
    for (int paint = 0; paint < 2; ++paint) {
        Painter painter(&screen);
        gappy.layer.Draw(painter, area, {}, [&](Painter& ground) {
            ++gappy.paints;
            ground.FillSolidRect({0, 0, 50, 100}, kGreen);
        });
    }
    EXPECT_EQ(gappy.paints, 2);
    EXPECT_FALSE(gappy.layer.IsKept());
    EXPECT_EQ(screen.pixelColor(75, 50), QColor(Qt::white)) << "the gap shows what lies below";

    QPicture printed;
    CountedLayer counted;
    counted.DrawOn(printed, area, 1);
    counted.DrawOn(printed, area, 1);
    EXPECT_EQ(counted.paints, 2);
    EXPECT_FALSE(counted.layer.IsKept());

    StandInScreen standIn;
    CountedLayer copied;
    copied.DrawOn(standIn, area, 1);
    copied.DrawOn(standIn, area, 1);
    EXPECT_EQ(copied.paints, 1);
    EXPECT_EQ(standIn.images, 2) << "a device that stands in for the screen gets the kept image";
    EXPECT_EQ(standIn.figures, 0);
}

TEST(StaticLayer, AllLayersStayWithinTheirBudget)
{
    const qsizetype before = StaticLayer::GetKeptBytes();
    QImage screen = Screen();
    const Rect area{0, 0, 400, 300};
    const qsizetype each = qsizetype{400} * 300 * 4;
    std::list<CountedLayer> layers;
    for (qsizetype kept = before; kept <= StaticLayer::kBudgetBytes; kept += each) {
        layers.emplace_back().DrawOn(screen, area, 1);
        layers.back().DrawOn(screen, area, 1);
    }
    EXPECT_LE(StaticLayer::GetKeptBytes(), StaticLayer::kBudgetBytes);
    EXPECT_EQ(layers.front().paints, 1) << "the first ones are kept";
    EXPECT_EQ(layers.back().paints, 2) << "the one past the budget is painted each time";
    EXPECT_EQ(screen.pixelColor(200, 150), QColor(Qt::red));

    layers.clear();
    EXPECT_EQ(StaticLayer::GetKeptBytes(), before);
}

TEST(StaticLayer, AChangedReportOrChartDrawsItsNewSettings)
{
    const auto sameAsNew = [](CDiagramEntity& changed, const std::function<void(CDiagramEntity&)>& change) {
        const QSize size{400, 300};
        DrawnAt(changed, size);  // keeps the layer of the old settings
        change(changed);
        const std::unique_ptr<CDiagramEntity> fresh = CloneOf(changed);
        return DrawnAt(changed, size).Image() == DrawnAt(*fresh, size).Image();
    };
    CDrawReport report;
    EXPECT_TRUE(sameAsNew(report, [](CDiagramEntity& element) {
        auto& changed = dynamic_cast<CDrawReport&>(element);
        std::vector<CColPro> columns = changed.GetReportCol();
        columns.front().caption = "Flow";
        changed.SetReportCol(columns);
    }));
    EXPECT_TRUE(sameAsNew(report, [](CDiagramEntity& element) { element.SetBackColor(kYellow); }));
    CDrawCurve curve;
    curve.SetShowFrame(true);
    EXPECT_TRUE(sameAsNew(curve, [](CDiagramEntity& element) { element.SetFillMode(kFillDownwards); }));
    EXPECT_TRUE(sameAsNew(curve, [](CDiagramEntity& element) { element.SetLineColor(kRed); }));
}

}  // namespace
}  // namespace vexo
