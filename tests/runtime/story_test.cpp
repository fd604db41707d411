// An operator's shift at the example plant, with the real libraries and a simulated controller on a socket.

#include "core/engine/plot_view.h"
#include "examples/plant/example_plant.h"
#include "tests/runtime/station_fixture.h"
#include "workbench/history/history_dialog.h"
#include "workbench/shell/view_area.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace vexo::station {
namespace {

using namespace std::chrono_literals;

constexpr QPoint kLevelReadout = kExampleLevelReadout.center();

class Story : public Station
{
protected:
    /// Lets the plant's time pass, which otherwise stands still, until its level is as wanted.
    void RunTankUntil(const std::function<bool(int level)>& isReached)
    {
        const auto level = [this] { return m_simulator.Controller().Get(modbus::Table::InputRegisters, 0); };
        for (int step = 0; step < 10'000 && !isReached(level()); ++step)
            m_tank.Advance(100ms);
        ASSERT_TRUE(isReached(level()));
        ASSERT_TRUE(WaitFor([&] { return Value("Level") == level(); }));
    }

    QStringList Rows(const QString& grid) const
    {
        return form::Rows(form::Find(*m_frame, "alarm sheet"), grid);
    }

    /// Operates a switch once the screen has caught up with its output.
    void Switch(QPoint place, const QString& output, bool on)
    {
        ClickAt(place);
        ASSERT_TRUE(WaitFor([&] { return Value(output) == (on ? 1 : 0); })) << output;
    }

    void FillUntilTheAlarm()
    {
        const QImage before = Canvas().grab(kExampleSightGlass).toImage();
        Switch(kExamplePumpSwitch, "Pump", true);
        EXPECT_TRUE(IsPumpOn());
        RunTankUntil([](int level) { return level >= 85; });
        EXPECT_TRUE(WaitFor([&] { return Canvas().grab(kExampleSightGlass).toImage() != before; }));
        EXPECT_TRUE(WaitFor([&] { return Value("Peak") == Value("Level"); })) << "the script runs";

        ASSERT_TRUE(WaitFor([&] { return !Rows("alarms").filter("||Tank level high").isEmpty(); }));
        EXPECT_TRUE(WaitFor([&] { return m_app->sounding.contains(&ElementAt(kLevelReadout)); }));
    }

    void DrainUntilTheAlarmEnds()
    {
        Switch(kExamplePumpSwitch, "Pump", false);
        Switch(kExampleValveSwitch, "Valve", true);
        RunTankUntil([](int level) { return level <= 60; });
        EXPECT_TRUE(WaitFor([&] { return Rows("alarms").filter("||Tank level high").isEmpty(); }));
        EXPECT_EQ(Rows("alarms").filter("Tank level high").size(), 1);
        EXPECT_TRUE(WaitFor([&] { return m_app->sounding.empty(); }));
    }

    void ExportTheHistory()
    {
        const QString level = QString::number(Value("Level"));
        const QString file = m_folder.Path("level.csv");
        m_prompter.files = {file};
        m_prompter.dialogs.push_back([&](QDialog& dialog) {
            dynamic_cast<CDatabaseDialog&>(dialog).SetVariables({"Level"});
            EXPECT_TRUE(WaitFor([&] {
                form::Click(dialog, "search");
                const QStringList rows = form::Rows(dialog, "values");
                return !rows.isEmpty() && rows.last().section('|', -1).toDouble() == level.toDouble();
            }));
            form::Click(dialog, "export");
        });
        Command("history").trigger();

        QFile exported(file);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        const QString lastLine = QString::fromUtf8(exported.readAll()).trimmed().section('\n', -1);
        EXPECT_TRUE(lastLine.contains("Level") && lastLine.endsWith("; " + level)) << lastLine;
    }

    void WatchTheTrends()
    {
        ClickAt(kExampleTrendsLink);
        ASSERT_TRUE(WaitFor([&] { return m_frame->GetActiveViewer()->IsTrendPage(); }));
        const auto& page = dynamic_cast<CMonitorPlotView&>(*m_frame->Views().GetActive());
        const Rect area = page.GetPlotAndParamsObjByIndex(0)->GetEntityRect(CPlotAndParamsObj::kCurve);
        const QRect plot = QRect(area.left, area.top, area.Width(), area.Height()).adjusted(40, 20, -4, -40);
        const QImage empty = page.viewport()->grab(plot).toImage();
        EXPECT_TRUE(WaitFor([&] { return page.viewport()->grab(plot).toImage() != empty; }));
    }

    void LoseAndRegainTheLink()
    {
        const auto linkIs = [this](const QString& state) {
            return Rows("links") == QStringList{"01|Controller|" + state};
        };
        EXPECT_TRUE(WaitFor([&] { return linkIs("OK"); }));
        m_simulator.SetPowered(false);
        EXPECT_TRUE(WaitFor([&] { return linkIs("ERROR"); }));
        m_simulator.SetPowered(true);
        EXPECT_TRUE(WaitFor([&] { return linkIs("OK"); }));
        RunTankUntil([](int level) { return level <= 50; });
    }
};

TEST_F(Story, FromLoginToLogout)
{
    WillEnter("Admin");
    Launch();
    ASSERT_TRUE(m_frame->GetActiveScreen());
    EXPECT_EQ(m_frame->GetActiveViewer()->GetName(), "Overview");
    EXPECT_FALSE(m_frame->IsRuning()) << "a run starts only on the operator's command";

    Command("start").trigger();
    ASSERT_TRUE(WaitFor([&] { return Value("Speed") == 60; }));
    EXPECT_TRUE(form::Find(*m_frame, "alarm sheet").isVisible());
    ASSERT_NO_FATAL_FAILURE(FillUntilTheAlarm());
    ASSERT_NO_FATAL_FAILURE(DrainUntilTheAlarmEnds());
    ExportTheHistory();
    WatchTheTrends();
    LoseAndRegainTheLink();

    WillEnter("Admin");
    Command("exit").trigger();
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_FALSE(m_frame->IsRuning());
    EXPECT_EQ(m_prompter.Texts(), QStringList());
}

TEST_F(Story, TheOperatorMenuSilencesTheAlarmThatWasPointedAt)
{
    RunAs("Admin");
    m_simulator.Controller().Set(modbus::Table::InputRegisters, 0, 95);
    ASSERT_TRUE(WaitFor([&] { return !m_app->sounding.empty(); }));

    auto& menu = form::Find<QMenu>(*m_frame, "operator menu");
    const auto openMenuAt = [&](QPoint point) {
        menu.close();
        ClickAt(point, Qt::RightButton);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, Canvas().mapToGlobal(point));
        QCoreApplication::sendEvent(&Canvas(), &event);
        return menu.isVisible();
    };
    ASSERT_TRUE(openMenuAt(kExamplePumpSwitch));
    EXPECT_FALSE(Command("remove sound alarm").isEnabled());
    ASSERT_TRUE(openMenuAt(kLevelReadout));
    Command("remove sound alarm").trigger();
    EXPECT_TRUE(m_app->sounding.empty());
    EXPECT_FALSE(IsPumpOn());
}

TEST_F(Story, FullScreenHidesTheBarsAndEscapeBringsBackThoseThatWereShown)
{
    RunAs("Admin");
    m_frame->statusBar()->hide();
    const auto& toolBar = form::Find(*m_frame, "operate bar");
    const auto& wayBack = form::Find(*m_frame, "full screen bar");

    Command("full screen").trigger();
    EXPECT_TRUE(m_frame->isFullScreen());
    EXPECT_TRUE(wayBack.isVisible());
    EXPECT_TRUE(WaitFor([&] { return m_frame->Views().GetActive()->size() == m_frame->size(); }));

    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keyClick(&Canvas(), Qt::Key_Escape);
    EXPECT_FALSE(m_frame->isFullScreen());
    EXPECT_TRUE(toolBar.isVisible() && m_frame->menuBar()->isVisible());
    EXPECT_FALSE(wayBack.isVisible() || m_frame->statusBar()->isVisible());
}

}  // namespace
}  // namespace vexo::station
