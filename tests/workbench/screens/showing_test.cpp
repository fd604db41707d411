// What a running screen shows of the controller.
#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/fill.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/pictures.h"
#include "core/dialogelements/switches.h"
#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/fan.h"
#include "core/elements/equipment/knife_switch.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/reports/report.h"
#include "core/elements/shapes/closed_shapes.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/texts/clock_text.h"
#include "core/elements/texts/data_box.h"
#include "core/elements/texts/text.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "tests/workbench/screens/running_screen.h"

namespace vexo {
namespace {

/// A pixel of an element, counted from its corner, with its colour at the low and at the high value.
struct Probe {
    const CDiagramEntity& element;
    QPoint offset;
    Color low;
    Color high;
};

class Showing : public RunningScreen
{
protected:
    void ExpectColors(std::span<const Probe> probes, Color Probe::*expected)
    {
        for (const Probe& probe : probes) {
            const QPoint point = probe.element.GetRect().TopLeft() + probe.offset;
            ASSERT_TRUE(WaitFor([&] { return ShownAt(point) == probe.*expected; }))
                << probe.element.ClassName() << " shows " << testing::PrintToString(ShownAt(point));
        }
    }

    /// Each element must come to look different after `change`, with nothing left over from before.
    void ExpectNewLooks(std::span<const CDiagramEntity* const> elements, const std::function<void()>& change)
    {
        const QImage before = Shown();
        change();
        for (const CDiagramEntity* element : elements) {
            const Rect rect = element->GetRect();
            EXPECT_TRUE(WaitFor([&] { return Shown(rect) != before.copy(rect.ToQRect()); }))
                << element->ClassName();
            EXPECT_TRUE(IsUpToDate(rect.Inflated(10, 10))) << element->ClassName();
        }
    }

    /// Whether the place shows three different pictures in a row.
    bool Moves(const Rect& rect)
    {
        QImage last = Shown(rect);
        int changes = 0;
        return WaitFor([&] {
            const QImage now = Shown(rect);
            changes += std::exchange(last, now) != now;
            return changes >= 2;
        });
    }

    void WritePicture(const QString& name, Color color)
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(color.ToQColor());
        ASSERT_TRUE(picture.save(folder.Path("Bitmap/" + name)));
    }
};

TEST_F(Showing, LevelsAndNeedlesFollowARegister)
{
    auto& chart = Place<CDrawBar>({}, {0, 0, 200, 150});
    chart.SetRange(0, 1000);
    chart.SetBarVariable(1, "Level");
    auto& dial = Place<CDrawWatch>("Level", {0, 200, 240, 380});
    dial.SetRange(100, 1500);
    auto& meter = Place<CDiagramMeter>("Level", {300, 200, 500, 350});
    meter.SetRange(100, 1500);
    auto& gradientRod = Place<CDiagramRod>("Level", {520, 0, 560, 150});
    gradientRod.SetColor(kYellow, {}, kYellow, kBlue);
    // At 800 each level has passed the middle, and each needle stands upright.
    const Probe probes[] = {
        {chart, {80, 65}, kWhite, Rgb(192, 0, 0)},
        {Place<CDrawSingleBar>("Level", {220, 0, 320, 150}), {80, 75}, kLightGray, kRed},
        {Place<CDrawProgress>("Level", {360, 0, 400, 150}), {20, 75}, kWhite, Rgb(0, 200, 0)},
        {Place<CDrawRod>("Level", {440, 0, 480, 150}), {20, 75}, Rgb(125, 158, 192), Rgb(121, 121, 255)},
        {gradientRod, {20, 75}, kBlue, kYellow},
        {dial, {120, 115}, kLightGray, kRed},
        {meter, {100, 60}, kWhite, kRed},
    };
    SetLevel(100);
    Start();

    for (const int level : {100, 800, 100}) {
        ASSERT_TRUE(ReachLevel(level));
        ExpectColors(probes, level == 100 ? &Probe::low : &Probe::high);
    }
    EXPECT_EQ(meter.GetDisplayText(), "100 [V]");
}

TEST_F(Showing, BoxesFollowARegister)
{
    auto& box = Place<CDrawDatabox>("Level", {20, 20, 200, 70});
    const CDiagramEntity* elements[] = {&box, &Place<CDrawText>("Level", {20, 100, 200, 150}),
                                        &Place<CDrawRect>("Level", {20, 180, 200, 230}),
                                        &Place<CDiagramEdit>("Level", {20, 260, 200, 310})};
    Start();

    for (const int level : {-12345, 7})
        ExpectNewLooks(elements, [&] { SetLevel(level); });
    EXPECT_EQ(box.GetShownText(), "0.07");
    for (const CDiagramEntity* element : std::span(elements).subspan(1))
        EXPECT_EQ(element->GetVariableShow(), "7");
}

TEST_F(Showing, CurvesPlotARegister)
{
    auto& wide = Place<CDrawWidthTimeCurve>({}, {0, 400, 360, 565});
    wide.SetTimeUnit(0);
    wide.SetOffsetTime(1);
    wide.SetHourNum(1);
    // The history chart writes its day in a line of its own above the legend, which its plot gives up.
    QImage line(1, 1, QImage::Format_RGB32);
    Painter measure(&line);
    measure.SetFont(Painter::GetFirstFont());
    const int dateLine = measure.GetTextExtent("Date:").height();
    CurveChart* curves[] = {&Place<CDrawCurve>({}, {0, 0, 360, 165}),
                            &Place<CDrawHisCurve>({}, {0, 200 - dateLine, 360, 365}), &wide};
    for (CurveChart* curve : curves) {
        curve->SetCurveVariable(3, "Level");
        curve->SetLogFontWidth(5);
    }
    SetLevel(140);
    Start();

    // Each plot is 100 high for the range 0 to 200, and ends 10 from the right and 30 from the bottom.
    for (const CurveChart* curve : curves) {
        const QPoint newest = curve->GetRect().BottomRight() - QPoint(10 + 1, 30 + 70);
        EXPECT_TRUE(WaitFor([&] { return ShownAt(newest) == kBlue; })) << curve->ClassName();
        EXPECT_NE(ShownAt(newest - QPoint(0, 15)), kBlue);
    }
}

TEST_F(Showing, LampsValvesSwitchesAndPicturesFollowABit)
{
    WritePicture("red.bmp", kRed);
    WritePicture("blue.bmp", kBlue);
    WritePicture("yellow.png", kYellow);
    auto& breaker = Place<CDrawBreaker>("Pump", {300, 0, 380, 80});
    breaker.SetOnFillMode(kFillDownwards);
    breaker.SetOnFillColor(kRed);
    breaker.SetOffFillMode(kFillDownwards);
    breaker.SetOffBackColor(kBlue);
    auto& indicator = Place<CDrawSwitchIndicator>({}, {0, 100, 80, 180});
    indicator.SetFiles({.on = "red.bmp", .off = "blue.bmp"});
    indicator.SetLogicVariable("Pump");
    auto& states = Place<CDrawBitmapMulti>({}, {100, 100, 180, 180});
    states.SetDefaultFile("blue.bmp");
    states.SetLogicBitmaps({{"Pump", "red.bmp"}, {"Pump>0", "yellow.png"}, {"Pump>1", "red.bmp"}});
    auto& bitmap = Place<CDrawBitmap>({}, {200, 100, 280, 180});
    bitmap.SetPictureFile("blue.bmp");
    bitmap.SetAlternateFile("red.bmp");
    bitmap.SetLogicVariable("Pump");
    bitmap.SetLogicEnabled(true);
    const Probe probes[] = {
        {Place<CDraw3dCircle>("Pump", {0, 0, 80, 80}), {40, 40}, kGreen, kRed},
        {Place<CDrawValve>("Pump", {100, 0, 180, 80}), {20, 39}, kGreen, kRed},
        {Place<CDrawSwitch>("Pump", {200, 0, 280, 80}), {40, 10}, kGreen, kRed},
        {breaker, {40, 40}, kBlue, kRed},
        {Place<CDrawTransfer>("Pump", {400, 0, 480, 80}), {40, 6}, kGreen, kRed},
        {indicator, {40, 40}, kBlue, kRed},
        {states, {40, 40}, kBlue, kYellow},
        {bitmap, {40, 40}, kBlue, kRed},
    };
    const CDiagramEntity* switches[] = {&Place<CDrawButtonSwitch>("Pump", {20, 220, 100, 300}),
                                        &Place<CDrawInstantSwitch>("Pump", {120, 220, 200, 300}),
                                        &Place<CDiagramSwitchOnOff>("Pump", {220, 220, 300, 300}),
                                        &Place<CDiagramSwitchUpDown>("Pump", {320, 220, 400, 300})};
    Start();

    ExpectColors(probes, &Probe::low);
    for (const int pump : {1, 0}) {
        ExpectNewLooks(switches, [&] { SetPump(pump); });
        ExpectColors(probes, pump ? &Probe::high : &Probe::low);
    }
}

TEST_F(Showing, TheStatusLampFollowsTheLink)
{
    auto& lamp = Place<CDrawCommStatus>({}, {0, 0, 80, 80});
    lamp.SetDeviceID(device->GetOnlyOneID());
    Place<CDiagramEdit>("Level", {100, 0, 200, 40});
    const Probe probes[] = {{lamp, {40, 40}, kGreen, kRed}};
    Start();

    ExpectColors(probes, &Probe::high);
    simulator.SetPowered(false);
    ExpectColors(probes, &Probe::low);
}

TEST_F(Showing, ANoteHoldsLiveValuesAndGetsItsMemoBack)
{
    const QString memo = "Level @Level m\r\nPump @pump";
    auto& note = Place<CDEDiagramText>(memo, {20, 20, 300, 100});
    const CDiagramEntity* elements[] = {&note};
    SetPump(1);
    Start();

    for (const int level : {12345, 7}) {
        ExpectNewLooks(elements, [&] {
            SetLevel(level);
            const QString text = QString("Level %1 m\r\nPump 1").arg(level);
            EXPECT_TRUE(WaitFor([&] { return note.GetVariableShow() == text; })) << note.GetVariableShow();
        });
    }
    ExpectNewLooks(elements, [&] { engine.StopRunning(); });
    EXPECT_EQ(note.GetVariableShow(), memo);
}

TEST_F(Showing, AnimationsRunOnlyWhileTheirVariableIsSet)
{
    auto& gif = Place<CDEDiagramGif>("Pump", {0, 0, 100, 100});
    gif.SetAppPath(GetProgramFolder());
    auto& fan = Place<CDrawFan>({}, {120, 0, 220, 100});
    fan.SetLogicVariable("Pump");
    auto& flow = Place<CDrawFlow>({}, {});
    flow.AddPoint({260, 50});
    flow.AddPoint({400, 50});
    flow.SetForwordLogic("Pump");
    // This one always plays, and so tells that the others have had their time.
    auto& bitmap = Place<CDrawBitmap>({}, {0, 200, 100, 300});
    bitmap.SetPictureFile("dog.gif");
    const Rect switched{0, 0, 420, 120};
    const auto expectStill = [&] {
        ASSERT_TRUE(WaitFor([&] { return gif.GetValue() == 0; }));
        ASSERT_TRUE(IsUpToDate(switched));
        const QImage still = Shown(switched);
        for (int round = 0; round < 4; ++round) {
            ASSERT_TRUE(Moves(bitmap.GetRect()));
            ASSERT_TRUE(Shown(switched) == still);
        }
    };
    Start();

    expectStill();
    SetPump(1);
    for (const CDiagramEntity* element : std::initializer_list<CDiagramEntity*>{&gif, &fan, &flow})
        EXPECT_TRUE(Moves(element->GetRect())) << element->ClassName();
    SetPump(0);
    expectStill();
}

TEST_F(Showing, TheClockTicks)
{
    auto& clock = Place<CDrawTime>({}, {0, 0, 300, 40});
    clock.SetFormatType(TimeFormat::DateTime);
    Start();
    EXPECT_TRUE(Moves(clock.GetRect()));
}

TEST_F(Showing, ADayReportHoldsTheStoredHoursOfToday)
{
    ManualClock clock(QDateTime(QDate(2024, 1, 2), QTime(6, 59)));
    auto& report = Place<CDrawReport>({}, {0, 0, 300, 550});
    CColPro column;
    column.variable = "Level";
    column.format = "###.#";
    report.SetReportCol({column});
    const auto pass = [&](const QDateTime& time, int level) {
        ASSERT_TRUE(ReachLevel(level));
        clock.SetLocalTime(time);
        engine.Scan();
    };
    const auto rowOfHour = [](int hour) { return Rect::FromSize({150, 22 * (hour + 1) + 2}, {150, 20}); };
    // These hours pass before the screen is opened.
    engine.StartRunning();
    pass(QDateTime(QDate(2024, 1, 2), QTime(7, 0)), 125);
    pass(QDateTime(QDate(2024, 1, 2), QTime(10, 0)), 300);
    Start();

    ASSERT_TRUE(WaitFor([&] { return Shown(rowOfHour(7)) != Shown(rowOfHour(8)); }));
    EXPECT_EQ(report.GetCellText(0, 7), "12.5");
    EXPECT_EQ(report.GetCellText(0, 8), "0");
    EXPECT_EQ(report.GetCellText(0, 10), "30");

    pass(QDateTime(QDate(2024, 1, 3), QTime(0, 0)), 999);
    EXPECT_TRUE(WaitFor([&] { return Shown(rowOfHour(7)) == Shown(rowOfHour(8)); }));
    EXPECT_EQ(report.GetCellText(0, 0), "99.9");
}

}  // namespace
}  // namespace vexo
