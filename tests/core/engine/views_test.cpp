#include "core/diagram/canvas/flowchart_editor.h"
#include "core/dialogelements/controls.h"
#include "core/elements/reports/report.h"
#include "core/elements/switches/slider.h"
#include "core/engine/background_work.h"
#include "core/engine/element_refresher.h"
#include "core/engine/entity_view.h"
#include "core/engine/plot_view.h"
#include "tests/core/engine/plant_fixture.h"

#include <QScrollBar>
#include <QtTest/qtestmouse.h>

namespace vexo {
namespace {

/// Sends every action, as the programs do with writes.
class SendingView : public CMonitorEntityView
{
public:
    using CMonitorEntityView::CMonitorEntityView;

    bool ProcessAction(const std::shared_ptr<CAction>& action) override
    {
        if (sends)
            GetDocument().GetEngine()->PushCommondToDevice(action);
        ++actions;
        return sends;
    }

    bool sends = true;
    int actions = 0;
};

class ScreenView : public Plant
{
protected:
    ScreenView()
    {
        view.GetDocument().SetProjectElement(screen);
        view.resize(500, 400);
        view.show();
    }

    SendingView view{engine};
    CFlowchartEditor& canvas = view.GetCanvas();
};

TEST_F(ScreenView, WritesThroughASliderWhichThenTakesValuesAgain)
{
    auto& slider = Place<CDrawSlider>("Level", {0, 0, 300, 40});
    slider.SetRange(0, 100);
    slider.InitAction("Level");
    ASSERT_TRUE(StartLinked());

    // The second time the view drops the action, as when the operator cancels.
    for (const int level : {30, 40}) {
        const int before = view.actions;
        QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, {295, 20});
        ASSERT_TRUE(WaitFor([&] { return view.actions > before && slider.IsCanUpdate(); }));
        EXPECT_EQ(simulator.Controller().Get(modbus::Table::HoldingRegisters, kMemoryBase),
                  view.sends ? 100 : 30);
        SetLevel(level);
        EXPECT_TRUE(WaitFor([&] { return slider.GetValue() == level; }));
        view.sends = false;
    }
}

TEST_F(ScreenView, ShowsTheScreenThatItIsBoundTo)
{
    Place<CDiagramEdit>("Batch");
    screen = project->AddViewer({640, 480});
    screen->SetViewerParams("Second", ViewerKind::Screen);
    const CDiagramEntity& field = Place<CDiagramEdit>("Batch");
    project->SetModified(false);
    engine.StartRunning();
    engine.SetVariableValue_Analog("Batch", 9);

    view.GetDocument().SetProjectElement(screen);
    EXPECT_EQ(view.windowTitle(), "Second");
    EXPECT_EQ(canvas.GetVirtualSize(), QSize(640, 480));
    EXPECT_EQ(field.GetVariableShow(), "9");
    EXPECT_TRUE(canvas.GetRuning());
    EXPECT_FALSE(project->IsModified());

    engine.SetProject(nullptr);
    EXPECT_EQ(view.windowTitle(), "unknow");
    EXPECT_EQ(canvas.GetObjectCount(), 0);
}

TEST_F(ScreenView, CombinesAndSplits)
{
    Place<CDiagramEdit>("Batch");
    Place<CDiagramEdit>("Level", {200, 100, 260, 140});
    view.doCombine();
    EXPECT_EQ(canvas.GetObjectCount(), 2);
    canvas.SelectAll();
    view.doDiscombine();
    EXPECT_EQ(prompter.messages.size(), 1u);

    view.doCombine();
    ASSERT_EQ(canvas.GetObjectCount(), 1);
    view.doDiscombine();
    ASSERT_EQ(canvas.GetSelectCount(), 2);
    EXPECT_EQ(canvas.GetSelectedObject()->GetRect(), Rect(200, 100, 260, 140));
    EXPECT_FALSE(canvas.GetSelectedObject()->IsComposite());
}

TEST_F(ScreenView, PrintsOnWhiteEvenAtALowResolution)
{
    Place<CDiagramButton>({});
    canvas.SetBackgroundColor(kRed);
    QImage paper(400, 300, QImage::Format_RGB32);
    paper.setDotsPerMeterX(1000);
    paper.fill(Qt::black);
    view.Print(paper);
    EXPECT_EQ(paper.pixelColor(399, 299), Qt::white);
    EXPECT_NE(paper.pixelColor(20, 20), Qt::white);
    EXPECT_EQ(canvas.GetBackgroundColor(), kRed);
}

class Refresher : public Plant
{
protected:
    CDrawReport& PlaceRealTimeReport(const QString& variable)
    {
        auto& report = Place<CDrawReport>({});
        report.SetReportType(kRealtimeReport);
        CColPro column;
        column.variable = variable;
        report.SetReportCol({column});
        return report;
    }
};

TEST_F(Refresher, AsksForPaintOnlyAfterAChange)
{
    CDiagramEntity& field = Place<CDiagramEdit>("Batch");
    engine.StartRunning();
    ElementRefresher refresher(*project, app.Database());
    for (const auto& [value, repaints] : {std::pair(0, true), {0, false}, {5, true}, {5, false}, {0, true}}) {
        engine.SetVariableValue_Analog("Batch", value);
        EXPECT_EQ(refresher.Refresh(field), repaints) << value;
    }
}

TEST_F(Refresher, FillsADayReportEveryHalfHour)
{
    ManualClock clock(QDateTime(QDate(2024, 1, 2), QTime(9, 50)));
    auto& report = Place<CDrawReport>({});
    CColPro column;
    column.variable = "Batch";
    report.SetReportCol({column});
    report.SetShowAnalogVariableType({.mean = true, .minimum = true});
    engine.StartRunning();
    engine.SetVariableValue_Analog("Batch", 12);
    ElementRefresher refresher(*project, app.Database());
    const auto isRefreshed = [&] {
        refresher.Refresh(report);
        FinishBackgroundWork();
        return refresher.Refresh(report);
    };
    EXPECT_TRUE(isRefreshed());

    clock.Advance(29 * 60'000);
    engine.Scan();
    EXPECT_FALSE(isRefreshed());
    clock.Advance(60'000);
    EXPECT_TRUE(isRefreshed());
    EXPECT_EQ(ParseReal(report.GetCellText(0, 10)), 12);
    // The hours that the history has no row for are left out.
    EXPECT_EQ(report.GetCellText(0, 24), "12");
    EXPECT_EQ(report.GetCellText(0, 25), "12");
}

TEST_F(Refresher, TakesTheFirstRealTimeSampleOnceItsVariablesHaveValues)
{
    auto& report = PlaceRealTimeReport("Level");
    app.holdsRecords = true;
    SetLevel(42);
    engine.StartRunning();
    ElementRefresher refresher(*project, app.Database());
    engine.Scan();
    EXPECT_FALSE(refresher.Refresh(report));

    app.holdsRecords = false;
    ASSERT_TRUE(ReachLevel(42));
    EXPECT_TRUE(refresher.Refresh(report));
    EXPECT_EQ(ParseReal(report.GetCellText(0, 0)), 42);
}

TEST_F(Refresher, WaitsForAVariableThatGetsNoValueOnlyOneSamplePeriod)
{
    ManualClock clock;
    auto& report = PlaceRealTimeReport("Orphan");
    engine.StartRunning();
    ElementRefresher refresher(*project, app.Database());
    EXPECT_FALSE(refresher.Refresh(report));
    clock.Advance(60'000);
    EXPECT_TRUE(refresher.Refresh(report));
}

TEST_F(Refresher, SamplesARealTimeReportOnceAMinuteWhateverTheHistoryPeriod)
{
    ManualClock clock;
    auto& report = PlaceRealTimeReport("Batch");
    for (const float savePeriodS : {5.0F, 600.0F}) {
        project->SetProjectProperty({.saveUnit = PeriodUnit::Second, .saveValue = savePeriodS});
        engine.StartRunning();
        ElementRefresher refresher(*project, app.Database());
        QStringList samples;
        for (int minute = 0; minute < 26; ++minute) {
            engine.SetVariableValue_Analog("Batch", minute);
            refresher.Refresh(report);
            clock.Advance(59'000);
            engine.SetVariableValue_Analog("Batch", -1);
            EXPECT_FALSE(refresher.Refresh(report)) << savePeriodS;
            clock.Advance(1'000);
        }
        for (int row = 0; row < 24; ++row)
            samples << report.GetCellText(0, row);
        // The last 24 of the 26 samples, one a minute, and none of the values in between.
        EXPECT_EQ(samples.first(), "2") << savePeriodS;
        EXPECT_EQ(samples.last(), "25") << savePeriodS;
        engine.StopRunning();
    }
}

using TrendView = Plant;

TEST_F(TrendView, ShowsItsVariablesAndOffersItsButtonsOnlyWhenStopped)
{
    screen->SetPlotParam(0, {.variable = "Batch", .maximum = 100});
    screen->SetPlotParam(5, {.variable = "Level", .maximum = 5, .minimum = 5});
    CMonitorPlotView view(engine);
    view.GetDocument().SetProjectElement(screen);
    view.resize(view.sizeHint());
    view.show();
    QList<int> clicked;
    QObject::connect(&view, &CMonitorPlotView::PanelButtonClicked, [&](int index) { clicked << index; });
    const auto shown = [&](int panel, CPlotAndParamsObj::Slot slot) {
        return view.GetPlotAndParamsObjByIndex(panel)->GetEntity(slot).GetVariableShow();
    };

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {700, 190});
    engine.StartRunning();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {700, 190});
    EXPECT_EQ(clicked, QList({1}));

    engine.SetVariableValue_Analog("Batch", 12.345);
    SetLevel(500);
    ASSERT_TRUE(WaitFor([&] { return shown(5, CPlotAndParamsObj::kValue) == "500"; }));
    EXPECT_EQ(shown(5, CPlotAndParamsObj::kPercent), "50%");
    EXPECT_EQ(shown(0, CPlotAndParamsObj::kPercent), "12.34%");
    EXPECT_EQ(view.GetPlotAndParamsObjByIndex(0)->GetEntity(CPlotAndParamsObj::kCurve).GetVariable(),
              "Batch");
}

TEST_F(TrendView, ItsBarsAgreeWithThePercentagesStoppedAndRunning)
{
    screen->SetPlotParam(0, {.variable = "Batch", .maximum = 100});
    CMonitorPlotView view(engine);
    view.GetDocument().SetProjectElement(screen);
    view.resize(QSize(1120, 660).grownBy(view.contentsMargins()));
    view.show();
    const CPlotAndParamsObj& panel = *view.GetPlotAndParamsObjByIndex(0);
    const Rect bar = panel.GetEntityRect(CPlotAndParamsObj::kBar);
    // The share of the bar's inside in its fill colour.
    const auto filled = [&] {
        const QImage image = view.viewport()->grab().toImage();
        const Color fill = panel.GetEntity(CPlotAndParamsObj::kBar).GetFillColor();
        int count = 0;
        for (int y = bar.top + 1; y < bar.bottom - 1; ++y)
            count += Color::FromQColor(image.pixelColor(bar.Center().x(), y)) == fill ? 1 : 0;
        return count * 100 / (bar.Height() - 2);
    };
    const auto percent = [&] { return panel.GetEntity(CPlotAndParamsObj::kPercent).GetVariableShow(); };

    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(filled(), 0) << "before the first run";
    engine.StartRunning();
    engine.SetVariableValue_Analog("Batch", 50);
    ASSERT_TRUE(WaitFor([&] { return percent() == "50%"; }));
    EXPECT_NEAR(filled(), 50, 2);
    engine.StopRunning();
    ASSERT_TRUE(WaitFor([&] { return !panel.GetEntity(CPlotAndParamsObj::kValue).GetRuning(); }));
    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(filled(), 0) << "after a run";
}

TEST_F(TrendView, ShowsAllSixPanelsSmallerInAWindowTooSmallForThem)
{
    CMonitorPlotView view(engine);
    view.GetDocument().SetProjectElement(screen);
    QList<int> clicked;
    QObject::connect(&view, &CMonitorPlotView::PanelButtonClicked, [&](int index) { clicked << index; });
    const auto scrolls = [&] {
        return view.horizontalScrollBar()->maximum() > 0 || view.verticalScrollBar()->maximum() > 0;
    };
    // The page is 1120 by 660: panels of 520 by 200, 540 and 220 apart, 30 and 10 from its edges.
    view.resize(QSize(1120, 660).grownBy(view.contentsMargins()));
    view.show();
    EXPECT_EQ(view.GetZoom(), 1);
    EXPECT_FALSE(scrolls());

    view.resize(QSize(1120, 495).grownBy(view.contentsMargins()));
    EXPECT_EQ(view.GetZoom(), 0.75);
    EXPECT_FALSE(scrolls());
    // The button of the sixth panel spans 667 to 749 and 616 to 646 of the page.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {530, 472});
    EXPECT_EQ(clicked, QList({5}));

    view.resize(400, 200);
    EXPECT_EQ(view.GetZoom(), 0.5);
    EXPECT_TRUE(scrolls());
}

}  // namespace
}  // namespace vexo
