#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "tests/core/elements/instrument_fixtures.h"

namespace vexo {
namespace {

bool Fill(CDrawReport& report, std::initializer_list<std::pair<int, double>> rows)
{
    REPORTDATA record{.count = static_cast<int>(rows.size())};
    for (const auto& [row, value] : rows)
        record.Put(row, value);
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

constexpr CDrawReport::Statistics kAllStatistics{.mean = true, .maximum = true, .minimum = true};

/// What `text` gives for each statistic row, in their order.
QStringList OfStatisticRows(const CDrawReport& report, const std::function<QString(int row)>& text)
{
    QStringList texts;
    for (int row = report.GetDataRowNum(); row < report.GetRowNum() - 1; ++row)
        texts.append(text(row));
    return texts;
}

QStringList StatisticTexts(const CDrawReport& report, int column)
{
    return OfStatisticRows(report, [&](int row) { return report.GetCellText(column, row); });
}

TEST(Report, StatisticsTakeOnlyTheRowsThatHaveAValue)
{
    // Hours or days without a stored value read 0, and would pull the mean and the minimum down.
    const struct {
        int type;
        std::initializer_list<std::pair<int, double>> rows;
        QStringList texts;
    } cases[] = {
        {kDayReport, {{2, 1000}, {5, -200}, {9, 3500}}, {"143.333", "350", "-20"}},
        {kMonthReport, {{0, 40}, {30, 60}}, {"5", "6", "4"}},
        {kDayReport, {{4, 0}}, {"0", "0", "0"}},
        {kMonthReport, {}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        CColPro column;
        column.format = "###.#";
        CDrawReport report;
        report.SetReportType(c.type);
        report.SetReportCol({column, column});
        report.SetShowAnalogVariableType(kAllStatistics);
        EXPECT_EQ(StatisticTexts(report, 0), QStringList(3, "###.#")) << c.type;

        report.SetRuning(true);
        EXPECT_EQ(StatisticTexts(report, 0), QStringList(3, "")) << c.type;
        Fill(report, c.rows);
        EXPECT_EQ(StatisticTexts(report, 0), c.texts) << c.type;
        EXPECT_EQ(StatisticTexts(report, 1), QStringList(3, "")) << c.type;
    }
}

TEST(Report, RealTimeStatisticsFollowTheSamplesThatAreShown)
{
    CColPro unnamed;
    unnamed.variable.clear();
    CDrawReport report;
    report.SetReportType(kRealtimeReport);
    report.SetReportCol({CColPro{}, unnamed});
    report.SetShowAnalogVariableType({.maximum = true, .minimum = true});
    report.SetRuning(true);
    Fill(report, {{0, 7}});
    EXPECT_EQ(StatisticTexts(report, 0), (QStringList{"7", "7"}));

    for (int sample = 2; sample <= 25; ++sample) {
        std::array<REPORTDATA, 2> records;
        records[0].Put(0, sample);
        records[1].Put(0, 99);
        report.UpdateReportData(records);
    }
    EXPECT_EQ(StatisticTexts(report, 0), (QStringList{"25", "2"}));
    EXPECT_EQ(StatisticTexts(report, 1), (QStringList{"", ""}));
    EXPECT_EQ(report.GetStatistic(0, CDrawReport::Statistic::Mean), 13.5);

    report.SetRuning(false);
    report.SetRuning(true);
    EXPECT_EQ(StatisticTexts(report, 0), (QStringList{"", ""}));
}

TEST(Report, StatisticRowsFollowTheLastHourOrDayInOrder)
{
    const struct {
        int type;
        CDrawReport::Statistics statistics;
        QStringList captions;  // after the data rows
    } cases[] = {
        {kDayReport, {}, {}},
        {kDayReport, {.mean = true, .minimum = true}, {"Mean", "Minimum"}},
        {kRealtimeReport, {.maximum = true}, {"Maximum"}},
        {kMonthReport, kAllStatistics, {"Mean", "Maximum", "Minimum"}},
        {3, kAllStatistics, {}},
    };
    for (const auto& c : cases) {
        CDrawReport report;
        report.SetReportType(c.type);
        report.SetShowAnalogVariableType(c.statistics);
        EXPECT_EQ(OfStatisticRows(report, [&](int row) { return report.GetRowCaption(row); }), c.captions)
            << c.type;
        EXPECT_EQ(report.GetRowNum(), c.type == 3 ? 1 : 1 + report.GetDataRowNum() + c.captions.size())
            << c.type;
    }
}

TEST(Report, DrawsItsStatisticRowsInsideItsRectangle)
{
    // 28 rows of 24 pixels: the captions, the hours and the three statistics.
    const Rect rect{10, 10, 310, 10 + 28 * 24};
    CDrawReport report;
    report.SetReportCol({CColPro{}});
    report.SetShowAnalogVariableType(kAllStatistics);
    report.SetRect(rect);
    report.SetRuning(true);
    Fill(report, {{3, 1234}});
    const TestImage image({rect.right + 30, rect.bottom + 30},
                          [&](Painter& painter) { report.DrawObject(painter, 1); });

    EXPECT_EQ(image.Bounds(), rect);
    const Color line = Rgb(96, 96, 96);
    QList<int> lines;
    for (int y = 0; y < image.Image().height(); ++y) {
        if (image.At(rect.left + 2, y) == line)
            lines.append(y);
    }
    QList<int> rows;
    for (int row = 0; row < 28; ++row)
        rows.append(rect.top + row * 24);
    rows.append(rect.bottom - 1);  // the last line is the outline of the background
    EXPECT_EQ(lines, rows);
}

TEST(Report, KeepsEachTextInsideItsRowDownToTheLast)
{
    // 25 rows of 15 pixels: in a font of 10, as the example plant has them, too low for the usual inset of 5
    // above a text; in the usual font of 16, lower than a line of text.
    for (const int font : {-10, -16}) {
        const Rect rect{0, 0, 400, 25 * 15};
        CDrawReport report;
        report.SetColor(kBlue, kWhite, kWhite, Rgb(96, 96, 96));
        report.SetLogFont(LOGFONT::Make(u"Arial", font));
        report.SetRect(rect);
        const TestImage image({rect.right + 20, rect.bottom + 20},
                              [&](Painter& painter) { report.DrawObject(painter, 1); });
        EXPECT_EQ(image.Bounds(), rect) << font;

        // The texts of each row keep clear of the line below them, the bottom border included.
        for (int row = 0; row < 25; ++row) {
            const int line = row == 24 ? rect.bottom - 1 : (row + 1) * 15;
            int touching = 0;
            for (int x = 0; x < rect.right; ++x) {
                const Color pixel = image.At(x, line - 1);
                touching += pixel.Blue() > pixel.Red() + 30;
            }
            EXPECT_EQ(touching, 0) << font << ", row " << row;
        }
    }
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
