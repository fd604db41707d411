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
    Batch Take();
    /// As `Take`, when the program ends: during an outage or after a loss the rows come with the event that
    /// tells of it, which the next start delivers.
    Batch TakeAtEnd();

    /// A lost file is told of again in the event that ends the outage, since what it held is gone; the reason
    /// of any other first failure too, since the event log can't have taken it then. True when this begins
    /// an outage.
    bool NoteFailure(const QString& reason, bool lostFile = false);
    /// What tells of an outage or a loss once the store takes rows again: the event, and the number of
    /// dropped rows that it counts.
    struct Account {
        CSaveEvent event;
        size_t dropped = 0;
    };
    /// The account so far, while there is an outage or a loss to tell of. It is written before the rows that
    /// waited through it, so that no end leaves those without it.
    std::optional<Account> AccountSoFar() const;
    /// Once the event of `account` is written: tells the operator, and starts the account anew. False, and
    /// nothing done, when rows were dropped meanwhile, so that the event is written again with them; unless
    /// `anyway`, when the next account tells of those.
    bool Settle(const Account& account, bool anyway);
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
    CSaveEvent AccountEvent(const QString& opening) const;
    void Notify(const CSaveEvent& notice);

    const size_t m_maxRows;
    mutable std::mutex m_mutex;
    Batch m_waiting;
    size_t m_dropped = 0;
    std::optional<std::pair<std::chrono::local_seconds, std::chrono::local_seconds>> m_droppedSpan;
    std::optional<SYSTEMTIME> m_outageStart;
    QString m_outageCause;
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
