#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QVariantList>

#include <array>
#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <sys/types.h>

struct sqlite3;
struct sqlite3_stmt;

namespace vexo {

struct StoreSettings;

/// The store cannot be reached, or has refused a statement.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString& reason, QString code = {});

    /// The server's number for the error, or empty.
    const QString& Code() const { return m_code; }

private:
    QString m_code;
};

/// The file of the store was removed or replaced, and with it what was written to it.
class StoreFileLost : public StoreError
{
public:
    using StoreError::StoreError;
};

/// A connection to SQLite or a MySQL server, for the thread that made it. Every failure throws `StoreError`;
/// drop the connection then, which also rolls its transaction back.
class SqlConnection
{
public:
    explicit SqlConnection(const StoreSettings& settings);

    /// Runs a statement without values.
    void Execute(const QString& sql);
    /// Binds `values` to the statement's question marks and hands each row of its result to `onRow`. The
    /// statement stays prepared for the next time.
    void Run(const QString& sql, const QVariantList& values,
             const std::function<void(const QSqlQuery&)>& onRow = {});
    /// As `Run` without a result, for a statement that is seldom the same, which is therefore not kept
    /// prepared.
    void RunOnce(const QString& sql, const QVariantList& values);
    /// The first column of the result; invalid when there is no row.
    QVariant Scalar(const QString& sql, const QVariantList& values = {});
    void InTransaction(const std::function<void()>& work);
    /// The file that was opened, or empty on a server.
    const QString& File() const { return m_file; }
    /// False when the file on disk is no longer the one open: it was removed or replaced, and what is
    /// written now reaches nobody. True on a server.
    bool IsOnItsFile() const;

    /// SQLite's own statement on the connection that Qt opened, prepared once and kept; null on a server.
    /// Binding through it spares the conversions of Qt's values, which cost more than the writing.
    sqlite3_stmt* NativeStatement(const QString& sql);
    /// Runs a statement of `NativeStatement` whose values are bound, and resets it.
    void Step(sqlite3_stmt* statement);

    /// Qt keeps each connection in a global list, which it must leave after all that refers to it.
    struct Registration {
        Registration();
        ~Registration();
        Q_DISABLE_COPY_MOVE(Registration)

        QString name;
    };

private:
    void OpenFile(const QString& file);
    void OpenServer(const StoreSettings& settings);
    void Open();
    QSqlQuery& Prepared(const QString& sql);
    void Prepare(QSqlQuery& query, const QString& sql);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    struct FileId {
        dev_t device;
        ino_t inode;
        friend bool operator==(const FileId&, const FileId&) = default;
    };
    static std::optional<FileId> IdOf(const QString& file);

    Registration m_registration;
    QString m_file;
    std::optional<FileId> m_fileId;
    QSqlDatabase m_database;
    std::map<QString, QSqlQuery> m_statements;
    sqlite3* m_native = nullptr;
    // SQLite refuses to close a connection that still has statements, so these go before it.
    std::map<QString, std::unique_ptr<sqlite3_stmt, Finalize>> m_nativeStatements;
};

/// Keeps a server's client library loaded while it lives. Qt loads the library with the first connection and
/// unloads it with the last, and each load leaves a little memory behind for good; without this, a server
/// that stays down would cost a load and an unload at every attempt to reach it.
class ServerClientHold
{
public:
    explicit ServerClientHold(const StoreSettings& settings);

private:
    std::optional<SqlConnection::Registration> m_registration;
};

/// The value of a column of bytes, or null when there are none.
struct Blob {
    const QByteArray* bytes = nullptr;
};

/// Writes rows many to a statement: that spares a server most of its round trips, and SQLite the start of a
/// statement for each row. Into a file they are bound through SQLite's own interface, and what is left over
/// goes in a few statements of fewer rows: one for each power of two in their number.
class RowWriter
{
public:
    /// `head` is the statement up to its word VALUES. A writer told how many rows come binds those that fill
    /// statements of the most rows to them at once, rather than keeping their values until it knows.
    RowWriter(SqlConnection& connection, const QString& head, int columns, size_t rowsToCome = 0);

    /// The values, one for each column, are copied.
    template <class... Values>
    void Add(const Values&... values)
    {
        if (static_cast<int>(sizeof...(Values)) != m_columns)
            throw StoreError(
                QString("A row of %1 values for %2 columns").arg(sizeof...(Values)).arg(m_columns));
        if (m_isNative) {
            if (m_rowsToBind > 0) {
                (BindNow(values), ...);
                if (--m_rowsToBind % kRowsPerFileStatement == 0)
                    StepFull();
                return;
            }
            (Keep(values), ...);
            if (m_keptCount == m_kept.size())
                FlushKept();
            return;
        }
        (m_values.append(ToVariant(values)), ...);
        if (m_values.size() == m_columns * kRowsPerServerStatement)
            Flush();
    }
    /// Writes the rest.
    void Flush();

private:
    /// SQLite wrote no faster with more, and a statement kept prepared holds some 650 bytes a row.
    static constexpr int kRowsPerFileStatement = 256;
    static constexpr int kRowsPerServerStatement = 64;
    /// The statements of 1, 2, 4 ... `kRowsPerFileStatement` rows.
    static constexpr int kFileStatements = std::bit_width(unsigned{kRowsPerFileStatement});

    /// A value kept for SQLite: a number, or its text or bytes in `m_room`.
    struct Kept {
        enum class Kind : uint8_t { Integer, Real, Text, Bytes, Null };

        Kind kind;
        union {
            qint64 integer;
            double real;
            struct {
                const char* data;
                qsizetype size;
            } span;
        };
    };

    /// Room for texts and bytes that stays where it is until their statement has run: SQLite reads them
    /// there rather than copying them.
    class Room
    {
    public:
        char* Take(qsizetype size);
        /// Gives back the end of what the last `Take` gave.
        void GiveBack(qsizetype size);
        /// Keeps the first block for the next statements.
        void Clear();

    private:
        static constexpr qsizetype kBlockBytes = 64 * 1024;

        std::vector<std::unique_ptr<char[]>> m_blocks;
        qsizetype m_used = 0;
    };

    void Keep(qint64 value) { m_kept[m_keptCount++] = {.kind = Kept::Kind::Integer, .integer = value}; }
    void Keep(int value) { Keep(qint64{value}); }
    void Keep(double value) { m_kept[m_keptCount++] = {.kind = Kept::Kind::Real, .real = value}; }
    void Keep(const QString& value);
    void Keep(Blob value);
    /// These bind the next value of the statement of the most rows.
    void BindNow(qint64 value);
    void BindNow(int value) { BindNow(qint64{value}); }
    void BindNow(double value);
    void BindNow(const QString& value);
    void BindNow(Blob value);
    /// The text in the file's encoding, in `m_room`.
    std::pair<const char*, int> ToUtf8(const QString& value);
    /// The bytes, in `m_room`.
    const char* CopyOf(const QByteArray& bytes);
    void Bind(sqlite3_stmt* statement, int parameter, const Kept& value);
    /// Runs the statement of the most rows once all of its values are bound.
    void StepFull();
    /// Writes what is kept, in statements of fewer rows when they are not enough for one of the most.
    void FlushKept();
    /// The statement of 2 to the power of `power` rows, made when first needed.
    sqlite3_stmt* NativeOf(int power);

    template <class Value>
    static QVariant ToVariant(const Value& value)
    {
        return value;
    }
    static QVariant ToVariant(Blob value);

    SqlConnection& m_connection;
    QString m_head;
    int m_columns;
    bool m_isNative;
    std::array<sqlite3_stmt*, kFileStatements> m_nativeOfPower{};
    /// The rows still to come that are bound at once to the statement of the most rows, `m_full`, and how
    /// many of its values are bound.
    size_t m_rowsToBind = 0;
    sqlite3_stmt* m_full = nullptr;
    int m_boundCount = 0;
    /// Room for the values of a statement of many rows, of which the first `m_keptCount` are kept.
    std::vector<Kept> m_kept;
    size_t m_keptCount = 0;
    Room m_room;
    QStringEncoder m_toUtf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QVariantList m_values;
};

}  // namespace vexo
