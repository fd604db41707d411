#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/platform/clock.h"
#include "tests/core/elements/instrument_fixtures.h"

#include <functional>

namespace vexo {
namespace {

bool Feed(CDiagramEntity& chart, double value)
{
    return chart.UpdateVariableValues(std::array{value, value, value});
}

/// Runs a curve of the level without its frame, and feeds it a value each second.
void RunLevelCurve(CDrawCurve& curve, ManualClock& clock, int seconds,
                   const std::function<double(int)>& valueAt)
{
    curve.SetCurveVariable(1, "Level");
    curve.SetShowFlag(false);
    curve.SetRuning(true);
    for (int second = 0; second < seconds; ++second) {
        clock.Advance(1000);
        Feed(curve, valueAt(second));
    }
}

/// The samples of a pen that are not 0, oldest first.
std::vector<double> Taken(const CurveChart& curve, int pen)
{
    std::vector<double> taken;
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        if (curve.GetSamples(pen)[i] != 0)
            taken.push_back(curve.GetSamples(pen)[i]);
    }
    return taken;
}

TEST(BarChart, PacksTheNamedBarsAndScalesThem)
{
    // The plot is (50, 20) to (140, 220): one pixel for each unit of the range. Bars have an outline.
    CDrawBar chart;
    chart.SetBarVariable(1, {});
    chart.SetBarVariable(3, {});
    const auto bar = [&] { return BoundsOf(DrawnAt(chart, {150, 250}), Rgb(0, 192, 0)); };
    EXPECT_EQ(bar(), (Rect{81, 220 - 164 + 1, 109, 220}));

    chart.SetRuning(true);
    Feed(chart, 50.9);
    EXPECT_EQ(bar(), (Rect{81, 171, 109, 220}));
    Feed(chart, 1e30);
    EXPECT_EQ(bar(), (Rect{81, 21, 109, 220}));
    Feed(chart, -3);
    EXPECT_EQ(bar(), Rect{});
}

TEST(Curve, TakesOneSampleASecondAndNeverItsPreview)
{
    ManualClock clock;
    CDrawCurve curve;
    curve.SetCurveVariable(1, "Level");
    EXPECT_GT(DrawnAt(curve, {300, 200}).Count(kRed), 300);
    EXPECT_FALSE(Feed(curve, 1));

    curve.SetRuning(true);
    EXPECT_TRUE(Feed(curve, 2));
    clock.Advance(500);
    EXPECT_FALSE(Feed(curve, 3));
    clock.Advance(500);
    EXPECT_TRUE(Feed(curve, 4));
    EXPECT_EQ(Taken(curve, 1), (std::vector<double>{2, 4}));
    EXPECT_EQ(curve.GetSamples(1)[59], 4);
    EXPECT_TRUE(Taken(curve, 2).empty());
    EXPECT_TRUE(Taken(*CloneOf(curve), 1).empty());
}

TEST(Curve, PlotsTheLastMinuteAcrossItsAxis)
{
    ManualClock clock;
    CDrawCurve curve;
    RunLevelCurve(curve, clock, 90, [](int second) { return second < 30 ? 190 : 50; });
    // The plot is (50, 15) to (290, 215). The ruler's ticks may cover its first five pixels.
    const Rect line = BoundsOf(DrawnAt(curve, {300, 245}), kRed);
    EXPECT_EQ((Rect{std::max(line.left, 55), line.top, line.right, line.bottom}), (Rect{55, 165, 290, 166}));
}

TEST(Curve, DrawsValuesAtTheEndsOfItsRangeOverTheFrame)
{
    // The plot is (50, 15) to (290, 215), in a range of 0 to 200.
    for (const auto& [value, row] : {std::pair(200.0, 15), {1e9, 15}, {0.0, 215}, {-5.0, 215}}) {
        ManualClock clock;
        CDrawCurve curve;
        RunLevelCurve(curve, clock, 60, [value = value](int) { return value; });
        const Rect line = BoundsOf(DrawnAt(curve, {300, 245}), kRed);
        EXPECT_EQ(line, (Rect{50, row, 290, row + 1})) << value;
    }
}

TEST(WideCurve, HasAsManyPointsAsCoverItsHours)
{
    const struct {
        int hours;
        int count;
        int unit;
        int points;
    } cases[] = {{8, 5, 1, 96},   {8, 7, 1, 69},   {8, 2, 2, 4},           {1, 1, 2, 2},
                 {2, 0, 0, 7200}, {0, 5, 1, 3600}, {1 << 30, 1, 0, 43'200}};
    CDrawWidthTimeCurve curve;
    for (const auto& c : cases) {
        curve.SetHourNum(c.hours);
        curve.SetOffsetTime(c.count);
        curve.SetTimeUnit(c.unit);
        EXPECT_EQ(curve.GetPointCount(), c.points) << c.hours << " " << c.count;
    }
}

TEST(WideCurve, SamplesEachPeriodWhateverTheLocalClockDoes)
{
    ManualClock clock;
    CDrawWidthTimeCurve curve;
    curve.SetCurveVariable(2, "Level");
    DrawnAt(curve, {300, 200});
    curve.SetRuning(true);

    clock.Advance(299'999);
    EXPECT_FALSE(Feed(curve, 1));
    clock.Advance(401);
    EXPECT_TRUE(Feed(curve, 2));
    clock.SetLocalTime(GetLocalDateTime().addSecs(-3600));
    clock.Advance(299'600);
    EXPECT_TRUE(Feed(curve, 3));

    curve.SetHourNum(8);
    EXPECT_EQ(Taken(curve, 2), (std::vector<double>{2, 3}));
    curve.SetHourNum(4);
    EXPECT_TRUE(Taken(curve, 2).empty());
}

/// Where the pixels of the labels are: in a colour that no pen, grid or frame has, smoothed into the white.
struct Labels {
    static constexpr Color kColor = Rgb(200, 0, 200);

    const TestImage image;
    /// The frame's top and right lines, the only black, bound the plot.
    const Rect plot = BoundsOf(image, kBlack);

    bool At(int x, int y) const
    {
        const Color pixel = image.At(x, y);
        return pixel.Green() + 30 < pixel.Red() && pixel.Blue() > 150;
    }
    /// The tallest stretch of rows with some label in them, beside the plot and below it.
    int TallestBesideThePlot() const
    {
        int tallest = 0;
        for (int y = 0, run = 0; y < image.Image().height(); ++y) {
            bool any = false;
            for (int x = 0; x < plot.left && !any; ++x)
                any = At(x, y);
            run = any ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        return tallest;
    }
    int InThePlot() const
    {
        int count = 0;
        for (int y = plot.top + 1; y < plot.bottom; ++y) {
            for (int x = plot.left + 1; x < plot.right - 1; ++x)
                count += At(x, y);
        }
        return count;
    }
};

template <class Kind>
Labels LabelsOf(QSize size, double zoom)
{
    Kind chart;
    chart.SetForeColor(Labels::kColor);
    return {DrawnAt(chart, size, zoom)};
}

TEST(Curve, HistoryChartsKeepTheirLabelsApartAndOffThePlot)
{
    // The palette's size, and a preview's zoom; beside them the same charts with room to spare, whose
    // scales show how tall one label is.
    const struct {
        QSize size;
        double zoom;
        QSize roomy;
    } cases[] = {{{160, 110}, 1, {400, 300}}, {{320, 220}, 0.5, {800, 600}}};
    for (const auto& c : cases) {
        for (const auto& [kind, small, roomy] :
             {std::tuple{"1008", LabelsOf<CDrawHisCurve>(c.size, c.zoom),
                         LabelsOf<CDrawHisCurve>(c.roomy, c.zoom)},
              std::tuple{"1038", LabelsOf<CDrawWidthTimeCurve>(c.size, c.zoom),
                         LabelsOf<CDrawWidthTimeCurve>(c.roomy, c.zoom)}}) {
            ASSERT_FALSE(small.plot.IsEmpty()) << kind;
            EXPECT_LE(small.TallestBesideThePlot(), roomy.TallestBesideThePlot()) << kind << " at " << c.zoom;
            EXPECT_GT(roomy.TallestBesideThePlot(), 3) << kind << " at " << c.zoom;
            EXPECT_EQ(small.InThePlot(), 0) << kind << " at " << c.zoom;
            EXPECT_EQ(roomy.InThePlot(), 0) << kind << " at " << c.zoom;
        }
    }
}

}  // namespace
}  // namespace vexo
