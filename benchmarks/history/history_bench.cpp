// Rows a second through the history library against SQLite's own interface, and the cost of one page as the
// store grows.

#include "benchmarks/support/measure.h"
#include "core/device/history_query.h"
#include "core/engine/database_dll.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <vector>

#include <sqlite3.h>

namespace vexo {
namespace {

constexpr int kBlocks = 100;
constexpr int kRowsPerCommit = 20'000;
constexpr int kRounds = 31;
constexpr char kTable[] = "device_0123456789ABCDEF0123456789ABCDEF";
constexpr char kData[] = "00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF";
constexpr int64_t kFirstStamp = 1'700'000'000;

void Require(bool condition, const char* what)
{
    if (!condition)
        qFatal("history benchmark: %s failed", what);
}

QString BlockName(int block)
{
    return QString("REG,0,%1,8").arg(block * 8);
}

SYSTEMTIME TimeOf(int64_t second)
{
    return FromWallSeconds(std::chrono::local_seconds(std::chrono::seconds(kFirstStamp + second)));
}

/// The library on an empty store in which `blocks` blocks each save one row a second.
class LibraryStore
{
public:
    LibraryStore(const QString& library, int blocks)
        : m_database(library)
        , m_scan(static_cast<size_t>(blocks))
    {
        SetProgramFolder(m_folder.path());
        Require(m_database.OpenDatabase() == 1, "opening");
        for (int block = 0; block < blocks; ++block) {
            m_scan[block].table = kTable;
            m_scan[block].name = BlockName(block);
            // As a scan hands them: a block's bytes as they came, without their text.
            m_scan[block].bytes = QByteArray::fromHex(kData);
        }
    }

    QString File() const { return m_folder.filePath("Project/Data/history.db"); }
    void Close() { m_database.CloseDatabase(); }

    /// Saves one commit's worth of rows and waits until they are on disk.
    void SaveRound()
    {
        for (size_t saved = 0; saved < kRowsPerCommit; saved += m_scan.size()) {
            const SYSTEMTIME now = TimeOf(m_seconds++);
            for (CDataUnit& row : m_scan)
                row.time = now;
            m_database.SaveDeviceData(m_scan);
        }
        Require(m_database.OpenDatabase() == 1 && m_database.TakeNotices().empty(), "saving");
    }

    double MeasurePageMs()
    {
        // A page takes about a millisecond and a half, so a median of fewer would lie within a few tenths of
        // a second, which a burst of others' work on the machine can fill.
        constexpr int kRuns = 1001;
        std::array<CDataUnit, kHistoryPageRows> page;
        int run = 0;
        return MeasureMedianMs(kRuns, [&] {
            const int64_t second = (m_seconds - kHistoryPageRows) * run / kRuns;
            const QString name = BlockName(run++ % static_cast<int>(m_scan.size()));
            const int count =
                m_database.GetDeviceData(kTable, name, HistoryBound::At(TimeOf(second)), {}, page);
            Require(count == kHistoryPageRows, "reading");
        });
    }

private:
    QTemporaryDir m_folder;
    CDatabaseDLL m_database;
    std::vector<CDataUnit> m_scan;
    int64_t m_seconds = 0;
};

/// Bare SQLite's best here: of statements from 16 rows to 4,000, near the most that its parameters allow,
/// those of 256 to 1,024 rows wrote the fastest, alike within the noise; those of 64 a few per cent slower.
constexpr int kReferenceRowsPerStatement = 512;

/// The same rows, commits and durability through SQLite as a skilled user would write them: the rows of each
/// commit grouped by series, in the order of the table's key, through one prepared insert of many rows that
/// is bound again for each run of them, and one of the rows left over. The connection has the library's
/// settings, and a block's bytes are stored as the library stores them.
class BareStore
{
public:
    explicit BareStore(const QString& file)
    {
        // As the library's connection, which Qt opens without SQLite's locks, since one thread uses it.
        Require(sqlite3_open_v2(file.toUtf8().constData(), &m_database,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK,
                "opening the bare store");
        Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -32768;"
            " PRAGMA temp_store = MEMORY; PRAGMA wal_autocheckpoint = 131072; PRAGMA secure_delete = FAST");
        m_many = Prepare(kReferenceRowsPerStatement);
        m_rest = Prepare(kRowsPerCommit % kReferenceRowsPerStatement);
    }
    ~BareStore()
    {
        sqlite3_finalize(m_many);
        sqlite3_finalize(m_rest);
        sqlite3_close(m_database);
    }
    Q_DISABLE_COPY_MOVE(BareStore)

    void SaveRound()
    {
        constexpr int kSeconds = kRowsPerCommit / kBlocks;
        Execute("BEGIN");
        sqlite3_stmt* statement = m_many;
        int parameter = 0;
        for (int block = 0, row = 0; block < kBlocks; ++block) {
            for (int second = 0; second < kSeconds; ++second, ++row) {
                if (parameter == 0 && kRowsPerCommit - row < kReferenceRowsPerStatement)
                    statement = m_rest;
                sqlite3_bind_int(statement, ++parameter, block);
                sqlite3_bind_int64(statement, ++parameter, kFirstStamp + m_seconds + second);
                sqlite3_bind_int(statement, ++parameter, m_rows + row);
                sqlite3_bind_int(statement, ++parameter, 0);
                sqlite3_bind_double(statement, ++parameter, 0);
                sqlite3_bind_text(statement, ++parameter, "", 0, SQLITE_STATIC);
                sqlite3_bind_blob(statement, ++parameter, m_bytes.constData(),
                                  static_cast<int>(m_bytes.size()), SQLITE_STATIC);
                if (parameter == sqlite3_bind_parameter_count(statement)) {
                    Require(sqlite3_step(statement) == SQLITE_DONE, "a bare insert");
                    sqlite3_reset(statement);
                    parameter = 0;
                }
            }
        }
        Execute("COMMIT");
        m_rows += kRowsPerCommit;
        m_seconds += kSeconds;
    }

private:
    static constexpr int kColumns = 7;

    void Execute(const char* sql)
    {
        Require(sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
    }

    /// An insert of so many rows, or none for none.
    sqlite3_stmt* Prepare(int rows)
    {
        if (rows == 0)
            return nullptr;
        const QByteArray row = "(?" + QByteArray(",?").repeated(kColumns - 1) + ')';
        const QByteArray sql = "INSERT INTO samples (series, stamp, id, ms, value, data, bytes) VALUES " +
                               (row + ',').repeated(rows).chopped(1);
        sqlite3_stmt* statement = nullptr;
        Require(sqlite3_prepare_v3(m_database, sql.constData(), static_cast<int>(sql.size()),
                                   SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK,
                "preparing a bare insert");
        return statement;
    }

    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_many = nullptr;
    sqlite3_stmt* m_rest = nullptr;
    const QByteArray m_bytes = QByteArray::fromHex(kData);
    int m_rows = 0;
    int64_t m_seconds = 0;
};

/// Runs work on a thread of its own and waits for it, as the library's writer runs on one: on a busy machine
/// a thread that has just been woken runs slower than the one that waited, and both sides should pay that
/// alike.
class WorkerThread
{
public:
    WorkerThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~WorkerThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(WorkerThread)

    void Run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

void MeasureWriting(const QString& library)
{
    LibraryStore schema(library, kBlocks);
    schema.Close();
    BareStore bare(schema.File());
    LibraryStore store(library, kBlocks);
    WorkerThread bareWriter;

    // In turns, so that a busy machine slows both alike, each side first in every other round, after a round
    // of each that is not counted. A commit waits for the disk, whose time on a virtual machine moves by a
    // third from one commit to the next, so the ratio is the median of the rounds' own.
    const auto bareRound = [&] { return MeasureMs([&] { bareWriter.Run([&] { bare.SaveRound(); }); }); };
    const auto libraryRound = [&] { return MeasureMs([&] { store.SaveRound(); }); };
    bareRound();
    libraryRound();
    std::vector<double> bareMs;
    std::vector<double> libraryMs;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) {
            bareMs.push_back(bareRound());
            libraryMs.push_back(libraryRound());
        } else {
            libraryMs.push_back(libraryRound());
            bareMs.push_back(bareRound());
        }
        ratios.push_back(bareMs.back() / libraryMs.back());
    }
    Report("history_rows_per_s", kRowsPerCommit * 1000 / Percentile(libraryMs, 0.5));
    Report("sqlite_rows_per_s", kRowsPerCommit * 1000 / Percentile(bareMs, 0.5));
    Report("history_vs_sqlite", Percentile(ratios, 0.5));
    Report("history_reference_rows_a_statement", kReferenceRowsPerStatement);
}

double MeasurePageOutOf(const QString& library, int rows)
{
    LibraryStore store(library, 10);
    for (int saved = 0; saved < rows; saved += kRowsPerCommit)
        store.SaveRound();
    return store.MeasurePageMs();
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    using namespace vexo;
    const QCoreApplication application(argc, argv);
    const QString library = SharedLibrary::PathOf(ProgramPath("../bin"), "Database");

    MeasureWriting(library);
    const double smallMs = MeasurePageOutOf(library, 20'000);
    const double largeMs = MeasurePageOutOf(library, 2'000'000);
    Report("query_page_ms", largeMs);
    Report("query_growth", largeMs / smallMs);
}
