#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace vexo {

struct StoreSettings;

/// The store cannot be reached, or has refused a statement.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString& reason);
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

    Registration m_registration;
    QSqlDatabase m_database;
    std::map<QString, QSqlQuery> m_statements;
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

/// Writes rows many to a statement, which spares a server most of its round trips.
class RowWriter
{
public:
    /// `head` is the statement up to its word VALUES.
    RowWriter(SqlConnection& connection, const QString& head, int columns);

    template <class... Values>
    void Add(const Values&... values)
    {
        (m_values.emplace_back(values), ...);
        if (m_values.size() == m_columns * kRowsPerStatement)
            Flush();
    }
    /// Writes the rest.
    void Flush();

private:
    static constexpr int kRowsPerStatement = 64;

    SqlConnection& m_connection;
    QString m_head;
    int m_columns;
    QVariantList m_values;
};

}  // namespace vexo
