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

    std::optional<CSaveEvent> TakeNotice();

private:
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
};

}  // namespace vexo
