// What a run does while the store is away.

#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/engine/background_work.h"
#include "core/engine/element_refresher.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "tests/services/history/test_store.h"

#include <QFileInfo>

namespace vexo {
namespace {

/// A run at ten o'clock, with an export and a day report of "Level" that are both due, and an alarm on it.
class RunInOutage : public testing::TestWithParam<bool>
{
protected:
    RunInOutage()
    {
        QObject::connect(&engine, &RunEngine::EventShown, [this](const QString& text) { events << text; });
        engine.SetProject(std::make_unique<CProjectObj>());
        CProjectObj& project = *engine.GetProject();
        project.AddVariable_Analog(std::make_unique<CVariableObj>("Level"));
        AlarmEventList alarms;
        alarms.emplace_back(std::make_unique<CAlarmEventObj>())->AddCondition("Level", ">", "80");
        project.SetAlarmEventObjs(std::move(alarms));

        auto& elements = project.AddViewer({400, 300})->GetEntityContainer();
        button = static_cast<CDrawButtonDbSearch*>(elements.Add(std::make_unique<CDrawButtonDbSearch>()));
        button->SetVariable("Level");
        report = static_cast<CDrawReport*>(elements.Add(std::make_unique<CDrawReport>()));
        CColPro column;
        column.variable = "Level";
        report->SetReportCol({column});
        report->SetUseVariableValue(true);

        engine.StartRunning();
        refresher.emplace(project, app.Database());
        EXPECT_TRUE(app.IsDatabaseServiceRuning());
    }

    /// The row that this saves keeps the store's thread busy, and so every query behind it.
    void AskWhileARowWaits()
    {
        clock.Advance(60'000);
        engine.Scan();
        button->SetMinute(GetLocalTime().minute);
        engine.Scan_Special();
        EXPECT_FALSE(refresher->Refresh(*report));
    }

    bool WaitForEvent(const QString& text)
    {
        return WaitFor([&] { return !events.filter(text).isEmpty(); }, 120'000);
    }

    TestStore store{GetParam()};
    ManualClock clock{QDateTime(QDate(2024, 1, 2), QTime(10, 0))};
    CVexoWinApp app;
    QStringList events;
    RunEngine engine{app, {}};
    std::optional<ElementRefresher> refresher;
    CDrawButtonDbSearch* button = nullptr;
    CDrawReport* report = nullptr;
};

TEST_P(RunInOutage, JudgesAlarmsWhileItsQueriesHang)
{
    store.Freeze();
    AskWhileARowWaits();
    engine.SetVariableValue_Analog("Level", 90);
    EXPECT_TRUE(WaitFor([&] { return !engine.Project().GetAlarmEventRuningObjs().empty(); }));
    EXPECT_FALSE(refresher->Refresh(*report));
    EXPECT_EQ(button->GetLastFile(), "");

    store.Resume();
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(button->GetLastFile()); }));
    EXPECT_TRUE(WaitFor([&] { return refresher->Refresh(*report); }));
    EXPECT_EQ(events, QStringList("system startup..."));
}

TEST_P(RunInOutage, TellsTheOperatorAndLetsAReportTryAgainLater)
{
    store.Interrupt();
    AskWhileARowWaits();
    ASSERT_TRUE(WaitForEvent("The history database can't be reached"));
    ASSERT_TRUE(WaitForEvent("The export of [Level] failed!"));
    FinishBackgroundWork();
    EXPECT_FALSE(refresher->Refresh(*report));
    EXPECT_EQ(report->GetFlashTime().ToString(), "2024-01-02 11:01:00");

    store.Resume();
    ASSERT_TRUE(WaitForEvent("The history database is back"));
    EXPECT_EQ(events.size(), 4);
    clock.Advance(90 * 60'000);
    EXPECT_TRUE(WaitFor([&] { return refresher->Refresh(*report); }));
}

INSTANTIATE_TEST_SUITE_P(Stores, RunInOutage, testing::Bool(),
                         [](const auto& run) { return run.param ? "MariaDB" : "SQLite"; });

}  // namespace
}  // namespace vexo
