#pragma once

#include "services/history/batch.h"
#include "services/history/sql_connection.h"

#include <QHash>
#include <QSet>

#include <chrono>
#include <limits>
#include <vector>

namespace vexo {

struct HistoryBound;

/// The tables of the history behind one connection. Failures throw, and leave the object of no further use.
class HistoryStore
{
public:
    /// Connects, and creates what is missing.
    explicit HistoryStore(const StoreSettings& settings);

    /// Throws `StoreFileLost` when the file is no longer the one open. It tells what the file held, which is
    /// gone for this program.
    void CheckFile();
    /// Gives the batch its ids, unless it has them. A batch written again under the same ids replaces its own
    /// rows.
    void GiveIds(Batch& batch);
    /// Writes all of the batch or nothing, after giving it its ids. Into a file, the rows of a batch that
    /// holds a few of each series wait in a table of their own, which is written in the order of saving and
    /// so changes few pages, and go into their series every half minute.
    void Write(Batch& batch);
    /// Puts the rows that wait into their series, unless all of them are stamped after `until`. Queries do
    /// so first.
    void Settle(qint64 until = std::numeric_limits<qint64>::max());
    /// At most `limit` rows of `station`, or of this one when it is empty, in order of time and id.
    std::vector<CDataUnit> Read(const SeriesKey& key, const QString& station, const HistoryBound& start,
                                const HistoryBound& end, int limit);
    qint64 CountRows(const QString& table);
    void Ping();
    /// Why blocks are kept as texts, for the event log, or empty while they are kept as bytes.
    const QString& WhyBlocksAreTexts() const { return m_whyBlocksAreTexts; }

private:
    struct Range;

    bool HasColumn(const QString& table, const QString& column);
    /// Gives the tables of an older store their column `station`.
    void AddStations(bool onServer);
    /// Gives the samples of an older store their column `bytes`, which holds a block's bytes. Without it, as
    /// when a server refuses, blocks are kept as texts.
    bool AddBytes(bool onServer);
    /// Why the server refused the column, with the statement that mends it when the account lacks the right.
    QString WhyBytesAreRefused(const StoreError& refusal);
    QString StationOrOwn(const QString& station) const;
    qint64 ReserveIds(qint64 count);
    void LoadSeries();
    /// The series of the rows of a batch.
    struct RowSeries {
        /// The series of each row.
        std::vector<qint64> ofRow;
        /// The places of the rows, those of each series together and in the order of the batch. A statement
        /// of many rows then changes a few pages of the store, where in the order of a scan it would change
        /// one for each row, and SQLite keeps a copy of each page that a statement changes until it ends.
        std::vector<size_t> inOrder;
        /// How many series they belong to.
        size_t count = 0;
    };
    /// After adding the series that are missing.
    RowSeries SeriesOf(const std::deque<Sample>& samples);
    /// The series of each key, after adding those that are missing.
    std::vector<qint64> SeriesOfKeys(const std::vector<const SeriesKey*>& keys);
    void AddSeries(const QSet<SeriesKey>& missing);
    /// Writes into `samples` or `recent_samples`, in the order of their series.
    void WriteSamples(const QString& table, const std::deque<Sample>& samples, const RowSeries& series,
                      qint64 firstId);
    /// Within a transaction.
    void MoveRecent();
    void WriteEvents(const std::deque<CSaveEvent>& events, qint64 firstId);
    void WriteDevices(const std::deque<DeviceEntry>& devices);
    /// These append to `rows`, and tell whether they found any. A station may have a series of its own and
    /// one from before stations were told apart.
    bool ReadRanges(const SeriesKey& key, const std::vector<qint64>& series, const Range& range, int limit,
                    std::vector<CDataUnit>& rows);
    bool ReadRange(const SeriesKey& key, qint64 series, const Range& range, int limit,
                   std::vector<CDataUnit>& rows);

    SqlConnection m_connection;
    const QString m_station;
    /// This station's series.
    QHash<SeriesKey, qint64> m_series;
    /// The same by the keys that rows point to, which are found without hashing their names.
    QHash<const SeriesKey*, qint64> m_seriesOfKeys;
    bool m_hasBytes = false;
    QString m_whyBlocksAreTexts;
    qint64 m_nextId = 0;
    qint64 m_endOfIds = 0;
    /// A file, which keeps rows in `recent_samples`.
    const bool m_keepsRecent;
    /// Rows may wait there; at the start, those that an end without closing left.
    bool m_hasRecent;
    /// The first stamp among them, or the earliest while that is not known.
    qint64 m_oldestRecent = std::numeric_limits<qint64>::min();
    std::chrono::steady_clock::time_point m_lastMove;
    int m_movesSinceCheckpoint = 0;
};

}  // namespace vexo
