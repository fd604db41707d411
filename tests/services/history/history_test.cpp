#include "core/device/byte_text.h"
#include "core/engine/database_dll.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "tests/services/history/log_writes.h"
#include "tests/services/history/test_store.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <map>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using Values = std::vector<double>;

/// So many seconds after the start of 28 February of a leap year.
SYSTEMTIME At(int seconds)
{
    return SYSTEMTIME::From(QDateTime(QDate(2024, 2, 28), QTime(0, 0), Qt::UTC).addSecs(seconds));
}

CDataUnit Row(const QString& name, int seconds, double value, DataUnitKind kind = DataUnitKind::Value)
{
    CDataUnit row;
    row.kind = kind;
    row.table = kGlobalTableName;
    row.name = name;
    row.time = At(seconds);
    row.value = value;
    return row;
}

Values ValuesOf(const HistoryResult& result)
{
    EXPECT_TRUE(result.complete);
    Values values;
    for (const CDataUnit& row : result.rows)
        values.push_back(row.value);
    return values;
}

Values Sequence(int first, int count, int step = 1)
{
    Values values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i * step);
    return values;
}

class History : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { ASSERT_EQ(database.OpenDatabase(), 1) << NoticeTexts().join('\n'); }

    void Save(const std::vector<CDataUnit>& rows)
    {
        EXPECT_EQ(database.SaveDeviceData(rows), std::ssize(rows));
    }

    /// Each value is stamped with that many seconds, divided by `perSecond`.
    void SaveValues(const QString& name, const Values& values, int perSecond = 1)
    {
        std::vector<CDataUnit> rows;
        for (const double value : values)
            rows.push_back(Row(name, static_cast<int>(value) / perSecond, value));
        Save(rows);
    }

    Values Stored(const QString& name) const { return ValuesOf(database.Query({kGlobalTableName, name})); }

    void Reopen(const QByteArray& settings = {})
    {
        EXPECT_EQ(database.CloseDatabase(), 1);
        store.WriteSettings(settings);
        EXPECT_EQ(database.OpenDatabase(), 1);
    }

    QStringList NoticeTexts()
    {
        for (const CSaveEvent& notice : database.TakeNotices())
            m_notices.append(notice.text);
        return m_notices;
    }

    [[nodiscard]] bool WaitForNotices(int count)
    {
        return WaitFor([&] { return NoticeTexts().size() >= count; }, 120'000);
    }

    TestStore store{GetParam()};
    CDatabaseDLL database;

private:
    QStringList m_notices;
};

INSTANTIATE_TEST_SUITE_P(Stores, History, testing::Bool(),
                         [](const auto& test) { return test.param ? "MariaDB" : "SQLite"; });

TEST_P(History, KeepsRowsAndEventsWhateverTheirNames)
{
    const QString id = "x'); DROP TABLE samples; --";
    CDataUnit block = Row("温度😀?`\\" + QString(120, 'x'), 5, 0.1);
    block.table = database.CreateDeviceTable(258, id, "Pump \"A\"");
    block.data = "0A FF";
    block.time.milliseconds = 250;
    Save({block, Row("level", 1, 1), Row("Level", 1, 2), Row("broken", 1, NAN)});
    EXPECT_EQ(database.SaveEvent({At(7), 11, "it's 启动"}), 1);
    Reopen();

    const HistoryResult found = database.Query({database.GetDeviceTableName(id), block.name});
    ASSERT_EQ(found.rows.size(), 1U);
    EXPECT_EQ(found.rows[0].time, block.time);
    EXPECT_EQ(found.rows[0].value, 0.1);
    EXPECT_EQ(found.rows[0].data, "0A FF");
    EXPECT_EQ(ValuesOf(database.Query({database.GetDeviceTableName(""), "level"})), Values{1});
    EXPECT_EQ(Stored("Level"), Values{2});
    EXPECT_EQ(Stored("broken"), Values{0});
    EXPECT_EQ(Stored(block.name), Values{});
    EXPECT_EQ(database.GetFileNameData("GLOBALVAR"), 3);
    EXPECT_EQ(store.Select("SELECT text FROM events WHERE type = 11 AND stamp = 1709078407"),
              QStringList{"it's 启动"});
    EXPECT_EQ(store.Select("SELECT name FROM devices WHERE address = 258"), QStringList{"Pump \"A\""});
}

TEST_P(History, ScansInAnotherOrderKeepEachRowInItsSeries)
{
    // Saving follows the order of the last scan to find a row's series; whatever breaks it is looked up.
    const QString a = "a", b = "b", c = "c";
    CDataUnit otherCase = Row(a, 2, 21);
    otherCase.table = "GLOBALVAR";
    Save({Row(a, 1, 11), Row(b, 1, 12), Row(c, 1, 13)});
    Save({Row(b, 2, 22), otherCase, Row(c, 2, 23)});
    Save({Row(a, 3, 31), Row(c, 3, 33), Row(b, 3, 32)});
    Save({Row("a", 4, 41), Row("b", 4, 42)});
    EXPECT_EQ(Stored(a), (Values{11, 21, 31, 41}));
    EXPECT_EQ(Stored(b), (Values{12, 22, 32, 42}));
    EXPECT_EQ(Stored(c), (Values{13, 23, 33}));
}

TEST_P(History, PagesNeitherDropNorRepeatRows)
{
    SaveValues("sevens", Sequence(0, 2500), 7);
    SaveValues("one second", Sequence(0, 2048), 10'000);
    // The clock was set back, so the later rows have the smaller ids.
    SaveValues("set back", Sequence(1500, 1000));
    SaveValues("set back", Sequence(0, 1500));
    SaveValues("even", Sequence(0, 5000));

    const struct {
        const char* what;
        HistoryQuery query;
        Values values;
    } cases[] = {
        {"shared seconds", {.name = "sevens"}, Sequence(0, 2500)},
        {"two full pages", {.name = "one second"}, Sequence(0, 2048)},
        {"time order", {.name = "set back"}, Sequence(0, 2500)},
        {"both ends count", {.name = "sevens", .from = At(2), .to = At(3)}, Sequence(14, 14)},
        {"no start", {.name = "even", .to = At(2)}, {0, 1, 2}},
        {"reversed", {.name = "even", .from = At(3), .to = At(2)}, {}},
        {"step over pages", {.name = "even", .from = At(1), .step = 4s}, Sequence(1, 1250, 4)},
        {"step of an hour", {.name = "even", .step = 1h}, {0, 3600}},
        {"step in shared seconds", {.name = "sevens", .step = 100s}, Sequence(0, 4, 700)},
        {"last rows", {.name = "even", .lastRows = 10}, Sequence(4990, 10)},
        {"fewer than the last", {.name = "sevens", .lastRows = 9000}, Sequence(0, 2500)},
    };
    for (auto c : cases) {
        c.query.table = kGlobalTableName;
        EXPECT_EQ(ValuesOf(database.Query(c.query)), c.values) << c.what;

        // An export takes them a page at a time, and so never holds a long range whole.
        Values paged;
        size_t largestPage = 0;
        EXPECT_TRUE(database.QueryPages(c.query, [&](std::span<CDataUnit> rows) {
            largestPage = std::max(largestPage, rows.size());
            for (const CDataUnit& row : rows)
                paged.push_back(row.value);
        }));
        EXPECT_EQ(paged, c.values) << c.what << ", a page at a time";
        EXPECT_LE(largestPage, size_t{kHistoryPageRows}) << c.what;
    }

    std::array<CDataUnit, kHistoryPageRows> page;
    ASSERT_EQ(database.GetDeviceData(kGlobalTableName, "even", {.step = 2 << 16 | 5, .limit = 3}, {}, page),
              3);
    EXPECT_EQ(page[2].value, 600);
}

TEST_P(History, ReportsGetOneRowForEachHourAndDay)
{
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    using enum DataUnitKind;
    Save({Row("flow", 23 * kHour, 1, Day), Row("flow", kDay, 2, Day), Row("flow", kDay + 23 * kHour, 3, Day),
          Row("flow", 2 * kDay, 4, Day), Row("other", kDay, 5, Day), Row("flow", kDay, 6),
          Row("flow", 0, 7, Month), Row("flow", kDay, 8, Month), Row("flow", 2 * kDay, 9, Month)});
    Save({Row("flow", kDay + 1, 20, Day)});

    const HistoryResult day = database.GetDayData("flow", 2024, 2, 29);
    ASSERT_EQ(ValuesOf(day), (Values{20, 3}));
    EXPECT_EQ(day.rows[1].time.hour, 23);
    const HistoryResult month = database.GetMonthData("flow", 2024, 2);
    ASSERT_EQ(ValuesOf(month), (Values{7, 8}));
    EXPECT_EQ(month.rows[1].time.day, 29);
    EXPECT_EQ(Stored("flow"), Values{6});
}

TEST_P(History, RowsSavedAtOnceComeBackAsTheyWereSavedWhateverTheirMix)
{
    // More series and rows than one statement writes, and a rest of several statements of fewer, with texts
    // and bytes of many lengths between them, up to the longest that a row keeps, more than a statement's
    // texts are given room for at once, and the bytes handed as their text or, as a scan hands them, as they
    // are.
    const QString table = database.CreateDeviceTable(258, "MIX", "Mixer");
    std::vector<CDataUnit> rows;
    std::map<QString, QStringList> saved;
    for (int second = 0; second < 5; ++second) {
        for (int block = 0; block < 70; ++block) {
            CDataUnit& row = rows.emplace_back(Row(QString("block %1 温度").arg(block), second, block));
            row.table = table;
            if (block % 10 == 4)
                row.data = QString("%1 long ").arg(block).repeated(4095 / 8).leftJustified(4095, '.');
            else if (block % 3 == 1)
                row.data = QString("%1 ist 温度 ").arg(second).repeated(block % 7 + 1);
            else if (block % 3 == 2)
                row.data =
                    QString(QByteArray(block % 40 + second, static_cast<char>(block)).toHex(' ')).toUpper();
            saved[row.name].append(row.data);
            if (block % 6 == 5)
                row.bytes = ConvertStringToData(std::exchange(row.data, {}));
        }
    }
    Save(rows);
    for (const auto& [name, texts] : saved) {
        QStringList read;
        for (const CDataUnit& row : database.Query({table, name}).rows)
            read.append(row.data);
        EXPECT_EQ(read, texts) << name.toStdString();
    }
}

TEST_P(History, OfTheRowsOfAnHourSavedAtOnceTheLastIsKept)
{
    // Rows are written by series, and those of one series in the order of saving, also when they name the
    // table of the global variables in two ways.
    std::vector<CDataUnit> rows;
    for (int i = 0; i < 200; ++i) {
        rows.push_back(Row(QString("v%1").arg(i % 7), i, i));
        CDataUnit day = Row("flow", 60 * (i % 3), i, DataUnitKind::Day);
        day.table = i == 0 || i == 199 ? "GLOBALVAR" : kGlobalTableName;
        rows.push_back(day);
    }
    Save(rows);
    EXPECT_EQ(ValuesOf(database.GetDayData("flow", 2024, 2, 28)), Values{199});
    EXPECT_EQ(Stored("v3"), Sequence(3, 29, 7));
}

TEST_P(History, TheLastDayRowOfAnHourIsKeptWhetherItsRowsWaitedOrNot)
{
    // A file keeps a commit of a few rows of each series apart for a while, and writes one of many into the
    // series at once.
    const auto few = [](double flow) {
        return std::vector<CDataUnit>{Row("flow", 0, flow, DataUnitKind::Day)};
    };
    const auto many = [&](double flow) {
        std::vector<CDataUnit> rows = few(flow);
        for (int i = 0; i < 200; ++i)
            rows.push_back(Row("level", i, i));
        return rows;
    };
    for (const bool fewFirst : {true, false}) {
        Save(fewFirst ? few(1) : many(1));
        ASSERT_EQ(database.OpenDatabase(), 1);
        Save(fewFirst ? many(2) : few(2));
        EXPECT_EQ(ValuesOf(database.GetDayData("flow", 2024, 2, 28)), Values{2}) << fewFirst;
    }
}

TEST_P(History, AQueryOfASpanThatEndedBeforeTheRowsThatWaitLeavesThemWaiting)
{
    // An export pages through a span that ended when it began, and the rows saved meanwhile would otherwise
    // go into their series at every page, a few of each at a time.
    SaveValues("level", Sequence(0, 10));
    EXPECT_EQ(Stored("level"), Sequence(0, 10));
    SaveValues("level", Sequence(100, 10));
    EXPECT_EQ(ValuesOf(database.Query({kGlobalTableName, "level", {}, At(50)})), Sequence(0, 10));
    if (!GetParam()) {
        EXPECT_EQ(store.Select("SELECT COUNT(*) FROM recent_samples"), QStringList{"10"});
    }
    EXPECT_EQ(Stored("level"),
              (Values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    if (!GetParam()) {
        EXPECT_EQ(store.Select("SELECT COUNT(*) FROM recent_samples"), QStringList{"0"});
    }
}

TEST(HistoryFileLog, RowsThatWaitedGoIntoTheirSeriesWritingEachPageOfTheLogOnce)
{
    // The rows of a large plant that waited half a minute take more pages than SQLite's cache holds, so
    // it puts pages into its log before the move ends, to make room. Were they moved in the order of
    // saving, each commit's rows would come back to the last page of every series, and write it there
    // again: the system writes a page to the disk again for each change after it flushed the last.
    LogWrites logWrites;
    const TestStore store(false);
    CDatabaseDLL database;
    ASSERT_EQ(database.OpenDatabase(), 1);
    constexpr int kSeries = 2000;
    constexpr int kCommits = 12;
    constexpr int kRowsOfASeriesACommit = 10;
    std::vector<CDataUnit> rows;
    for (int commit = 0; commit < kCommits; ++commit) {
        rows.clear();
        for (int series = 0; series < kSeries; ++series) {
            for (int i = 0; i < kRowsOfASeriesACommit; ++i) {
                CDataUnit& row = rows.emplace_back(Row(QString("block %1").arg(series), commit, i));
                row.table = "device_1";
                row.bytes = QByteArray(200, static_cast<char>(series));
            }
        }
        ASSERT_EQ(database.SaveDeviceData(rows), std::ssize(rows));
        ASSERT_EQ(database.OpenDatabase(), 1);
    }
    ASSERT_EQ(store.Select("SELECT COUNT(*) FROM recent_samples"),
              QStringList{QString::number(kSeries * kCommits * kRowsOfASeriesACommit)});

    logWrites.Start();
    const HistoryResult moved = database.Query({"device_1", "block 7"});
    const std::map<std::int64_t, int> writes = logWrites.Stop();
    ASSERT_EQ(moved.rows.size(), static_cast<size_t>(kCommits * kRowsOfASeriesACommit));
    EXPECT_EQ(moved.rows.back().DataText(), QString(QByteArray(200, 7).toHex(' ')));
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM recent_samples"), QStringList{"0"});
    // Some 60 MB of pages, two writes to a frame of the log.
    EXPECT_GT(writes.size(), 20'000u);
    const auto writtenAgain =
        std::ranges::count_if(writes, [](const auto& place) { return place.second > 1; });
    EXPECT_EQ(writtenAgain, 0) << "of " << writes.size() << " places of the log";
}

/// How many pages of `file` the system holds in its cache.
qsizetype CachedPages(const QString& file)
{
    QFile mapped(file);
    const qsizetype pageSize = ::sysconf(_SC_PAGESIZE);
    uchar* start = mapped.open(QIODevice::ReadOnly) ? mapped.map(0, mapped.size()) : nullptr;
    std::vector<unsigned char> cached((mapped.size() + pageSize - 1) / pageSize);
    if (!start || ::mincore(start, mapped.size(), cached.data()) != 0)
        return -1;
    return std::ranges::count_if(cached, [](unsigned char page) { return (page & 1) != 0; });
}

TEST(HistoryFileCache, TheFileIsReadOnlyWhereTheStoreAsks)
{
    // The system reads ahead of a read, by megabytes on some disks, into pieces of its cache that span many
    // of SQLite's pages. A change of one of those pages then counts the whole piece as written.
    const TestStore store(false);
    CDatabaseDLL database;
    ASSERT_EQ(database.OpenDatabase(), 1);
    constexpr int kRows = 200'000;  // some 1,600 pages
    std::vector<CDataUnit> rows;
    for (int second = 0; second < kRows; ++second)
        rows.push_back(Row("level", second, second));
    ASSERT_EQ(database.SaveDeviceData(rows), kRows);
    ASSERT_EQ(database.CloseDatabase(), 1);
    const QString file = ProgramPath("Project/Data/history.db");
    {
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        ::fsync(descriptor);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }
    ASSERT_EQ(CachedPages(file), 0);

    ASSERT_EQ(database.OpenDatabase(), 1);
    EXPECT_EQ(ValuesOf(database.Query({.table = kGlobalTableName, .name = "level", .to = At(99)})),
              Sequence(0, 100));
    // The header, the tables that opening reads and the way down to the first rows.
    EXPECT_LE(CachedPages(file), 16) << "of " << QFileInfo(file).size() / 4096;
}

TEST_P(History, RowsWaitOutAnOutageAndWhatIsDroppedIsReported)
{
    const ManualClock clock;
    Reopen("QueueRows=100\n");
    SaveValues("before", Sequence(0, 10));
    ASSERT_EQ(Stored("before").size(), 10U);

    store.Interrupt();
    SaveValues("failing", Sequence(0, 10));
    ASSERT_TRUE(WaitForNotices(1));
    EXPECT_EQ(database.OpenDatabase(), 0);
    EXPECT_FALSE(database.Query({kGlobalTableName, "before"}).complete);
    EXPECT_FALSE(database.GetDayData("before", 2024, 2, 28).complete);
    database.SaveEvent({At(0), 0, "meanwhile"});
    SaveValues("during", Sequence(0, 130));

    store.Resume();
    ASSERT_TRUE(WaitForNotices(2));
    EXPECT_EQ(Stored("before"), Sequence(0, 10));
    EXPECT_EQ(Stored("failing"), Sequence(0, 10));
    EXPECT_EQ(Stored("during"), Sequence(30, 100));
    // It names the store and why it failed, which the event log could not take then.
    const QString report =
        "The history database is back; it was lost at 2024-01-02 03:04:05. Rows dropped: "
        "30, stamped from 2024-02-28 00:00:00 to 2024-02-28 00:00:29. Cause: " +
        (GetParam() ? "the database plant on the server at " + store.Folder().Path("socket")
                    : "the file " + store.Folder().Path("Project/Data/history.db")) +
        ": ";
    const QStringList events = store.Select("SELECT text FROM events ORDER BY stamp");
    ASSERT_EQ(events.size(), 2) << events.join('\n');
    EXPECT_TRUE(events[0].startsWith(report)) << events[0];
    EXPECT_EQ(events[1], "meanwhile");
    EXPECT_EQ(NoticeTexts().sliced(1), events.first(1));
}

/// A store in a file, which a user or a tool may remove or replace behind the program's back.
class HistoryFile : public History
{
};

INSTANTIATE_TEST_SUITE_P(Stores, HistoryFile, testing::Values(false), [](const auto&) { return "SQLite"; });

TEST_P(HistoryFile, ARemovedOrReplacedFileIsAnOutageThatCountsWhatItHeld)
{
    const ManualClock clock;
    const QString file = store.Folder().Path("Project/Data/history.db");
    const auto replace = [&] {
        const QString other = store.Folder().Path("other.db");
        {
            QSqlDatabase replacement = QSqlDatabase::addDatabase("QSQLITE", "replacement");
            replacement.setDatabaseName(other);
            EXPECT_TRUE(replacement.open() && QSqlQuery(replacement).exec("CREATE TABLE kept (x)"));
        }
        QSqlDatabase::removeDatabase("replacement");
        EXPECT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    };
    // Each round begins with what the one before left in the new file.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* held;
    } cases[] = {
        {"removed",
         [&] {
             EXPECT_EQ(QProcess::execute("sh", {"-c", "rm '" + file + "'*"}), 0);
         },
         "the 10 rows and 1 events"},
        {"replaced", replace, "the 15 rows and 2 events"},
    };
    for (int round = 1; const auto& c : cases) {
        SaveValues("before", Sequence(0, 10));
        EXPECT_EQ(database.SaveEvent({At(0), 0, "kept"}), 1);
        ASSERT_EQ(Stored("before").size(), 10U) << c.what;
        c.act();

        SaveValues("after", Sequence(0, 5));
        ASSERT_TRUE(WaitForNotices(2 * round)) << c.what;
        EXPECT_TRUE(
            NoticeTexts()[2 * round - 2].startsWith("The history database was lost: The file " + file))
            << NoticeTexts().join('\n').toStdString();
        EXPECT_EQ(Stored("after"), Sequence(0, 5)) << c.what;
        EXPECT_EQ(Stored("before"), Values{}) << c.what;
        EXPECT_EQ(
            store.Select("SELECT text FROM events WHERE type = 14"),
            QStringList{QString("The history database is back; it was lost at 2024-01-02 03:04:05. The file "
                                "%1 was removed or replaced; %2 that it held are not in the new one. Rows "
                                "dropped: 0.")
                            .arg(file, c.held)})
            << c.what;
        ++round;
    }
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM kept"), QStringList{"0"});
}

TEST_P(History, AnInterruptionThatNoRowNoticedIsNoOutage)
{
    store.Interrupt();
    store.Resume();
    SaveValues("level", {1, 2});
    EXPECT_EQ(Stored("level"), (Values{1, 2}));
    EXPECT_EQ(NoticeTexts(), QStringList());
}

TEST_P(History, AnotherStationSharesTheStoreAndMayBeKilled)
{
    QProcess station;
    station.start(QCoreApplication::applicationDirPath() + "/history_filler", {store.Folder().Path()});
    int ownRows = 0;
    size_t committed = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            SaveValues("own", Sequence(ownRows++, 1));
            committed = Stored("count").size();
            return committed > 1000;
        },
        120'000));
    station.kill();
    station.waitForFinished();

    Reopen();
    const Values counted = Stored("count");
    EXPECT_GE(counted.size(), committed);
    EXPECT_EQ(counted, Sequence(0, static_cast<int>(counted.size())));
    EXPECT_EQ(Stored("own"), Sequence(0, ownRows));
    if (!GetParam()) {
        EXPECT_EQ(store.Select("PRAGMA integrity_check"), QStringList{"ok"});
    }
}

/// A writer of its own, which prints each value that it saves.
class Filler
{
public:
    /// Saves a value of `series` variables each `periodMs`.
    Filler(const QString& folder, int first, int periodMs = 1, int series = 1)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/history_filler",
                        {folder, QString::number(first), QString::number(periodMs), QString::number(series)});
    }
    ~Filler()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// The last value saved, or -1.
    int LastSaved()
    {
        m_output += m_process.readAllStandardOutput();
        const qsizetype end = m_output.lastIndexOf('\n');
        return end < 0 ? -1 : m_output.first(end).split('\n').back().toInt();
    }
    [[nodiscard]] bool WaitForValues(int count)
    {
        const int first = LastSaved();
        return WaitFor([&] { return LastSaved() >= first + count; }, 120'000);
    }
    /// Ends it as the system ends a program, and returns its exit status.
    int End()
    {
        m_process.terminate();
        EXPECT_TRUE(m_process.waitForFinished(120'000));
        m_errors = m_process.readAllStandardError();
        LastSaved();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    const QByteArray& Errors() const { return m_errors; }
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};

TEST_P(History, AKilledStationLosesAtMostTheLastSecondOfRows)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kSeries = 100;
    // A busy store, 25 rows of each series a commit, killed after the rows of the first half minute have
    // gone into their places, while others still wait for it.
    Filler writer(store.Folder().Path(), 0, 20, kSeries);
    std::vector<std::pair<Clock::time_point, int>> seen;
    ASSERT_TRUE(WaitFor(
        [&] {
            const int last = writer.LastSaved();
            if (seen.empty() || last > seen.back().second)
                seen.emplace_back(Clock::now(), last);
            return last >= 1700;
        },
        120'000));
    const Clock::time_point killed = Clock::now();
    writer.Kill();

    // Each value was saved before the test saw it.
    int saved = -1;
    for (const auto& [time, value] : seen) {
        if (time <= killed - 1s)
            saved = value;
    }
    ASSERT_GE(saved, 1000);
    if (!GetParam()) {
        EXPECT_EQ(store.Select("PRAGMA integrity_check"), QStringList{"ok"});
        EXPECT_NE(store.Select("SELECT COUNT(*) FROM recent_samples"), QStringList{"0"});
    }
    Reopen();
    for (const QString& name : {QString("count"), QString("count %1").arg(kSeries - 1)}) {
        const Values stored = Stored(name);
        ASSERT_GE(stored.size(), static_cast<size_t>(saved + 1)) << name.toStdString();
        EXPECT_EQ(Values(stored.begin(), stored.begin() + saved + 1), Sequence(0, saved + 1));
    }
}

TEST_P(History, RowsThatWaitWhenTheProgramEndsAreDeliveredAtItsNextStart)
{
    Reopen("QueueRows=2000\n");
    const QString waiting = store.Folder().Path("Project/Data/history-waiting.db");
    int last = 0;
    {
        Filler writer(store.Folder().Path(), 0);
        ASSERT_TRUE(WaitFor([&] { return Stored("count").size() > 200; }, 120'000));
        store.Interrupt();
        ASSERT_TRUE(writer.WaitForValues(3000));
        EXPECT_EQ(writer.End(), 2);
        EXPECT_TRUE(writer.Errors().contains("delivered at the next start")) << writer.Errors().constData();
        // It names the store and why it failed.
        const QByteArray failed =
            "History: the database can't be reached: " +
            (GetParam()
                 ? "the database plant on the server at " + store.Folder().Path("socket").toUtf8() + ": "
                 : "the file " + store.Folder().Path("Project/Data/history.db").toUtf8() +
                       ": database is locked");
        EXPECT_TRUE(writer.Errors().contains(failed)) << writer.Errors().constData();
        last = writer.LastSaved();
        ASSERT_TRUE(QFile::exists(waiting));
    }
    store.Resume();
    {
        Filler writer(store.Folder().Path(), last + 1);
        ASSERT_TRUE(WaitFor(
            [&] { return Stored("count").size() > 250 && Stored("count").back() > last + 50; }, 120'000));
        EXPECT_EQ(writer.End(), 0) << writer.Errors().constData();
    }
    EXPECT_FALSE(QFile::exists(waiting));

    // The oldest of those that waited were dropped, in one run, and the event of the outage counts them.
    const Values stored = Stored("count");
    Values missing;
    std::ranges::set_difference(Sequence(0, static_cast<int>(stored.back())), stored,
                                std::back_inserter(missing));
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing, Sequence(static_cast<int>(missing[0]), static_cast<int>(missing.size())));
    EXPECT_TRUE(std::ranges::is_sorted(stored) && std::ranges::adjacent_find(stored) == stored.end());
    EXPECT_TRUE(std::ranges::includes(stored, Sequence(last - 1999, 2000)));
    const QStringList events = store.Select("SELECT text FROM events WHERE type = 14");
    ASSERT_EQ(events.size(), 1) << events.join('\n').toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression("^The program ended while the history database was lost, since [-0-9: ]+\\. Rows "
                           "dropped: (\\d+), stamped from ([-0-9: ]+) to ([-0-9: ]+)\\. Cause: the .+$")
            .match(events[0]);
    ASSERT_TRUE(match.hasMatch()) << events[0].toStdString();
    EXPECT_EQ(match.captured(1).toULongLong(), missing.size());
    EXPECT_LE(match.captured(2), match.captured(3));
}

TEST_P(History, AnOlderStoreKeepsItsRowsForEveryStation)
{
    ASSERT_EQ(database.CloseDatabase(), 1);
    const QString key = GetParam() ? "VARBINARY(260)" : "TEXT";
    const QString options = GetParam() ? " ENGINE = InnoDB CHARACTER SET utf8mb4" : " WITHOUT ROWID";
    for (const QString table : {"counters", "devices", "series", "samples", "events"})
        store.Select("DROP TABLE " + table);
    // The tables as they were before stations were told apart.
    for (const QString table :
         {"counters (id INTEGER NOT NULL PRIMARY KEY, next_id BIGINT NOT NULL)",
          "devices (table_name <KEY> NOT NULL PRIMARY KEY, name TEXT NOT NULL, address INTEGER NOT NULL)",
          "series (id BIGINT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, table_name <KEY> NOT NULL,"
          " name <KEY> NOT NULL, UNIQUE (kind, table_name, name))",
          "samples (series BIGINT NOT NULL, stamp BIGINT NOT NULL, id INTEGER NOT NULL, ms INTEGER NOT NULL,"
          " value DOUBLE NOT NULL, data TEXT NOT NULL, PRIMARY KEY (series, stamp, id))",
          "events (stamp BIGINT NOT NULL, id BIGINT NOT NULL, ms INTEGER NOT NULL, type INTEGER NOT NULL,"
          " text TEXT NOT NULL, PRIMARY KEY (stamp, id))"})
        store.Select("CREATE TABLE " + QString(table).replace("<KEY>", key) + options);
    for (const char* row :
         {"counters VALUES (1, 100)", "series VALUES (1, 3, 'globalvar', 'level')",
          "samples VALUES (1, 1709078400, 1, 0, 5.5, '')", "devices VALUES ('device_pump', 'Old pump', 7)",
          "events VALUES (1709078400, 2, 0, 11, 'old event')"})
        store.Select(QString("INSERT INTO ") + row);

    Reopen("Station=north\n");
    SaveValues("level", {1});
    database.CreateDeviceTable(8, "pump", "North pump");
    EXPECT_EQ(database.SaveEvent({At(2), 11, "north event"}), 1);
    EXPECT_EQ(Stored("level"), (Values{5.5, 1}));
    Reopen("Station=south\n");
    EXPECT_EQ(Stored("level"), Values{5.5});
    Reopen("Station=north\n");
    EXPECT_EQ(Stored("level"), (Values{5.5, 1}));
    EXPECT_EQ(store.Select("SELECT station FROM devices ORDER BY station"), (QStringList{"", "north"}));
    EXPECT_EQ(store.Select("SELECT name FROM devices ORDER BY station"),
              (QStringList{"Old pump", "North pump"}));
    EXPECT_EQ(store.Select("SELECT station FROM events ORDER BY stamp"), (QStringList{"", "north"}));
    EXPECT_EQ(store.Select("SELECT text FROM events ORDER BY stamp"),
              (QStringList{"old event", "north event"}));
}

/// A fixed history as the program `history_fixtures` writes it, and what an earlier version wrote of it in
/// fixtures/: a store, a dump of a server and the rows that waited at the end of a run.
class FixedHistory : public History
{
protected:
    void SetUp() override
    {
        History::SetUp();
        ASSERT_EQ(database.CloseDatabase(), 1);
        store.WriteSettings("Station=fixture\n");
    }

    static QString Fixture(const QString& name) { return QStringLiteral(VEXO_HISTORY_FIXTURES "/") + name; }

    /// Puts a fixture, or another file, in the place of a file of the program folder.
    void Place(const QString& fixture, const QString& file) const
    {
        const QString path = store.Folder().Path(file);
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::copy(QFileInfo(fixture).isAbsolute() ? fixture : Fixture(fixture), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    /// Starts `history_fixtures`, which stops for good as it comes to remove the waiting file when
    /// `holdAtRemoval`, and may not write that file when `waitingIsReadOnly`.
    void Start(QProcess& program, const QStringList& arguments, bool holdAtRemoval = false,
               bool waitingIsReadOnly = false) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (holdAtRemoval)
            environment.insert("HISTORY_FIXTURES_HOLD_AT_REMOVAL", "1");
        if (waitingIsReadOnly)
            environment.insert("HISTORY_FIXTURES_WAITING_READ_ONLY", "1");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/history_fixtures",
                      QStringList{store.Folder().Path()} + arguments);
        ASSERT_TRUE(program.waitForStarted());
    }

    /// Runs `history_fixtures`, and returns what it printed.
    QStringList Run(const QString& command, const QStringList& more = {}) const
    {
        QProcess program;
        Start(program, QStringList{command} + more);
        EXPECT_TRUE(program.waitForFinished(120'000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
        return QString::fromUtf8(program.readAllStandardOutput()).split('\n');
    }

    /// Waits until the program has printed `line`.
    [[nodiscard]] static bool WaitForLine(QProcess& program, const QByteArray& line)
    {
        QByteArray printed;
        return WaitFor(
            [&] {
                printed += program.readAllStandardOutput();
                return printed.split('\n').contains(line);
            },
            120'000);
    }

    static void Kill(QProcess& program)
    {
        ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }

    /// Takes every table away, so that the next start makes them anew.
    void EmptyStore() const
    {
        if (!GetParam()) {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(store.Folder().Path("Project/Data/history.db") + suffix);
            return;
        }
        store.Select("DROP TABLE IF EXISTS counters, devices, series, samples, events");
    }

    static constexpr char kWaiting[] = "Project/Data/history-waiting.db";

    /// Compares line by line, which names the first that differs.
    /// Without `withIds`, the record ids of the rows are not compared: they follow the order in which ids
    /// were given out, which an event written first changes.
    void ExpectListing(QStringList listing, bool withIds = true) const
    {
        const std::optional<QString> text = ReadTextFile(Fixture("history-listing.txt"));
        ASSERT_TRUE(text);
        QStringList expected = text->split('\n');
        if (!withIds) {
            const QRegularExpression id("^((?:[^|]*\\|){4})[^|]*");
            listing.replaceInStrings(id, "\\1");
            expected.replaceInStrings(id, "\\1");
        }
        for (qsizetype line = 0; line < std::max(listing.size(), expected.size()); ++line)
            ASSERT_EQ(listing.value(line), expected.value(line)) << "line " << line + 1;
    }

    QStringList Events() const { return store.Select("SELECT text FROM events ORDER BY stamp, id"); }

    /// Saves a row of the block with three rows in the fixed history, and returns the texts of its rows.
    /// A scan hands the block `asBytes`.
    QStringList SaveBlock(const QString& data, int second, bool asBytes = false)
    {
        CDataUnit block = Row("REG,0,100,3", second, 1);
        block.table = database.GetDeviceTableName("PUMP01");
        if (asBytes)
            block.bytes = ConvertStringToData(data);
        else
            block.data = data;
        Save({block});
        QStringList texts;
        for (const CDataUnit& row : database.Query({block.table, block.name}).rows)
            texts.append(row.data);
        return texts;
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, FixedHistory, testing::Bool(),
                         [](const auto& test) { return test.param ? "MariaDB" : "SQLite"; });

TEST_P(FixedHistory, AStoreOfAnEarlierVersionIsReadAsItWasWritten)
{
    if (GetParam())
        store.Load(Fixture("history.sql"));
    else
        ASSERT_NO_FATAL_FAILURE(Place("history.db", "Project/Data/history.db"));
    ExpectListing(Run("list"));
    EXPECT_EQ(Events(), QStringList{"Pump A started"});

    // Its rows and new ones are read together.
    ASSERT_EQ(database.OpenDatabase(), 1);
    EXPECT_EQ(SaveBlock("0B 0C", 30), (QStringList{"0A FF 10", "00 01 02", "0B 0C"}));
    EXPECT_EQ(store.Select("SELECT HEX(bytes) FROM samples WHERE bytes IS NOT NULL"), QStringList{"0B0C"});
}

TEST_P(FixedHistory, WhatWaitedAtTheEndOfAnEarlierVersionIsDeliveredAsItWasWritten)
{
    ASSERT_NO_FATAL_FAILURE(Place("history-waiting.db", "Project/Data/history-waiting.db"));
    ExpectListing(Run("list"));
    EXPECT_FALSE(QFile::exists(store.Folder().Path("Project/Data/history-waiting.db")));
    const QStringList events = Events();
    ASSERT_EQ(events.size(), 2) << events.join('\n').toStdString();
    EXPECT_EQ(events[0], "Pump A started");
    EXPECT_TRUE(events[1].startsWith("The program ended while the history database was lost")) << events[1];
}

TEST_P(FixedHistory, WhatWaitsAtTheEndIsDeliveredAsItWasSaved)
{
    store.Folder().Write("vexodraft.ini", "[Database]\nType=MySQL\nSocket=missing\n");
    QProcess writer;
    ASSERT_NO_FATAL_FAILURE(Start(writer, {"write"}));
    ASSERT_TRUE(writer.waitForFinished(120'000));
    ASSERT_TRUE(QFile::exists(store.Folder().Path(kWaiting)));
    store.WriteSettings("Station=fixture\n");
    ExpectListing(Run("list"));
    EXPECT_FALSE(QFile::exists(store.Folder().Path(kWaiting)));
}

TEST_P(FixedHistory, AnEndAsTheDeliveredFileIsRemovedStoresEachRowAndEventOnce)
{
    for (const bool isAwayAtStart : {false, true}) {
        SCOPED_TRACE(isAwayAtStart ? "the store comes back during the run"
                                   : "the store is there at the start");
        EmptyStore();
        ASSERT_NO_FATAL_FAILURE(Place("history-waiting.db", kWaiting));
        if (isAwayAtStart)
            store.Interrupt();
        QProcess station;
        ASSERT_NO_FATAL_FAILURE(Start(station, {"deliver"}, true));
        if (isAwayAtStart) {
            ASSERT_TRUE(WaitForLine(station, "away"));
            store.Resume();
        }
        ASSERT_TRUE(WaitForLine(station, "removing")) << station.readAllStandardError().constData();
        ASSERT_NO_FATAL_FAILURE(Kill(station));

        ExpectListing(Run("list"), !isAwayAtStart);
        EXPECT_FALSE(QFile::exists(store.Folder().Path(kWaiting)));
        const QStringList events = Events();
        EXPECT_EQ(events.filter("Pump A started").size(), 1);
        EXPECT_EQ(events.filter("The program ended while the history database was lost").size(), 1);
        EXPECT_EQ(events.filter("The history database is back").size(), isAwayAtStart ? 1 : 0);
        EXPECT_EQ(events.size(), isAwayAtStart ? 3 : 2) << events.join('\n');
    }
}

TEST_P(FixedHistory, AWaitingFileThatMayNotBeWrittenIsStillDeliveredOnce)
{
    // In a folder that the program may write, a new file that notes the ids takes its place, so an end as
    // the delivered file is removed leaves them noted, and the next start writes the same rows over
    // themselves.
    ASSERT_NO_FATAL_FAILURE(Place("history-waiting.db", kWaiting));
    QProcess station;
    ASSERT_NO_FATAL_FAILURE(Start(station, {"deliver"}, true, true));
    ASSERT_TRUE(WaitForLine(station, "removing")) << station.readAllStandardError().constData();
    ASSERT_NO_FATAL_FAILURE(Kill(station));
    EXPECT_FALSE(station.readAllStandardError().contains("can't be noted"));

    ExpectListing(Run("list"));
    EXPECT_FALSE(QFile::exists(store.Folder().Path(kWaiting)));
    const QStringList events = Events();
    EXPECT_EQ(events.filter("Pump A started").size(), 1);
    EXPECT_EQ(events.size(), 2) << events.join('\n');
}

TEST_P(FixedHistory, AnEndAtAnyMomentOfADeliveryStoresEachRowAndEventOnce)
{
    constexpr int kRows = 100'000;
    constexpr int kEvents = kRows / 1000 + 1;  // and the one of the outage in which they waited
    const auto expectEachOnce = [&] {
        EXPECT_FALSE(QFile::exists(store.Folder().Path(kWaiting)));
        const QString counts = "SELECT CONCAT(COUNT(*), ' ', COUNT(DISTINCT %1)) FROM %2";
        const QString sqliteCounts = "SELECT COUNT(*) || ' ' || COUNT(DISTINCT %1) FROM %2";
        const QString query = GetParam() ? counts : sqliteCounts;
        EXPECT_EQ(store.Select(query.arg("value", "samples")), QStringList(QString("%1 %1").arg(kRows)));
        EXPECT_EQ(store.Select(query.arg("text", "events")), QStringList(QString("%1 %1").arg(kEvents)));
    };
    // What waits at the end of a run in an outage has no ids, with this build as with earlier ones.
    store.Folder().Write("vexodraft.ini", "[Database]\nType=MySQL\nSocket=missing\n");
    Run("fill", {QString::number(kRows)});
    const QString filled = store.Folder().Path("filled.db");
    ASSERT_TRUE(QFile::copy(store.Folder().Path(kWaiting), filled));
    store.WriteSettings("Station=fixture\n");

    // The ends are spread over the time that a delivery takes.
    QElapsedTimer delivery;
    delivery.start();
    Run("deliver");
    const auto span = std::chrono::milliseconds(delivery.elapsed());
    expectEachOnce();

    const auto endAndStartAgain = [&](const std::function<void()>& waitForTheMoment) {
        EmptyStore();
        ASSERT_NO_FATAL_FAILURE(Place(filled, kWaiting));
        QProcess station;
        ASSERT_NO_FATAL_FAILURE(Start(station, {"deliver"}));
        waitForTheMoment();
        kill(static_cast<pid_t>(station.processId()), SIGKILL);
        station.waitForFinished();
        Run("deliver");
        expectEachOnce();
    };
    constexpr int kEnds = 8;
    for (int end = 1; end <= kEnds; ++end) {
        SCOPED_TRACE(QString("ended at %1/%2 of a delivery").arg(end).arg(kEnds).toStdString());
        endAndStartAgain([&] { std::this_thread::sleep_for(span * end / kEnds); });
    }
    // The moments that matter most come just after the rows are committed, and a reader sees them.
    for (const auto late : {0ms, 2ms, 5ms, 10ms, 20ms}) {
        SCOPED_TRACE(QString("ended %1 ms after the rows were seen").arg(late.count()).toStdString());
        endAndStartAgain([&] {
            const QString anyRow = "SELECT COUNT(*) FROM (SELECT 1 FROM samples LIMIT 1) AS any_row";
            while (store.Select(anyRow) != QStringList{"1"})
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(late);
        });
    }
}

TEST_P(FixedHistory, EveryTextIsReadAsItWasSaved)
{
    EXPECT_EQ(Run("write"), QStringList{""});
    ExpectListing(Run("list"));
    // Only the texts that are a block's bytes, as saving them makes them, are kept as bytes.
    const QStringList bytes =
        store.Select("SELECT HEX(bytes) FROM samples WHERE bytes IS NOT NULL ORDER BY stamp");
    ASSERT_EQ(bytes.size(), 5);
    EXPECT_EQ(bytes.first(4), (QStringList{"0AFF10", "000102", "7F", "12"}));
    EXPECT_EQ(bytes[4].size(), 2 * 1365);
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM samples WHERE bytes IS NOT NULL AND data <> ''"),
              QStringList{"0"});
}

/// The fixed history in a file.
class FixedHistoryFile : public FixedHistory
{
};

INSTANTIATE_TEST_SUITE_P(Stores, FixedHistoryFile, testing::Values(false),
                         [](const auto&) { return "SQLite"; });

TEST_P(FixedHistoryFile, AStoreOfThisVersionHoldsWhatItWritesAndIsReadAsItWasWritten)
{
    // Series are numbered in no fixed order, so rows are told by their names.
    const QString rows =
        "SELECT s.kind || '|' || s.table_name || '|' || s.name || '|' || r.stamp || '|' || r.id"
        " || '|' || r.ms || '|' || r.value || '|' || r.data || '|' || QUOTE(r.bytes)"
        " FROM samples r JOIN series s ON s.id = r.series ORDER BY s.kind, s.table_name, s.name,"
        " r.stamp, r.id";
    EXPECT_EQ(Run("write"), QStringList{""});
    const QStringList written = store.Select(rows);
    ASSERT_EQ(written.size(), 25);
    ASSERT_NO_FATAL_FAILURE(Place("history-with-bytes.db", "Project/Data/history.db"));
    EXPECT_EQ(store.Select(rows), written);
    ExpectListing(Run("list"));
    EXPECT_EQ(Events(), QStringList{"Pump A started"});
}

class FixedHistoryOnServer : public FixedHistory
{
};

INSTANTIATE_TEST_SUITE_P(Stores, FixedHistoryOnServer, testing::Values(true),
                         [](const auto&) { return "MariaDB"; });

TEST_P(FixedHistoryOnServer, AnAccountThatMayNotAddTheColumnOfBytesKeepsTextsAndLogsTheGrantThatMendsIt)
{
    store.Load(Fixture("history.sql"));
    store.WriteSettings("Station=fixture\n", "older");
    ExpectListing(Run("list"));
    ASSERT_EQ(database.OpenDatabase(), 1) << NoticeTexts().join('\n');
    EXPECT_EQ(SaveBlock("0B 0C", 30), (QStringList{"0A FF 10", "00 01 02", "0B 0C"}));
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM samples WHERE data = '0B 0C'"), QStringList{"1"});
    // Connecting again within a start tells nothing new.
    store.Interrupt();
    store.Resume();
    EXPECT_EQ(SaveBlock("0D", 31, true).size(), 4);
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM samples WHERE data = '0D'"), QStringList{"1"});
    NoticeTexts();
    ASSERT_EQ(database.CloseDatabase(), 1);
    ASSERT_EQ(database.OpenDatabase(), 1);
    EXPECT_EQ(SaveBlock("0E", 32).size(), 5);

    // Each start, the listing's and the two of this program, tells it once in the event log and the operator.
    const QString logged = "SELECT text FROM events WHERE type = 14 ORDER BY stamp, id";
    const QStringList told = store.Select(logged);
    const QString grant = "GRANT ALTER ON `plant`.* TO 'older'@'localhost'";
    ASSERT_EQ(told.size(), 3) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("The history database keeps blocks as texts")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(": " + grant)) << told[0].toStdString();
    EXPECT_EQ(told, QStringList(3, told[0]));
    EXPECT_EQ(NoticeTexts(), told.sliced(1));

    // The statement that it names lets the account add the column, and blocks are kept as bytes.
    store.Select(grant);
    ASSERT_EQ(database.CloseDatabase(), 1);
    ASSERT_EQ(database.OpenDatabase(), 1);
    EXPECT_EQ(SaveBlock("0F", 33, true).size(), 6);
    EXPECT_EQ(store.Select("SELECT HEX(bytes) FROM samples WHERE bytes IS NOT NULL"), QStringList{"0F"});
    EXPECT_EQ(store.Select(logged), told);
}

TEST_P(FixedHistoryOnServer, AnEndInTheOutageAfterACommitWhoseAnswerWasLostStoresEachRowAndEventOnce)
{
    ASSERT_NO_FATAL_FAILURE(Place("history-waiting.db", kWaiting));
    const AnswerCutter cutter(store, "cutter", "REPLACE INTO samples");
    store.WriteSettings("Station=fixture\n", "station", "cutter");
    QProcess station;
    ASSERT_NO_FATAL_FAILURE(Start(station, {"deliver"}));
    ASSERT_TRUE(WaitFor([&] { return cutter.HasCut(); }, 120'000));
    EXPECT_EQ(store.Select("SELECT COUNT(*) FROM samples"), QStringList{"25"}) << "the commit went through";
    ASSERT_NO_FATAL_FAILURE(Kill(station));

    store.WriteSettings("Station=fixture\n");
    ExpectListing(Run("list"));
    const QStringList events = Events();
    ASSERT_EQ(events.size(), 2) << events.join('\n');
    EXPECT_EQ(events[0], "Pump A started");
}

/// Stations that share a server.
class HistoryServer : public History
{
};

INSTANTIATE_TEST_SUITE_P(Stores, HistoryServer, testing::Values(true), [](const auto&) { return "MariaDB"; });

TEST_P(HistoryServer, StationsKeepTheirRowsApart)
{
    using enum DataUnitKind;
    for (const auto& [station, value] : {std::pair("north", 1), std::pair("south", 2)}) {
        Reopen(QByteArray("Station=") + station + '\n');
        database.CreateDeviceTable(value, "pump", station + QString(" pump"));
        Save({Row("flow", 3600, value, Day), Row("flow", 0, value, Month)});
        EXPECT_EQ(database.SaveEvent({At(value), 11, station}), 1);
        EXPECT_EQ(ValuesOf(database.GetDayData("flow", 2024, 2, 28)), Values{double(value)}) << station;
    }
    EXPECT_EQ(ValuesOf(database.GetMonthData("flow", 2024, 2)), Values{2});
    Reopen("Station=north\n");
    EXPECT_EQ(ValuesOf(database.GetDayData("flow", 2024, 2, 28)), Values{1});
    EXPECT_EQ(store.Select("SELECT CONCAT(station, ':', name, ':', address) FROM devices ORDER BY station"),
              (QStringList{"north:north pump:1", "south:south pump:2"}));
    EXPECT_EQ(store.Select("SELECT CONCAT(station, ':', text) FROM events WHERE type = 11 ORDER BY stamp"),
              (QStringList{"north:north", "south:south"}));

    // Meanwhile another station, a program of its own, writes a series of the same name.
    const ScratchProgramFolder south;
    SetProgramFolder(store.Folder().Path());
    south.Write("vexodraft.ini",
                "[Database]\nType=MariaDB\nName=plant\nUser=station\nStation=south\nSocket=" +
                    store.Folder().Path("socket").toUtf8() +
                    "\nPasswordFile=" + store.Folder().Path("password").toUtf8() + '\n');
    Filler writer(south.Path(), 0);
    int ownRows = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            SaveValues("count", Sequence(10'000 + ownRows++, 1));
            return database.Query({kGlobalTableName + QString("@south"), "count"}).rows.size() > 500;
        },
        120'000));
    EXPECT_EQ(writer.End(), 0) << writer.Errors().constData();

    EXPECT_EQ(Stored("count"), Sequence(10'000, ownRows));
    const Values theirs = ValuesOf(database.Query({kGlobalTableName + QString("@south"), "count"}));
    EXPECT_EQ(theirs, Sequence(0, static_cast<int>(theirs.size())));
    EXPECT_EQ(theirs.size(), static_cast<size_t>(writer.LastSaved() + 1));
}

TEST(HistorySettings, AStoreThatCannotBeUsedIsNamedAndNotReplaced)
{
    const struct {
        const char* settings;
        const char* reason;
    } cases[] = {
        {"Type=Maria", "none of SQLite, MySQL and MariaDB"},
        {"Type=MySQL\nPasswordFile=missing", "password file"},
        {"Type=MySQL\nSocket=missing", "missing"},
    };
    for (const auto& c : cases) {
        const ScratchProgramFolder folder;
        folder.Write("vexodraft.ini", QByteArray("[Database]\n") + c.settings);
        CDatabaseDLL database;
        EXPECT_EQ(database.OpenDatabase(), 0);
        const std::vector<CSaveEvent> notices = database.TakeNotices();
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_TRUE(notices[0].text.contains(c.reason)) << notices[0].text;
        EXPECT_EQ(database.SaveEvent({}), 1);
        EXPECT_EQ(database.CloseDatabase(), 0);
        EXPECT_FALSE(QFile::exists(folder.Path("Project/Data/history.db")));
        EXPECT_TRUE(QFile::exists(folder.Path("Project/Data/history-waiting.db")));
    }
}

TEST(HistoryBinding, AMissingLibraryIsReportedOnceAndStoresNothing)
{
    const ScriptedPrompter prompter;
    CDatabaseDLL database("/nonexistent/libDatabase.so");
    EXPECT_EQ(database.OpenDatabase(), 0);
    EXPECT_EQ(database.SaveEvent({}), 0);
    EXPECT_EQ(database.GetDeviceTableName("id"), "");
    EXPECT_TRUE(database.Query({kGlobalTableName, "level"}).rows.empty());
    EXPECT_EQ(prompter.Texts(), QStringList{"can't load Database.DLL!"});
}

}  // namespace
}  // namespace vexo
