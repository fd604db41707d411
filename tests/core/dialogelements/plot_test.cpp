#include "core/dialogelements/plot/marker.h"
#include "core/dialogelements/plot/plot_text.h"
#include "core/dialogelements/plot/random.h"
#include "core/dialogelements/plot/real_time.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

#include <set>

namespace vexo {
namespace {

/// One sample a second, ten seconds in a window and 21 samples in the ring. The plot is 300 x 220.
CRealTime SmallPlot()
{
    CRealTime plot;
    EXPECT_TRUE(plot.SetRange(0, 0, 1, 220));
    EXPECT_TRUE(plot.InitialSetting({.rate = 1, .spanSeconds = 10, .keptSeconds = 20, .labelDivisions = 5}));
    plot.AddALine({.color = kGreen});
    plot.RecalcRects({0, 0, 400, 300});
    return plot;
}

void Feed(CRealTime& plot, int second)
{
    plot.AddYValue(0, second);
    plot.UpdateTimeRange(second * 1000);
}

/// The points of the samples that `Feed` gave from `first` to `last`.
std::vector<QPoint> Ramp(int first, int last)
{
    std::vector<QPoint> points;
    for (int second = first; second <= last; ++second)
        points.emplace_back(50 + 30 * (second - first), 250 - second);
    return points;
}

TEST(Plot, ScrollsPastItsCapacityWithoutASpike)
{
    CRealTime plot = SmallPlot();
    ASSERT_EQ(plot.GetCapacity(), 21);
    for (int second = 0; second < 70; ++second) {
        Feed(plot, second);
        ASSERT_EQ(plot.GetLinePoints(*plot.GetLine(0)), Ramp(std::max(second - 10, 0), second)) << second;
    }
    const TestImage image({400, 300}, [&](Painter& painter) { plot.DrawRealTimeLines(painter); });
    EXPECT_EQ(image.At(200, 250 - 64), kGreen);

    plot.UpdateTimeRange(70'000);
    EXPECT_EQ(plot.GetLinePoints(*plot.GetLine(0)), Ramp(60, 69))
        << "no value leaves a gap, not an old value";
}

TEST(Plot, PagesAndItsCursorStayWithinTheKeptSamples)
{
    CRealTime plot = SmallPlot();
    for (int second = 0; second <= 30; ++second)
        Feed(plot, second);
    plot.SetCursorOffset(3);
    EXPECT_EQ(plot.GetCursorTime(), 23'000U);

    for (const int page : {-2, -9}) {
        plot.SetPageOffset(page);
        EXPECT_EQ(plot.GetLinePoints(*plot.GetLine(0)), Ramp(10, 20));
        EXPECT_EQ(plot.GetCursorTime(), 13'000U);
    }
}

TEST(Plot, TheLegendWidensTheRightMargin)
{
    CRealTime plot = SmallPlot();
    EXPECT_EQ(plot.GetPlotRect(), (Rect{50, 30, 350, 250}));
    plot.EnableLegend(true);
    plot.RecalcRects({0, 0, 400, 300});
    EXPECT_EQ(plot.GetPlotRect(), (Rect{50, 30, 325, 250}));
    const TestImage image({400, 300}, [&](Painter& painter) { plot.DrawRealTimeLines(painter); });
    EXPECT_EQ(image.Bounds(), (Rect{333, 45, 349, 46}));
}

TEST(Plot, RefusesSettingsThatMakeNoSense)
{
    CRealTime plot;
    EXPECT_FALSE(plot.SetRange(0, 5, 1, 5));
    EXPECT_FALSE(plot.InitialSetting({.rate = 0}));
    EXPECT_FALSE(plot.InitialSetting({.spanSeconds = 0}));
    EXPECT_FALSE(plot.InitialSetting({.rate = 1e9}));
    EXPECT_FALSE(plot.InsertALine(1, {}));
    EXPECT_FALSE(plot.RemoveALine(0));

    ScriptedPrompter prompter;
    prompter.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(plot.InitialSetting({.forward = false}));
    EXPECT_FALSE(plot.IsReady());
    EXPECT_TRUE(plot.InitialSetting({.forward = false}));
}

TEST(Plot, FormatsAxisLabels)
{
    const struct {
        int decimals;
        double value;
        const char* text;
    } cases[] = {{0, 27.2, "27"},   {2, 12.5, "12.5"}, {2, 30, "30"},
                 {3, 0.25, "0.25"}, {2, 1e-12, "0"},   {9, 1.23456789, "1.23457"}};
    for (const auto& c : cases)
        EXPECT_EQ(CGraphics::Format(c.decimals, c.value), c.text);
}

TEST(Plot, OnlyFilledMarkersUseTheBrush)
{
    for (const Marker marker : {Marker::Diamond, Marker::FilledDiamond}) {
        const TestImage image({20, 20}, [&](Painter& painter) { DrawMarker(painter, {10, 10}, marker, 5); });
        EXPECT_EQ(image.Bounds(), (Rect{5, 5, 16, 16}));
        EXPECT_EQ(image.At(10, 10), marker == Marker::Diamond ? TestImage::kGround : kWhite);
    }
}

TEST(PlotText, MatchesWholeTextsAndReadsNumbersByType)
{
    EXPECT_TRUE(CStr::Match(u"V*t?ge*", u"Volt voltage"));
    EXPECT_FALSE(CStr::Match(u"V*t", u"Volts"));

    short small = 1;
    EXPECT_TRUE(CStr::GetVar(u" 32767\t", small));
    for (const char16_t* text : {u"32768", u"12x", u"", u"-0"})
        EXPECT_FALSE(CStr::GetVar(text, small));
    EXPECT_EQ(small, 32767);

    unsigned positive = 0;
    float real = 0;
    bool flag = false;
    EXPECT_FALSE(CStr::GetVar(u"-1", positive));
    EXPECT_TRUE(CStr::GetVar(u"1.5F", real) && real == 1.5F);
    EXPECT_TRUE(CStr::GetVar(u"TRUE", flag) && flag);
}

TEST(RndGen, RepeatsForASeedAndSpreadsOverTheUnitInterval)
{
    RndGen first;
    RndGen second;
    first.init_random(0.123F);
    second.init_random(0.123F);
    std::set<int> tenths;
    for (int i = 0; i < 500; ++i) {
        const float value = first.randm();
        ASSERT_EQ(value, second.randm());
        tenths.insert(static_cast<int>(std::floor(value * 10)));
    }
    EXPECT_EQ(tenths, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace vexo
