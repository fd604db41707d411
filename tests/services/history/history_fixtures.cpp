// history_fixtures FOLDER write|list|fill COUNT|deliver, for the program in FOLDER.
// "write" saves a small history through the library: values of global variables, blocks with all kinds of
// data texts, some of them handed as bytes, status rows, day and month rows and an event. The files in
// fixtures/ are what it wrote there:
//   history.db             with the default settings and Station=fixture;
//   history-waiting.db     with Type=MySQL and Socket=missing, so that everything waited at the end;
//   history.sql            on a MariaDB server, as `mariadb-dump --skip-comments --skip-dump-date
//   --hex-blob`; history-with-bytes.db  as history.db, by a later version, which keeps the bytes of blocks as
//   bytes.
// "list" prints every field of every row that the library's queries give for that history, one row a line;
// fixtures/history-listing.txt is what it printed for each of the four.
// "fill" saves the values 0 to COUNT - 1 of the global variable "count", ten a second, and an event "event N"
// after each thousand, as "write" does. "deliver" opens the history until it can be reached, which delivers
// what waited at the last end, and closes it.
// With HISTORY_FIXTURES_HOLD_AT_REMOVAL in the environment, the program prints "removing" and stops for good
// when it comes to remove the file history-waiting.db, so that a test can end it there. With
// HISTORY_FIXTURES_WAITING_READ_ONLY, that file opens for reading alone, as one that the program may not
// write does in a folder that it may.

#include "core/device/byte_text.h"
#include "core/engine/database_dll.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsWaitingFile(const char* path)
{
    constexpr char kName[] = "/history-waiting.db";
    const size_t length = std::strlen(path);
    return length >= sizeof(kName) - 1 && std::strcmp(path + length - (sizeof(kName) - 1), kName) == 0;
}

using Open = int (*)(const char*, int, ...);

int OpenAsAllowed(Open next, const char* path, int flags, va_list rest)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    if (std::getenv("HISTORY_FIXTURES_WAITING_READ_ONLY") && IsWaitingFile(path) &&
        (flags & O_ACCMODE) != O_RDONLY) {
        errno = EACCES;
        return -1;
    }
    return next(path, flags, mode);
}

}  // namespace

// Every opening and removal of the program goes through here, those of Qt and of SQLite alike.
extern "C" int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    va_list rest;
    va_start(rest, flags);
    const int opened = OpenAsAllowed(next, path, flags, rest);
    va_end(rest);
    return opened;
}

// The same function under its name for large files, as the C library has it.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

extern "C" int unlink(const char* path)
{
    if (std::getenv("HISTORY_FIXTURES_HOLD_AT_REMOVAL") && IsWaitingFile(path)) {
        constexpr char kSaid[] = "removing\n";
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, kSaid, sizeof(kSaid) - 1);
        for (;;)
            pause();
    }
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    return next(path);
}

namespace vexo {
namespace {

constexpr char kDevice[] = "PUMP01";

/// So many seconds after the start of 28 February of a leap year.
SYSTEMTIME At(int seconds, int milliseconds = 0)
{
    SYSTEMTIME time = SYSTEMTIME::From(QDateTime(QDate(2024, 2, 28), QTime(0, 0), Qt::UTC).addSecs(seconds));
    time.milliseconds = static_cast<uint16_t>(milliseconds);
    return time;
}

QString Canonical(int bytes)
{
    QStringList texts;
    for (int i = 0; i < bytes; ++i)
        texts.append(QString("%1").arg(i * 37 % 256, 2, 16, QChar('0')).toUpper());
    return texts.join(' ');
}

/// The data texts of the blocks: those that the engine makes, and others that a store must keep as they are.
const std::vector<std::pair<QString, QString>>& Blocks()
{
    static const std::vector<std::pair<QString, QString>> blocks{
        {"REG,0,100,3", "0A FF 10"},
        {"REG,0,100,3", "00 01 02"},
        {"AI,1,0,1", "7F"},
        {"COMMSTATUS", "1"},
        {"COMMSTATUS", "0"},
        {"COMMSTATUS", "12"},
        {"Q,0,0,4", ""},
        {"odd", "0a ff"},
        {"odd", "0A  FF"},
        {"odd", " 0A"},
        {"odd", "0A FF "},
        {"odd", "0AFF"},
        {"odd", "GG 0A"},
        {"odd", "温度 0A"},
        {"just fits", Canonical(1365)},
        {"cut", Canonical(1366)},
    };
    return blocks;
}

/// A scan hands the bytes of a reply as they came, and a status row their text. The blocks of bytes come as
/// bytes, both of them at the column's bound among them, and one as its text, so that the files hold what
/// each makes.
bool IsHandedAsBytes(const QString& name, const QString& data)
{
    return QStringList{"REG,0,100,3", "AI,1,0,1", "just fits", "cut"}.contains(name) && data != "00 01 02";
}

QStringList GlobalNames()
{
    return {"level", "pump on"};
}

int Write(CDatabaseDLL& database)
{
    database.OpenDatabase();
    const QString table = database.CreateDeviceTable(258, kDevice, "Pump A");
    std::vector<CDataUnit> rows;
    for (int second = 0; second < 3; ++second) {
        for (const QString& name : GlobalNames()) {
            CDataUnit& row = rows.emplace_back();
            row.table = kGlobalTableName;
            row.name = name;
            row.time = At(second, 250 * second);
            row.value = name == "level" ? 1.5 + second / 3.0 : second % 2;
        }
    }
    for (int second = 10; const auto& [name, data] : Blocks()) {
        CDataUnit& row = rows.emplace_back();
        row.table = table;
        row.name = name;
        if (IsHandedAsBytes(name, data))
            row.bytes = ConvertStringToData(data);
        else
            row.data = data;
        row.value = second;
        row.time = At(second++, 125);
    }
    for (const auto& [kind, second, value] :
         {std::tuple(DataUnitKind::Day, 3600, 4.25), std::tuple(DataUnitKind::Day, 7200, -1.0),
          std::tuple(DataUnitKind::Month, 0, 2.5)}) {
        CDataUnit& row = rows.emplace_back();
        row.kind = kind;
        row.name = "level";
        row.time = At(second);
        row.value = value;
        row.address = 258;
        row.device = kDevice;
    }
    database.SaveDeviceData(rows);
    database.SaveEvent({At(20, 500), 11, "Pump A started"});
    return database.CloseDatabase() == 1 ? 0 : 2;
}

/// The rows do not fit one commit, so a delivery is several.
int Fill(CDatabaseDLL& database, int count)
{
    database.OpenDatabase();
    std::vector<CDataUnit> rows;
    for (int value = 0; value < count; ++value) {
        CDataUnit& row = rows.emplace_back();
        row.table = kGlobalTableName;
        row.name = "count";
        row.time = At(value / 10, value % 10 * 100);
        row.value = value;
        if (value % 1000 == 999) {
            const CSaveEvent event{row.time, 11, QString("event %1").arg(value / 1000)};
            database.SaveDeviceData(std::exchange(rows, {}));
            database.SaveEvent(event);
        }
    }
    database.SaveDeviceData(rows);
    database.CloseDatabase();
    return 0;
}

int Deliver(CDatabaseDLL& database)
{
    if (database.OpenDatabase() != 1) {
        std::puts("away");
        std::fflush(stdout);
        while (database.OpenDatabase() != 1)
            QThread::msleep(100);
    }
    return database.CloseDatabase() == 1 ? 0 : 2;
}

QString Line(const CDataUnit& row)
{
    const SYSTEMTIME& t = row.time;
    return QString("%1|%2|%3|%4-%5-%6 %7:%8:%9.%10|%11|%12|%13|%14|%15")
        .arg(static_cast<int>(row.kind))
        .arg(row.table, row.name)
        .arg(t.year)
        .arg(t.month)
        .arg(t.day)
        .arg(t.hour)
        .arg(t.minute)
        .arg(t.second)
        .arg(t.milliseconds)
        .arg(row.id)
        .arg(row.value, 0, 'g', 17)
        .arg(row.address)
        .arg(row.device, row.data);
}

int List(CDatabaseDLL& database)
{
    if (database.OpenDatabase() != 1)
        return 1;
    QStringList lines;
    const auto add = [&](const QString& what, const HistoryResult& result) {
        lines.append(QString("%1: %2 rows%3")
                         .arg(what)
                         .arg(result.rows.size())
                         .arg(result.complete ? "" : ", failed"));
        for (const CDataUnit& row : result.rows)
            lines.append(Line(row));
    };
    for (const QString& name : GlobalNames())
        add(name, database.Query({kGlobalTableName, name}));
    const QString table = database.GetDeviceTableName(kDevice);
    QStringList names;
    for (const auto& block : Blocks()) {
        if (!names.contains(block.first))
            names.append(block.first);
    }
    for (const QString& name : names)
        add(name, database.Query({table, name}));
    add("day", database.GetDayData("level", 2024, 2, 28));
    add("month", database.GetMonthData("level", 2024, 2));
    lines.append(QString("counted: %1 %2")
                     .arg(database.GetFileNameData(kGlobalTableName))
                     .arg(database.GetFileNameData(table)));
    std::fputs(qUtf8Printable(lines.join('\n') + '\n'), stdout);
    return database.CloseDatabase() == 1 ? 0 : 2;
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    vexo::SetProgramFolder(arguments.value(1));
    vexo::CDatabaseDLL database;
    if (arguments.value(2) == "write")
        return vexo::Write(database);
    if (arguments.value(2) == "list")
        return vexo::List(database);
    if (arguments.value(2) == "fill")
        return vexo::Fill(database, arguments.value(3).toInt());
    if (arguments.value(2) == "deliver")
        return vexo::Deliver(database);
    std::fputs("usage: history_fixtures FOLDER write|list|fill COUNT|deliver\n", stderr);
    return 2;
}
