#pragma once

#include "services/history/batch.h"

#include <QStringList>

#include <mutex>
#include <span>

namespace vexo {

/// The rows that wait to be written, and the account of what kept them waiting. Safe from any thread.
class Backlog
{
public:
    /// Beyond `maxRows` the oldest are dropped. Events have a bound of their own, so values never displace
    /// them.
    explicit Backlog(size_t maxRows);

    /// Returns how many rows wait then. They are taken into the queue as they are made, which spares a copy.
    size_t Add(std::span<const CDataUnit> rows);
    void Add(const CSaveEvent& event);
    void Add(DeviceEntry device);
    /// The key that rows of this content refer to. Keys are kept while the history runs.
    const SeriesKey* Intern(const SeriesKey& key);
    /// Puts rows from before this start ahead of those that wait.
    void Restore(Batch batch);
    Batch Take();
    /// As `Take`, when the program ends: during an outage or after a loss the rows come with the event that
    /// tells of it, which the next start delivers.
    Batch TakeAtEnd();

    /// A lost file is told of again in the event that ends the outage, since what it held is gone.
    void NoteFailure(const QString& reason, bool lostFile = false);
    /// After an outage or a loss, adds the one event that tells of it, and then returns true.
    bool NoteSuccess();
    bool IsInOutage() const;
    /// An event of the library's own, for the event log and the operator.
    void Tell(const QString& text);

    std::optional<CSaveEvent> TakeNotice();

private:
    /// What the keys of rows are found by, as the rows give them: by kind and table, then by name.
    struct RowTable {
        DataUnitKind kind;
        QString table;

        friend bool operator==(const RowTable&, const RowTable&) = default;
        friend size_t qHash(const RowTable& key, size_t seed)
        {
            return qHashMulti(seed, qToUnderlying(key.kind), key.table);
        }
    };

    struct KeptKey {
        SeriesKey key;
        /// The name that the row after one of this key gave last time, and its key: a device's rows come in
        /// the same order at each scan, and are then found without looking their names up.
        QString nextName;
        KeptKey* next = nullptr;
    };
    using KeysOfTable = QHash<QString, KeptKey*>;

    /// The key of what a row gives, made on first use. `keys` are those of the kind and table.
    KeptKey& KeyOf(KeysOfTable& keys, DataUnitKind kind, const QString& table, const QString& name);
    /// Drops what lies beyond the bounds, and notes its number and stamps.
    void KeepWithinBounds();
    void NoteDropped(std::chrono::local_seconds stamp);
    /// The event that tells of the outage or loss; `opening` goes before the time at which it began.
    CSaveEvent Account(const QString& opening) const;
    void Notify(const CSaveEvent& notice);

    const size_t m_maxRows;
    mutable std::mutex m_mutex;
    Batch m_waiting;
    size_t m_dropped = 0;
    std::optional<std::pair<std::chrono::local_seconds, std::chrono::local_seconds>> m_droppedSpan;
    std::optional<SYSTEMTIME> m_outageStart;
    QStringList m_losses;
    std::deque<CSaveEvent> m_notices;
    /// Never shrinks, so that what rows point to stays. A key that rows give in two ways, such as a table
    /// in another case, is kept twice, which does no harm.
    std::deque<KeptKey> m_keptKeys;
    /// By what rows give. The rows of a device come one after another, so their table is compared before
    /// their names are looked up: making each row's key anew, with its names, cost as much as the rest of
    /// saving the row.
    QHash<RowTable, KeysOfTable> m_keys;
};

}  // namespace vexo
