#include "services/history/waiting_file.h"

#include "core/device/history_query.h"
#include "services/history/sql_connection.h"
#include "services/history/store_settings.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace vexo {
namespace {

constexpr const char* kTables[] = {
    "batches (number INTEGER PRIMARY KEY, first_id BIGINT)",
    "samples (batch INTEGER NOT NULL, kind INTEGER NOT NULL, table_name TEXT NOT NULL, name TEXT NOT NULL,"
    " stamp BIGINT NOT NULL, ms INTEGER NOT NULL, value DOUBLE NOT NULL, data TEXT NOT NULL)",
    "events (batch INTEGER NOT NULL, stamp BIGINT NOT NULL, ms INTEGER NOT NULL, type INTEGER NOT NULL,"
    " text TEXT NOT NULL)",
    "devices (batch INTEGER NOT NULL, table_name TEXT NOT NULL, name TEXT NOT NULL, address INTEGER NOT "
    "NULL)",
};

StoreSettings InFile(const QString& file)
{
    StoreSettings settings;
    settings.file = file;
    return settings;
}

qint64 ToStamp(std::chrono::local_seconds time)
{
    return time.time_since_epoch().count();
}

std::chrono::local_seconds FromStamp(const QVariant& stamp)
{
    return std::chrono::local_seconds(std::chrono::seconds(stamp.toLongLong()));
}

/// Replaces what `file` held, or throws.
void Write(const QString& file, const std::vector<Batch>& batches)
{
    SqlConnection connection(InFile(file));
    connection.InTransaction([&] {
        for (const char* table : kTables) {
            connection.Execute("DROP TABLE IF EXISTS " + QString(table).section(' ', 0, 0));
            connection.Execute(QString("CREATE TABLE ") + table);
        }
        RowWriter batchRows(connection, "INSERT INTO batches (number, first_id)", 2);
        RowWriter sampleRows(
            connection, "INSERT INTO samples (batch, kind, table_name, name, stamp, ms, value, data)", 8);
        RowWriter eventRows(connection, "INSERT INTO events (batch, stamp, ms, type, text)", 5);
        RowWriter deviceRows(connection, "INSERT INTO devices (batch, table_name, name, address)", 4);
        for (int number = 0; const Batch& batch : batches) {
            // A batch without ids has -1, which no reservation gives.
            batchRows.Add(number, batch.firstId.value_or(-1));
            for (const Sample& sample : batch.samples)
                sampleRows.Add(number, static_cast<int>(sample.series->kind), sample.series->table,
                               sample.series->name, ToStamp(sample.stamp), sample.milliseconds, sample.value,
                               sample.DataText());
            for (const CSaveEvent& event : batch.events)
                eventRows.Add(number, ToStamp(ToWallSeconds(event.time)), int{event.time.milliseconds},
                              int{event.type}, event.text);
            for (const DeviceEntry& device : batch.devices)
                deviceRows.Add(number, device.table, device.name, device.address);
            ++number;
        }
        for (RowWriter* writer : {&batchRows, &sampleRows, &eventRows, &deviceRows})
            writer->Flush();
    });
}

/// Makes what was done in the folder of `file` last, through a power cut.
void SyncFolderOf(const QString& file)
{
    const int folder = open(QFile::encodeName(QFileInfo(file).path()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace

WaitingFile::WaitingFile(QString file)
    : m_file(std::move(file))
{}

bool WaitingFile::Keep(const std::vector<Batch>& batches, QString* reason)
{
    try {
        Write(m_file, batches);
        return true;
    } catch (const StoreError& error) {
        *reason = QString::fromUtf8(error.what());
    }
    return Replace(batches, reason);
}

bool WaitingFile::Replace(const std::vector<Batch>& batches, QString* reason)
{
    // A file that may not be written, in a folder that may, gives way to a new one as a whole.
    const QString fresh = m_file + ".new";
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(fresh + suffix);
    try {
        Write(fresh, batches);
    } catch (const StoreError& error) {
        *reason += "; nor can " + fresh + " be written: " + QString::fromUtf8(error.what());
        return false;
    }
    // SQLite would lay a log of the old file over the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (QFile::exists(m_file + suffix) && !QFile::remove(m_file + suffix)) {
            *reason += "; nor can " + m_file + suffix + " be removed to put a new file in its place";
            return false;
        }
    }
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_file).constData()) != 0) {
        *reason += "; nor can a new file take its place: " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    SyncFolderOf(m_file);
    return true;
}

std::vector<Batch> WaitingFile::Read(const std::function<const SeriesKey*(const SeriesKey&)>& intern)
{
    std::vector<Batch> batches;
    if (!QFile::exists(m_file))
        return batches;
    try {
        SqlConnection connection(InFile(m_file));
        connection.Run("SELECT first_id FROM batches ORDER BY number", {}, [&](const QSqlQuery& row) {
            const qint64 firstId = row.value(0).toLongLong();
            batches.emplace_back().firstId = firstId < 0 ? std::nullopt : std::optional(firstId);
        });
        const auto batchOf = [&](const QSqlQuery& row) -> Batch& {
            return batches.at(static_cast<size_t>(row.value(0).toLongLong()));
        };
        connection.Run(
            "SELECT batch, kind, table_name, name, stamp, ms, value, data FROM samples ORDER BY rowid", {},
            [&](const QSqlQuery& row) {
                const SeriesKey key{static_cast<DataUnitKind>(row.value(1).toInt()), row.value(2).toString(),
                                    row.value(3).toString()};
                batchOf(row).samples.push_back({intern(key), FromStamp(row.value(4)), row.value(5).toInt(),
                                                row.value(6).toDouble(), row.value(7).toString()});
            });
        connection.Run(
            "SELECT batch, stamp, ms, type, text FROM events ORDER BY rowid", {}, [&](const QSqlQuery& row) {
                SYSTEMTIME time = FromWallSeconds(FromStamp(row.value(1)));
                time.milliseconds = static_cast<uint16_t>(std::clamp(row.value(2).toInt(), 0, 999));
                batchOf(row).events.push_back({time, row.value(3).toInt(), row.value(4).toString()});
            });
        connection.Run("SELECT batch, table_name, name, address FROM devices ORDER BY rowid", {},
                       [&](const QSqlQuery& row) {
                           batchOf(row).devices.push_back(
                               {row.value(1).toString(), row.value(2).toString(), row.value(3).toInt()});
                       });
    } catch (const std::exception& error) {
        qWarning("History: the rows that waited at the last end can't be read from %s: %s",
                 qUtf8Printable(m_file), error.what());
        batches.clear();
    }
    return batches;
}

bool WaitingFile::KeepIds(const std::vector<Batch>& batches, QString* reason)
{
    try {
        SqlConnection connection(InFile(m_file));
        connection.InTransaction([&] {
            for (int number = 0; const Batch& batch : batches)
                connection.Run("UPDATE batches SET first_id = ? WHERE number = ?",
                               {batch.firstId.value_or(-1), number++});
        });
        return true;
    } catch (const StoreError& error) {
        *reason = QString::fromUtf8(error.what());
    }
    return Replace(batches, reason);
}

void WaitingFile::Forget()
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(m_file + suffix);
    // A removal lives in the folder, which the system may write back after a power cut: the file would be
    // delivered again then, and its older day rows and devices would replace newer ones.
    SyncFolderOf(m_file);
}

}  // namespace vexo
