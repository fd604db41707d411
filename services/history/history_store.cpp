#include "services/history/history_store.h"

#include "core/device/byte_text.h"
#include "core/device/history_query.h"
#include "services/history/schema.h"
#include "services/history/store_settings.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>

namespace vexo {
namespace {

constexpr qint64 kIdsPerReservation = 1 << 20;

/// A file keeps the rows of a commit in `recent_samples` unless its series have this many on average. Each
/// commit that puts rows into `samples` rewrites the last pages of each of their series and the neighbours
/// of those that split, some 18 kB for each series, so a few rows of each series written twice a second cost
/// the disk twenty times what they add to it.
constexpr size_t kRowsOfASeriesWorthPages = 64;
/// How often the rows that wait in `recent_samples` go into `samples`, where a series then gets some pages'
/// worth at once. Queries move them at once.
constexpr auto kMovePeriod = std::chrono::seconds(30);
/// Every so many moves the log is copied into the file. The pages of `recent_samples` are used again after
/// each move, so each of them is copied once for so many moves.
constexpr int kMovesPerCheckpoint = 2;
constexpr qint64 kEarliest = std::numeric_limits<qint64>::min();
constexpr qint64 kLatest = std::numeric_limits<qint64>::max();

qint64 ToStamp(std::chrono::local_seconds time)
{
    return time.time_since_epoch().count();
}

/// The server's number for a statement that the account may not run on a table.
constexpr char kTableAccessDenied[] = "1142";

/// A name or a text as a server's statement takes it.
QString QuotedName(QString name)
{
    return '`' + name.replace('`', "``") + '`';
}

QString QuotedText(QString text)
{
    return '\'' + text.replace('\\', "\\\\").replace('\'', "''") + '\'';
}

/// A record id only tells apart the rows of one series in one second, so it wraps to fit its 32 bits.
constexpr qint64 kRecordIds = std::numeric_limits<int32_t>::max();

/// Day and month rows have none: the newer one replaces the older.
int RecordId(const Sample& sample, qint64 wrappedId)
{
    return sample.series->kind != DataUnitKind::Value ? 0 : static_cast<int>(wrappedId);
}

/// Numbers values from 0 in the order in which they first come.
template <class Value>
class FirstComeNumbers
{
public:
    uint32_t Of(const Value& value)
    {
        auto found = m_numbers.constFind(value);
        if (found == m_numbers.cend())
            found = m_numbers.insert(value, static_cast<uint32_t>(m_numbers.size()));
        return *found;
    }
    size_t Count() const { return static_cast<size_t>(m_numbers.size()); }

private:
    QHash<Value, uint32_t> m_numbers;
};

/// The places of the rows, those of each group together and each group's in their order: counted out, which
/// costs a fifth of sorting them.
std::vector<size_t> InOrderOfGroups(const std::vector<uint32_t>& groupOfRow, size_t groupCount)
{
    std::vector<size_t> starts(groupCount);
    for (const uint32_t group : groupOfRow)
        ++starts[group];
    std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), size_t{0});
    std::vector<size_t> places(groupOfRow.size());
    for (size_t row = 0; row < groupOfRow.size(); ++row)
        places[starts[groupOfRow[row]]++] = row;
    return places;
}

}  // namespace

struct HistoryStore::Range {
    qint64 first = kEarliest;
    qint64 last = kLatest;
    /// Rows with a smaller id are left out, up to and including the second `firstIdUntil`.
    int firstId = 0;
    qint64 firstIdUntil = kLatest;
};

HistoryStore::HistoryStore(const StoreSettings& settings)
    : m_connection(settings)
    , m_station(ToColumn(settings.station, kMaxNameBytes))
    , m_keepsRecent(settings.type != StoreSettings::Type::MySql)
    , m_hasRecent(m_keepsRecent)
    , m_lastMove(std::chrono::steady_clock::now())
{
    const bool onServer = settings.type == StoreSettings::Type::MySql;
    for (const QString& statement : SchemaStatements(onServer))
        m_connection.Execute(statement);
    AddStations(onServer);
    m_hasBytes = AddBytes(onServer);
    if (!m_connection.Scalar("SELECT next_id FROM counters").isValid())
        m_connection.Execute("INSERT INTO counters (id, next_id) VALUES (1, 1)");
}

bool HistoryStore::HasColumn(const QString& table, const QString& column)
{
    try {
        m_connection.Execute(QString("SELECT %1 FROM %2 WHERE 1 = 0").arg(column, table));
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

void HistoryStore::AddStations(bool onServer)
{
    // What was written before stations were told apart has the empty station, which belongs to every
    // station. Each table is mended in one step, so that an end halfway leaves each whole.
    const bool hasSeries = HasColumn("series", "station");
    const bool hasDevices = HasColumn("devices", "station");
    const bool hasEvents = HasColumn("events", "station");
    if (hasSeries && hasDevices && hasEvents)
        return;
    if (onServer) {
        if (!hasSeries) {
            QString unique;
            m_connection.Run("SHOW INDEX FROM series WHERE Non_unique = 0 AND Key_name <> 'PRIMARY'", {},
                             [&](const QSqlQuery& row) { unique = row.value(2).toString(); });
            m_connection.Execute(
                "ALTER TABLE series ADD COLUMN station VARBINARY(260) NOT NULL DEFAULT '', " +
                (unique.isEmpty() ? QString() : "DROP INDEX `" + unique + "`, ") +
                "ADD UNIQUE (station, kind, table_name, name)");
        }
        if (!hasDevices)
            m_connection.Execute("ALTER TABLE devices ADD COLUMN station VARBINARY(260) NOT NULL DEFAULT '', "
                                 "DROP PRIMARY KEY, ADD PRIMARY KEY (station, table_name)");
        if (!hasEvents)
            m_connection.Execute("ALTER TABLE events ADD COLUMN station VARBINARY(260) NOT NULL DEFAULT ''");
        return;
    }
    // SQLite changes no key of a table, but it changes tables within a transaction.
    m_connection.InTransaction([&] {
        const auto rebuild = [&](const QString& table, const QString& columns) {
            m_connection.Execute("ALTER TABLE " + table + " RENAME TO old_" + table);
            for (const QString& statement : SchemaStatements(false)) {
                if (statement.startsWith("CREATE TABLE IF NOT EXISTS " + table + ' '))
                    m_connection.Execute(statement);
            }
            m_connection.Execute(
                QString("INSERT INTO %1 (station, %2) SELECT '', %2 FROM old_%1").arg(table, columns));
            m_connection.Execute("DROP TABLE old_" + table);
        };
        if (!hasSeries)
            rebuild("series", "id, kind, table_name, name");
        if (!hasDevices)
            rebuild("devices", "table_name, name, address");
        if (!hasEvents)
            m_connection.Execute("ALTER TABLE events ADD COLUMN station TEXT NOT NULL DEFAULT ''");
    });
}

bool HistoryStore::AddBytes(bool onServer)
{
    // Rows written before keep their texts in `data`, and read as before.
    if (HasColumn("samples", "bytes"))
        return true;
    try {
        // A server that would copy the whole table for it, as older ones do, refuses instead.
        m_connection.Execute(QString("ALTER TABLE samples ADD COLUMN bytes BLOB") +
                             (onServer ? ", ALGORITHM = INSTANT" : ""));
        return true;
    } catch (const StoreError& error) {
        // Another station may have added it meanwhile. An account that may not change tables, or a server
        // that refused, goes on as before, rather than losing rows in an outage.
        if (HasColumn("samples", "bytes"))
            return true;
        if (!onServer)
            throw;
        m_whyBlocksAreTexts = WhyBytesAreRefused(error);
        return false;
    }
}

QString HistoryStore::WhyBytesAreRefused(const StoreError& refusal)
{
    const QString opening = "The history database keeps blocks as texts, three times their size, since ";
    if (refusal.Code() != kTableAccessDenied)
        return opening + "the column bytes can't be added to the table samples: " + refusal.what();
    // The account as the server matched it, with its host, which the user name alone does not give.
    QString account;
    QString database;
    m_connection.Run("SELECT CURRENT_USER(), DATABASE()", {}, [&](const QSqlQuery& row) {
        account = row.value(0).toString();
        database = row.value(1).toString();
    });
    return opening +
           "its account may not add the column bytes to the table samples. To keep them as bytes from the "
           "next start: GRANT ALTER ON " +
           QuotedName(database) + ".* TO " + QuotedText(account.section('@', 0, -2)) + '@' +
           QuotedText(account.section('@', -1));
}

void HistoryStore::CheckFile()
{
    if (m_connection.IsOnItsFile())
        return;
    // The file that is still open tells what it held.
    const qint64 rows = m_connection.Scalar("SELECT COUNT(*) FROM samples").toLongLong() +
                        m_connection.Scalar("SELECT COUNT(*) FROM recent_samples").toLongLong();
    const qint64 events = m_connection.Scalar("SELECT COUNT(*) FROM events").toLongLong();
    // SQLite keeps the log of a file that is gone, and would lay it over the file that takes its name.
    // Emptied, it lays nothing.
    m_connection.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    throw StoreFileLost(
        QString("The file %1 was removed or replaced; the %2 rows and %3 events that it held are "
                "not in the new one")
            .arg(QDir::toNativeSeparators(m_connection.File()))
            .arg(rows)
            .arg(events));
}

void HistoryStore::GiveIds(Batch& batch)
{
    // The series first, as in writing, so that the rows get the same ids either way.
    if (!batch.firstId) {
        SeriesOf(batch.samples);
        batch.firstId = ReserveIds(std::ssize(batch.samples) + std::ssize(batch.events));
    }
}

void HistoryStore::Write(Batch& batch)
{
    const RowSeries series = SeriesOf(batch.samples);
    if (!batch.firstId)
        batch.firstId = ReserveIds(std::ssize(batch.samples) + std::ssize(batch.events));
    const bool intoRecent = m_keepsRecent && series.inOrder.size() < kRowsOfASeriesWorthPages * series.count;
    m_connection.InTransaction([&] {
        // Rows that waited go first, so that a newer day or month row replaces an older one.
        if (!intoRecent && !batch.samples.empty())
            MoveRecent();
        WriteSamples(intoRecent ? "recent_samples" : "samples", batch.samples, series, *batch.firstId);
        if (intoRecent) {
            m_hasRecent = true;
            for (const Sample& sample : batch.samples)
                m_oldestRecent = std::min(m_oldestRecent, ToStamp(sample.stamp));
        }
        if (std::chrono::steady_clock::now() - m_lastMove >= kMovePeriod)
            MoveRecent();
        WriteEvents(batch.events, *batch.firstId + std::ssize(batch.samples));
        WriteDevices(batch.devices);
    });
    if (m_movesSinceCheckpoint >= kMovesPerCheckpoint) {
        m_connection.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        m_movesSinceCheckpoint = 0;
    }
}

void HistoryStore::Settle(qint64 until)
{
    if (!m_keepsRecent)
        return;
    // A query that pages through a span that ended when it began, as an export does, moves rows once; rows
    // saved since lie beyond it.
    if (m_hasRecent && m_oldestRecent > until)
        return;
    // Another station on the same file may have left rows there.
    if (!m_hasRecent && m_connection.Scalar("SELECT EXISTS (SELECT 1 FROM recent_samples)").toInt() == 0)
        return;
    m_hasRecent = true;
    m_connection.InTransaction([&] { MoveRecent(); });
}

void HistoryStore::MoveRecent()
{
    m_lastMove = std::chrono::steady_clock::now();
    if (!m_hasRecent)
        return;
    // Series by series, and the rows of each in the order of saving, so that a newer row of a key replaces
    // an older one. Rows that waited half a minute on a large plant take more pages than the cache holds, and
    // SQLite puts pages into the log before the move ends, to make room: taken in the order of saving, every
    // commit's rows came back to the last page of each series and wrote it there again, and the system wrote
    // it to the disk again whenever it had flushed it in between. Only the row numbers are sorted; the limit
    // keeps SQLite from leaving out an order that a subquery's result would otherwise not need.
    m_connection.Execute("REPLACE INTO samples (series, stamp, id, ms, value, data, bytes)"
                         " SELECT r.series, r.stamp, r.id, r.ms, r.value, r.data, r.bytes"
                         " FROM (SELECT rowid AS k FROM recent_samples ORDER BY series, rowid LIMIT -1) AS o"
                         " CROSS JOIN recent_samples AS r ON r.rowid = o.k");
    m_connection.Execute("DELETE FROM recent_samples");
    m_hasRecent = false;
    m_oldestRecent = kLatest;
    ++m_movesSinceCheckpoint;
}

std::vector<CDataUnit> HistoryStore::Read(const SeriesKey& key, const QString& station,
                                          const HistoryBound& start, const HistoryBound& end, int limit)
{
    // Another station may have added the column of bytes since.
    if (!m_hasBytes && HasColumn("samples", "bytes")) {
        m_hasBytes = true;
        m_whyBlocksAreTexts.clear();
    }
    std::vector<qint64> series;
    m_connection.Run(
        "SELECT id FROM series WHERE station IN (?, '') AND kind = ? AND table_name = ? AND name = ?",
        {StationOrOwn(station), static_cast<int>(key.kind), key.table, key.name},
        [&](const QSqlQuery& row) { series.push_back(row.value(0).toLongLong()); });
    std::vector<CDataUnit> rows;
    if (series.empty())
        return rows;

    Range range{.firstId = start.firstId};
    if (!start.IsOpen())
        range.first = range.firstIdUntil = ToStamp(start.Time());
    if (!end.IsOpen())
        range.last = ToStamp(end.Time());
    Settle(range.last);

    if (start.Step().count() == 0) {
        ReadRanges(key, series, range, limit, rows);
        return rows;
    }
    // One look-up for each row, however many lie between two steps.
    while (std::ssize(rows) < limit && ReadRanges(key, series, range, 1, rows))
        range.first = ToStamp(ToWallSeconds(rows.back().time) + start.Step());
    return rows;
}

QString HistoryStore::StationOrOwn(const QString& station) const
{
    return station.isEmpty() ? m_station : ToColumn(station, kMaxNameBytes);
}

qint64 HistoryStore::CountRows(const QString& table)
{
    Settle();
    const QString sql = "SELECT COUNT(*) FROM samples WHERE series IN"
                        " (SELECT id FROM series WHERE station IN (?, '') AND kind = ? AND table_name = ?)";
    const SeriesKey key = SeriesKey::Of(DataUnitKind::Value, table, {});
    return m_connection.Scalar(sql, {m_station, static_cast<int>(key.kind), key.table}).toLongLong();
}

void HistoryStore::Ping()
{
    m_connection.Scalar("SELECT next_id FROM counters");
}

/// Ids come from one counter in the store, so stations that share it never use the same.
qint64 HistoryStore::ReserveIds(qint64 count)
{
    if (m_endOfIds - m_nextId < count) {
        const qint64 block = std::max(count, kIdsPerReservation);
        m_connection.InTransaction([&] {
            m_connection.Run("UPDATE counters SET next_id = next_id + ?", {block});
            m_endOfIds = m_connection.Scalar("SELECT next_id FROM counters").toLongLong();
        });
        m_nextId = m_endOfIds - block;
    }
    return std::exchange(m_nextId, m_nextId + count);
}

void HistoryStore::LoadSeries()
{
    m_connection.Run("SELECT kind, table_name, name, id FROM series WHERE station = ?", {m_station},
                     [&](const QSqlQuery& row) {
                         const SeriesKey key{static_cast<DataUnitKind>(row.value(0).toInt()),
                                             row.value(1).toString(), row.value(2).toString()};
                         m_series.insert(key, row.value(3).toLongLong());
                     });
}

HistoryStore::RowSeries HistoryStore::SeriesOf(const std::deque<Sample>& samples)
{
    // Rows are told apart by the key that they point to, so that each key is looked up once.
    FirstComeNumbers<const SeriesKey*> keyNumbers;
    std::vector<const SeriesKey*> keys;
    std::vector<uint32_t> keyOfRow;
    keyOfRow.reserve(samples.size());
    for (const Sample& sample : samples) {
        keyOfRow.push_back(keyNumbers.Of(sample.series));
        if (keyOfRow.back() == keys.size())
            keys.push_back(sample.series);
    }
    const std::vector<qint64> seriesOfKey = SeriesOfKeys(keys);

    // Names that differ only beyond what the store keeps of them are keys of the same series.
    FirstComeNumbers<qint64> seriesNumbers;
    std::vector<uint32_t> groupOfKey;
    groupOfKey.reserve(keys.size());
    for (const qint64 id : seriesOfKey)
        groupOfKey.push_back(seriesNumbers.Of(id));

    RowSeries series;
    series.ofRow.reserve(samples.size());
    std::vector<uint32_t> groupOfRow;
    groupOfRow.reserve(samples.size());
    for (const uint32_t key : keyOfRow) {
        series.ofRow.push_back(seriesOfKey[key]);
        groupOfRow.push_back(groupOfKey[key]);
    }
    series.count = seriesNumbers.Count();
    series.inOrder = InOrderOfGroups(groupOfRow, series.count);
    return series;
}

std::vector<qint64> HistoryStore::SeriesOfKeys(const std::vector<const SeriesKey*>& keys)
{
    std::vector<qint64> seriesOfKey(keys.size());
    QSet<SeriesKey> missing;
    for (size_t key = 0; key < keys.size(); ++key) {
        qint64 id = m_seriesOfKeys.value(keys[key], -1);
        if (id < 0) {
            id = m_series.value(*keys[key], -1);
            if (id < 0)
                missing.insert(*keys[key]);
            else
                m_seriesOfKeys.insert(keys[key], id);
        }
        seriesOfKey[key] = id;
    }
    if (!missing.isEmpty()) {
        AddSeries(missing);
        for (size_t key = 0; key < keys.size(); ++key) {
            if (seriesOfKey[key] < 0)
                seriesOfKey[key] = m_series.value(*keys[key]);
        }
    }
    return seriesOfKey;
}

void HistoryStore::AddSeries(const QSet<SeriesKey>& missing)
{
    qint64 id = ReserveIds(missing.size());
    m_connection.InTransaction([&] {
        // Holding the counter keeps another station from adding the same series meanwhile.
        m_connection.Execute("UPDATE counters SET next_id = next_id + 1");
        LoadSeries();
        RowWriter writer(m_connection, "INSERT INTO series (id, station, kind, table_name, name)", 5);
        for (const SeriesKey& key : missing) {
            if (m_series.contains(key))
                continue;
            writer.Add(id, m_station, static_cast<int>(key.kind), key.table, key.name);
            m_series.insert(key, id++);
        }
        writer.Flush();
    });
}

void HistoryStore::WriteSamples(const QString& table, const std::deque<Sample>& samples,
                                const RowSeries& series, qint64 firstId)
{
    const QString columns = m_hasBytes ? "data, bytes" : "data";
    RowWriter writer(m_connection,
                     "REPLACE INTO " + table + " (series, stamp, id, ms, value, " + columns + ')',
                     m_hasBytes ? 7 : 6, series.inOrder.size());
    static const QString kNoText("");
    // The rows of a series lie apart in the queue, in the order of saving, so each is a miss of the
    // processor's cache unless it is asked for some rows ahead.
    constexpr size_t kRowsAhead = 8;
    QByteArray bytes;
    for (size_t i = 0; i < series.inOrder.size(); ++i) {
        if (i + kRowsAhead < series.inOrder.size())
            __builtin_prefetch(&samples[series.inOrder[i + kRowsAhead]]);
        const size_t index = series.inOrder[i];
        const Sample& sample = samples[index];
        const qint64 seriesId = series.ofRow[index];
        const int recordId = RecordId(sample, (firstId + static_cast<qint64>(index)) % kRecordIds);
        if (!m_hasBytes) {
            writer.Add(seriesId, ToStamp(sample.stamp), recordId, sample.milliseconds, sample.value,
                       sample.DataText());
            continue;
        }
        if (sample.data.isEmpty() && !sample.bytes.isEmpty()) {
            writer.Add(seriesId, ToStamp(sample.stamp), recordId, sample.milliseconds, sample.value, kNoText,
                       Blob{&sample.bytes});
            continue;
        }
        // A block's bytes are kept as bytes, a third of their text. Any other text is kept as it is, so that
        // reading gives back each exactly.
        const bool isBytes = ParseDataString(sample.data, bytes);
        writer.Add(seriesId, ToStamp(sample.stamp), recordId, sample.milliseconds, sample.value,
                   isBytes ? kNoText : sample.data, Blob{isBytes ? &bytes : nullptr});
    }
    writer.Flush();
}

void HistoryStore::WriteEvents(const std::deque<CSaveEvent>& events, qint64 firstId)
{
    RowWriter writer(m_connection, "REPLACE INTO events (stamp, id, station, ms, type, text)", 6);
    for (const CSaveEvent& event : events) {
        writer.Add(ToStamp(ToWallSeconds(event.time)), firstId++, m_station, int{event.time.milliseconds},
                   event.type, ToColumn(event.text, kMaxTextBytes));
    }
    writer.Flush();
}

void HistoryStore::WriteDevices(const std::deque<DeviceEntry>& devices)
{
    RowWriter writer(m_connection, "REPLACE INTO devices (station, table_name, name, address)", 4);
    for (const DeviceEntry& device : devices)
        writer.Add(m_station, ToColumn(device.table, kMaxTextBytes), ToColumn(device.name, kMaxTextBytes),
                   device.address);
    writer.Flush();
}

bool HistoryStore::ReadRanges(const SeriesKey& key, const std::vector<qint64>& series, const Range& range,
                              int limit, std::vector<CDataUnit>& rows)
{
    const auto before = std::ssize(rows);
    for (const qint64 id : series)
        ReadRange(key, id, range, limit, rows);
    if (series.size() > 1) {
        const auto order = [](const CDataUnit& row) { return std::pair(ToWallSeconds(row.time), row.id); };
        std::ranges::stable_sort(rows.begin() + before, rows.end(), {}, order);
        rows.resize(std::min(rows.size(), static_cast<size_t>(before + limit)));
    }
    return std::ssize(rows) > before;
}

bool HistoryStore::ReadRange(const SeriesKey& key, qint64 series, const Range& range, int limit,
                             std::vector<CDataUnit>& rows)
{
    const QString sql =
        QString("SELECT stamp, id, ms, value, data, ") + (m_hasBytes ? "bytes" : "NULL") +
        " FROM samples WHERE series = ? AND stamp >= ? AND stamp <= ? AND (stamp > ? OR id >= ?)"
        " ORDER BY stamp, id LIMIT ?";
    const size_t before = rows.size();
    const QVariantList values{series, range.first, range.last, range.firstIdUntil, range.firstId, limit};
    m_connection.Run(sql, values, [&](const QSqlQuery& found) {
        CDataUnit& row = rows.emplace_back();
        row.kind = key.kind;
        row.table = key.table;
        row.name = key.name;
        row.time =
            FromWallSeconds(std::chrono::local_seconds(std::chrono::seconds(found.value(0).toLongLong())));
        row.id = found.value(1).toInt();
        row.time.milliseconds = static_cast<uint16_t>(std::clamp(found.value(2).toInt(), 0, 999));
        row.value = found.value(3).toDouble();
        const QVariant bytes = found.value(5);
        row.data = bytes.isNull() ? ToColumn(found.value(4).toString(), kMaxDataBytes)
                                  : ConvertDataToString(bytes.toByteArray());
    });
    return rows.size() > before;
}

}  // namespace vexo
