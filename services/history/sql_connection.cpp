#include "services/history/sql_connection.h"

#include "core/platform/files.h"
#include "services/history/store_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace vexo {
namespace {

constexpr char kServerTimeouts[] =
    "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=10;MYSQL_OPT_WRITE_TIMEOUT=10";

[[noreturn]] void Fail(const QSqlError& error)
{
    throw StoreError(error.databaseText().isEmpty() ? error.text() : error.databaseText(),
                     error.nativeErrorCode());
}

QString ReadPassword(const QString& file)
{
    if (file.isEmpty())
        return {};
    QString error;
    const std::optional<QString> text = ReadTextFile(file, &error);
    if (!text)
        throw StoreError("The password file can't be read: " + error);
    return text->section('\n', 0, 0).remove('\r');
}

void RunPrepared(QSqlQuery& query, const QVariantList& values,
                 const std::function<void(const QSqlQuery&)>& onRow)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        Fail(query.lastError());
    while (onRow && query.next())
        onRow(query);
    if (query.lastError().isValid())
        Fail(query.lastError());
    query.finish();
}

/// `item`, `count` times, with commas between.
QString Repeat(const QString& item, qsizetype count)
{
    return (item + ',').repeated(count).chopped(1);
}

/// An insert of so many rows of so many columns, all of them placeholders; `head` runs up to the word VALUES.
QString InsertOf(const QString& head, int columns, qsizetype rows)
{
    return head + " VALUES " + Repeat('(' + Repeat("?", columns) + ')', rows);
}

using OpenFunction = int (*)(const char*, int, int);

/// How SQLite's own file layer opens a file, before `ReadOnlyWhatIsAsked` took its place. Any thread that
/// opens an SQLite file may read it, also one that never passed through `ReadOnlyWhatIsAsked`.
std::atomic<OpenFunction> g_openFile = nullptr;

int OpenWithoutReadAhead(const char* path, int flags, int mode)
{
    const int descriptor = g_openFile.load(std::memory_order_acquire)(path, flags, mode);
    if (descriptor >= 0)
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_RANDOM);
    return descriptor;
}

/// SQLite reads a page of a store where it lies, one at a time. After a miss the system would also read the
/// pages that follow, up to megabytes on some disks, and keep them in the cache as one piece that spans many
/// of SQLite's pages; when SQLite then changes one page of such a piece, the whole piece counts as written.
/// So every file that SQLite opens in this program is opened for reading what is asked and no more. SQLite's
/// table of how it opens files has no lock: it is changed once, before the library opens its first file.
void ReadOnlyWhatIsAsked()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* files = sqlite3_vfs_find("unix");
        if (!files || files->iVersion < 3 || !files->xGetSystemCall || !files->xSetSystemCall)
            return;
        const auto openFile = reinterpret_cast<OpenFunction>(files->xGetSystemCall(files, "open"));
        if (!openFile)
            return;
        g_openFile.store(openFile, std::memory_order_release);
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutReadAhead));
    });
}

}  // namespace

StoreError::StoreError(const QString& reason, QString code)
    : std::runtime_error(reason.toStdString())
    , m_code(std::move(code))
{}

SqlConnection::Registration::Registration()
{
    static std::atomic<uint64_t> count;
    name = "history-" + QString::number(++count);
}

SqlConnection::Registration::~Registration()
{
    QSqlDatabase::removeDatabase(name);
}

ServerClientHold::ServerClientHold(const StoreSettings& settings)
{
    if (settings.type != StoreSettings::Type::MySql)
        return;
    m_registration.emplace();
    QSqlDatabase::addDatabase("QMYSQL", m_registration->name);  // never opened
}

SqlConnection::SqlConnection(const StoreSettings& settings)
{
    if (settings.type == StoreSettings::Type::Unknown)
        throw StoreError("The Type in [Database] is none of SQLite, MySQL and MariaDB");
    if (settings.type == StoreSettings::Type::Sqlite)
        OpenFile(settings.file);
    else
        OpenServer(settings);
}

void SqlConnection::OpenFile(const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    ReadOnlyWhatIsAsked();
    m_database = QSqlDatabase::addDatabase("QSQLITE", m_registration.name);
    m_database.setDatabaseName(file);
    Open();
    // Readers never hold the writer up, and a commit survives a power cut.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    Execute("PRAGMA cache_size = -32768");
    // The history copies its log into the file itself, every few moves of the rows that waited (see
    // `HistoryStore::Write`); this only bounds a log that grows otherwise, to 512 MB.
    Execute("PRAGMA wal_autocheckpoint = 131072");
    // Freed pages hold copies of rows that are kept anyway, so they are not overwritten with zeros, which
    // would write each of them once more.
    Execute("PRAGMA secure_delete = FAST");
    // A statement of many rows keeps a copy of each page that it changes until it ends: in memory, about a
    // megabyte at most, it needs no file in a temporary folder that might be full or missing.
    Execute("PRAGMA temp_store = MEMORY");
    m_file = file;
    m_fileId = IdOf(file);
    if (!m_fileId)
        throw StoreError("The history file can't be found after opening it: " + file);
    const QVariant handle = m_database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_native = *static_cast<sqlite3* const*>(handle.constData());
}

void SqlConnection::OpenServer(const StoreSettings& settings)
{
    m_database = QSqlDatabase::addDatabase("QMYSQL", m_registration.name);
    m_database.setHostName(settings.host);
    m_database.setPort(settings.port);
    m_database.setDatabaseName(settings.database);
    m_database.setUserName(settings.user);
    m_database.setPassword(ReadPassword(settings.passwordFile));
    const QString socket = settings.socket.isEmpty() ? QString() : QString(";UNIX_SOCKET=" + settings.socket);
    m_database.setConnectOptions(kServerTimeouts + socket);
    Open();
}

void SqlConnection::Open()
{
    if (!m_database.open())
        Fail(m_database.lastError());
}

std::optional<SqlConnection::FileId> SqlConnection::IdOf(const QString& file)
{
    struct stat status {
    };
    if (stat(QFile::encodeName(file).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

bool SqlConnection::IsOnItsFile() const
{
    return m_file.isEmpty() || IdOf(m_file) == m_fileId;
}

void SqlConnection::Execute(const QString& sql)
{
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        Fail(query.lastError());
}

void SqlConnection::Run(const QString& sql, const QVariantList& values,
                        const std::function<void(const QSqlQuery&)>& onRow)
{
    RunPrepared(Prepared(sql), values, onRow);
}

void SqlConnection::RunOnce(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_database);
    Prepare(query, sql);
    RunPrepared(query, values, {});
}

QVariant SqlConnection::Scalar(const QString& sql, const QVariantList& values)
{
    QVariant result;
    Run(sql, values, [&](const QSqlQuery& row) { result = row.value(0); });
    return result;
}

void SqlConnection::InTransaction(const std::function<void()>& work)
{
    Execute("BEGIN");
    work();
    Execute("COMMIT");
}

sqlite3_stmt* SqlConnection::NativeStatement(const QString& sql)
{
    if (!m_native)
        return nullptr;
    auto& statement = m_nativeStatements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(m_native, text.constData(), static_cast<int>(text.size()),
                               SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK)
            throw StoreError(QString::fromUtf8(sqlite3_errmsg(m_native)));
        statement.reset(prepared);
    }
    return statement.get();
}

void SqlConnection::Step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (result != SQLITE_DONE)
        throw StoreError(QString::fromUtf8(sqlite3_errmsg(m_native)));
}

void SqlConnection::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

QSqlQuery& SqlConnection::Prepared(const QString& sql)
{
    const auto [entry, isNew] = m_statements.try_emplace(sql, m_database);
    if (isNew)
        Prepare(entry->second, sql);
    return entry->second;
}

void SqlConnection::Prepare(QSqlQuery& query, const QString& sql)
{
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Fail(query.lastError());
}

RowWriter::RowWriter(SqlConnection& connection, const QString& head, int columns, size_t rowsToCome)
    : m_connection(connection)
    , m_head(head)
    , m_columns(columns)
    , m_isNative(connection.NativeStatement(InsertOf(head, columns, 1)) != nullptr)
{
    if (!m_isNative)
        return;
    m_kept.resize(static_cast<size_t>(columns) * kRowsPerFileStatement);
    m_rowsToBind = rowsToCome / kRowsPerFileStatement * kRowsPerFileStatement;
    if (m_rowsToBind > 0)
        m_full = NativeOf(kFileStatements - 1);
}

char* RowWriter::Room::Take(qsizetype size)
{
    if (m_blocks.empty() || m_used + size > kBlockBytes) {
        // A value larger than a block gets one of its own.
        m_blocks.push_back(std::make_unique<char[]>(static_cast<size_t>(std::max(size, kBlockBytes))));
        m_used = 0;
    }
    char* const place = m_blocks.back().get() + m_used;
    m_used += size;
    return place;
}

void RowWriter::Room::GiveBack(qsizetype size)
{
    m_used -= size;
}

void RowWriter::Room::Clear()
{
    if (m_blocks.empty())
        return;
    m_blocks.resize(1);
    m_used = 0;
}

std::pair<const char*, int> RowWriter::ToUtf8(const QString& value)
{
    if (value.isEmpty())
        return {"", 0};
    // Converted here, SQLite would convert them into a buffer of its own each time.
    const qsizetype room = m_toUtf8.requiredSpace(value.size());
    char* const start = m_room.Take(room);
    const char* const end = m_toUtf8.appendToBuffer(start, value);
    m_room.GiveBack(room - (end - start));
    return {start, static_cast<int>(end - start)};
}

const char* RowWriter::CopyOf(const QByteArray& bytes)
{
    char* const place = m_room.Take(bytes.size());
    std::memcpy(place, bytes.constData(), static_cast<size_t>(bytes.size()));
    return place;
}

void RowWriter::Keep(const QString& value)
{
    const auto [text, size] = ToUtf8(value);
    m_kept[m_keptCount++] = {.kind = Kept::Kind::Text, .span = {text, size}};
}

void RowWriter::Keep(Blob value)
{
    if (!value.bytes)
        m_kept[m_keptCount++] = {.kind = Kept::Kind::Null, .integer = 0};
    else
        m_kept[m_keptCount++] = {.kind = Kept::Kind::Bytes,
                                 .span = {CopyOf(*value.bytes), value.bytes->size()}};
}

void RowWriter::BindNow(qint64 value)
{
    sqlite3_bind_int64(m_full, ++m_boundCount, value);
}

void RowWriter::BindNow(double value)
{
    sqlite3_bind_double(m_full, ++m_boundCount, value);
}

void RowWriter::BindNow(const QString& value)
{
    const auto [text, size] = ToUtf8(value);
    sqlite3_bind_text(m_full, ++m_boundCount, text, size, SQLITE_STATIC);
}

void RowWriter::BindNow(Blob value)
{
    if (!value.bytes)
        sqlite3_bind_null(m_full, ++m_boundCount);
    else
        sqlite3_bind_blob(m_full, ++m_boundCount, CopyOf(*value.bytes), static_cast<int>(value.bytes->size()),
                          SQLITE_STATIC);
}

void RowWriter::Bind(sqlite3_stmt* statement, int parameter, const Kept& value)
{
    // The texts and bytes stay where they are until the statement has run.
    switch (value.kind) {
    case Kept::Kind::Integer:
        sqlite3_bind_int64(statement, parameter, value.integer);
        break;
    case Kept::Kind::Real:
        sqlite3_bind_double(statement, parameter, value.real);
        break;
    case Kept::Kind::Text:
        sqlite3_bind_text(statement, parameter, value.span.data, static_cast<int>(value.span.size),
                          SQLITE_STATIC);
        break;
    case Kept::Kind::Bytes:
        sqlite3_bind_blob(statement, parameter, value.span.data, static_cast<int>(value.span.size),
                          SQLITE_STATIC);
        break;
    case Kept::Kind::Null:
        sqlite3_bind_null(statement, parameter);
        break;
    }
}

void RowWriter::StepFull()
{
    m_connection.Step(m_full);
    m_boundCount = 0;
    m_room.Clear();
}

QVariant RowWriter::ToVariant(Blob value)
{
    return value.bytes ? QVariant(*value.bytes) : QVariant(QMetaType::fromType<QByteArray>());
}

void RowWriter::Flush()
{
    if (m_isNative) {
        // Fewer rows came than were told: those bound to a statement that was never full are lost.
        if (m_boundCount > 0)
            throw StoreError(QString("Fewer rows came to %1 than it was told").arg(m_head));
        FlushKept();
        return;
    }
    if (m_values.isEmpty())
        return;
    const qsizetype rows = m_values.size() / m_columns;
    const QString sql = InsertOf(m_head, m_columns, rows);
    // Each number of rows is a statement of its own, and kept prepared they would hold some megabytes.
    if (rows == kRowsPerServerStatement)
        m_connection.Run(sql, m_values);
    else
        m_connection.RunOnce(sql, m_values);
    m_values.clear();
}

void RowWriter::FlushKept()
{
    const auto rows = static_cast<qsizetype>(m_keptCount) / m_columns;
    qsizetype first = 0;
    for (int power = kFileStatements - 1; power >= 0; --power) {
        const qsizetype count = qsizetype{1} << power;
        if (rows & count) {
            sqlite3_stmt* statement = NativeOf(power);
            for (int parameter = 1; parameter <= count * m_columns; ++parameter)
                Bind(statement, parameter, m_kept[static_cast<size_t>(first * m_columns + parameter - 1)]);
            m_connection.Step(statement);
            first += count;
        }
    }
    m_keptCount = 0;
    if (m_boundCount == 0)
        m_room.Clear();
}

sqlite3_stmt* RowWriter::NativeOf(int power)
{
    sqlite3_stmt*& statement = m_nativeOfPower[static_cast<size_t>(power)];
    if (!statement)
        statement = m_connection.NativeStatement(InsertOf(m_head, m_columns, qsizetype{1} << power));
    return statement;
}

}  // namespace vexo
