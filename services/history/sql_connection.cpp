#include "services/history/sql_connection.h"

#include "core/platform/files.h"
#include "services/history/store_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <atomic>

#include <sys/stat.h>

namespace vexo {
namespace {

constexpr char kServerTimeouts[] =
    "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=10;MYSQL_OPT_WRITE_TIMEOUT=10";

[[noreturn]] void Fail(const QSqlError& error)
{
    throw StoreError(error.databaseText().isEmpty() ? error.text() : error.databaseText());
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

}  // namespace

StoreError::StoreError(const QString& reason)
    : std::runtime_error(reason.toStdString())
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
    m_database = QSqlDatabase::addDatabase("QSQLITE", m_registration.name);
    m_database.setDatabaseName(file);
    Open();
    // Readers never hold the writer up, and a commit survives a power cut.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    Execute("PRAGMA cache_size = -32768");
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

RowWriter::RowWriter(SqlConnection& connection, const QString& head, int columns)
    : m_connection(connection)
    , m_head(head)
    , m_columns(columns)
    , m_native(connection.NativeStatement(head + " VALUES (" + Repeat("?", columns) + ')'))
    , m_texts(m_native ? columns : 0)
{}

void RowWriter::Bind(int column, qint64 value)
{
    sqlite3_bind_int64(m_native, column, value);
}

void RowWriter::Bind(int column, double value)
{
    sqlite3_bind_double(m_native, column, value);
}

void RowWriter::Bind(int column, const QString& value)
{
    if (value.isEmpty()) {
        sqlite3_bind_text(m_native, column, "", 0, SQLITE_STATIC);
        return;
    }
    // Converted here into a buffer that is kept, SQLite would convert them into one of its own each time.
    QByteArray& text = m_texts[column - 1];
    text.resize(m_toUtf8.requiredSpace(value.size()));
    const char* end = m_toUtf8.appendToBuffer(text.data(), value);
    sqlite3_bind_text(m_native, column, text.constData(), static_cast<int>(end - text.constData()),
                      SQLITE_STATIC);
}

void RowWriter::Bind(int column, Blob value)
{
    if (value.bytes)
        sqlite3_bind_blob(m_native, column, value.bytes->constData(), static_cast<int>(value.bytes->size()),
                          SQLITE_STATIC);
    else
        sqlite3_bind_null(m_native, column);
}

QVariant RowWriter::ToVariant(Blob value)
{
    return value.bytes ? QVariant(*value.bytes) : QVariant(QMetaType::fromType<QByteArray>());
}

void RowWriter::Flush()
{
    if (m_values.isEmpty())
        return;
    const QString row = '(' + Repeat("?", m_columns) + ')';
    const qsizetype rows = m_values.size() / m_columns;
    const QString sql = m_head + " VALUES " + Repeat(row, rows);
    // Each number of rows is a statement of its own, and kept prepared they would hold some megabytes.
    if (rows == kRowsPerStatement)
        m_connection.Run(sql, m_values);
    else
        m_connection.RunOnce(sql, m_values);
    m_values.clear();
}

}  // namespace vexo
