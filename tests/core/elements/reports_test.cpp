#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "tests/core/elements/instrument_fixtures.h"

namespace vexo {
namespace {

bool Fill(CDrawReport& report, std::initializer_list<std::pair<int, double>> rows)
{
    REPORTDATA record{.count = static_cast<int>(rows.size())};
    for (const auto& [row, value] : rows)
        record.values[row] = value;
    return report.UpdateReportData({&record, 1});
}

QDateTime January(int day, int hour, int minute)
{
    return {QDate(2024, 1, day), QTime(hour, minute)};
}

TEST(Report, ShowsEachHourInItsRowAndDropsTheDayBefore)
{
    CColPro column;
    column.format = "##.##";
    CDrawReport report;
    report.SetReportCol({column});
    EXPECT_EQ(report.GetCellText(0, 9), "##.##");

    report.SetRuning(true);
    EXPECT_TRUE(Fill(report, {{9, 1234}, {23, 500}}));
    EXPECT_EQ(report.GetCellText(0, 9), "12.34");
    EXPECT_EQ(report.GetCellText(0, 23), "5");
    Fill(report, {{0, 100}});
    EXPECT_EQ(report.GetCellText(0, 0), "1");
    EXPECT_EQ(report.GetCellText(0, 23), "0");

    report.SetReportType(kMonthReport);
    Fill(report, {{30, 700}});
    EXPECT_EQ(report.GetCellText(0, 30), "7");
    EXPECT_FALSE(report.UpdateReportData({}));
    report.SetReportType(3);
    EXPECT_FALSE(Fill(report, {}));
}

TEST(Report, KeepsTheLast24SamplesOfARun)
{
    CDrawReport report;
    report.SetReportType(kRealtimeReport);
    report.SetRuning(true);
    for (int sample = 1; sample <= 25; ++sample)
        Fill(report, {{0, sample}});
    EXPECT_EQ(report.GetCellText(0, 0), "2");
    EXPECT_EQ(report.GetCellText(0, 23), "25");

    report.SetRuning(true);
    Fill(report, {{0, 77}});
    EXPECT_EQ(report.GetCellText(0, 0), "77");
    EXPECT_EQ(report.GetCellText(0, 1), "0");
}

TEST(QueryButton, IsDueOnceAtEachScheduledTime)
{
    // Asked twice in every quarter of an hour of a week that begins on Monday, the 1st.
    const struct {
        int schedule;
        int times;
        QDateTime first;
    } cases[] = {
        {kExportHourly, 168, January(1, 0, 30)},
        {kExportDaily, 7, January(1, 8, 30)},
        {kExportWeekly, 1, January(7, 8, 30)},
        {kExportMonthly, 1, January(3, 8, 30)},
        {4, 0, {}},
    };
    for (const auto& c : cases) {
        ManualClock clock(January(1, 0, 0));
        CDrawButtonDbSearch button;
        button.SetTimerType(c.schedule);
        button.SetMinute(30);
        button.SetHour(8);
        button.SetWeekday(0);
        button.SetDay(3);

        QList<QDateTime> due;
        for (int ask = 0; ask < 7 * 24 * 4 * 2; ++ask) {
            if (button.IsOnTimer()) {
                due.append(GetLocalDateTime());
                button.ExportExecute({});
            }
            clock.Advance(ask % 2 == 0 ? 10'000 : 890'000);
        }
        EXPECT_EQ(due.size(), c.times) << c.schedule;
        EXPECT_TRUE(due.value(0) == c.first) << c.schedule;
    }
}

TEST(QueryButton, AsksOnlyForWhatIsSwitchedOn)
{
    CDrawButtonDbSearch button;
    button.SetTimeOffset(5);
    button.SetTimeOffsetUnit(kIntervalMinutes);
    button.SetRecordCount(10);
    EXPECT_EQ(button.MakeQuery().step.count(), 0);
    EXPECT_EQ(button.MakeQuery().lastRows, 0);

    button.SetTimeOffsetEnable(true);
    button.SetRecordCountEnable(true);
    button.SetTimeStart(SYSTEMTIME::From(January(2, 3, 4)));
    const HistoryQuery query = button.MakeQuery();
    EXPECT_EQ(query.step.count(), 300);
    EXPECT_EQ(query.lastRows, 10);
    EXPECT_EQ(query.from.ToString(), "2024-01-02 03:04:00");
    EXPECT_EQ(query.to.year, 0);

    button.SetVariable("Level");
    EXPECT_TRUE(button.IsVariableInUse("Level"));
}

TEST(QueryButton, OpensOnlyItsExportOrAFolder)
{
    const ScratchProgramFolder folder;
    ScriptedPrompter desktop;
    CDrawButtonDbSearch button;
    EXPECT_TRUE(button.OpenLastExport());

    button.SetFilePath(folder.Write("program.sh", "exit"));
    EXPECT_FALSE(button.OpenLastExport());

    const QString file = folder.Write("Export/plant.csv", "1");
    button.ExportExecute(file);
    EXPECT_TRUE(button.OpenLastExport());
    EXPECT_EQ(desktop.openedInDesktop, (QStringList{folder.Path("Export"), file}));
}

}  // namespace
}  // namespace vexo
