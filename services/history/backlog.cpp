#include "services/history/backlog.h"

#include "core/device/history_query.h"
#include "core/engine/database_exports.h"

namespace vexo {
namespace {

constexpr size_t kMaxEvents = 50'000;
constexpr size_t kMaxNotices = 100;

/// Calls `drop` with each that is dropped.
template <class T, class Drop>
void DropOldest(std::deque<T>& queue, size_t keep, Drop drop)
{
    const auto end = queue.begin() + static_cast<ptrdiff_t>(queue.size() - std::min(queue.size(), keep));
    std::for_each(queue.begin(), end, drop);
    queue.erase(queue.begin(), end);
}

QString TimeText(std::chrono::local_seconds stamp)
{
    return FromWallSeconds(stamp).ToString();
}

/// Rows of one device share their table's text, which a comparison would read through for each row.
bool IsSameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

CSaveEvent Report(const QString& text)
{
    return {GetLocalTime(), database::kOutageEventType, text};
}

}  // namespace

Backlog::Backlog(size_t maxRows)
    : m_maxRows(maxRows)
{}

size_t Backlog::Add(std::span<const CDataUnit> rows)
{
    const std::lock_guard lock(m_mutex);
    const CDataUnit* tableOf = nullptr;
    KeysOfTable* keys = nullptr;
    KeptKey* previous = nullptr;
    const SYSTEMTIME* timeOf = nullptr;
    std::chrono::local_seconds wallTime;
    for (const CDataUnit& row : rows) {
        if (!timeOf || !(row.time == *timeOf)) {
            wallTime = ToWallSeconds(row.time);
            timeOf = &row.time;
        }
        if (!tableOf || row.kind != tableOf->kind || !IsSameText(row.table, tableOf->table)) {
            keys = &m_keys[{row.kind, row.table}];
            tableOf = &row;
            previous = nullptr;
        }
        KeptKey* kept =
            previous && previous->next && IsSameText(row.name, previous->nextName) ? previous->next : nullptr;
        if (!kept) {
            kept = &KeyOf(*keys, row.kind, row.table, row.name);
            if (previous) {
                previous->nextName = row.name;
                previous->next = kept;
            }
        }
        m_waiting.samples.push_back(Sample::From(row, kept->key, wallTime));
        previous = kept;
    }
    KeepWithinBounds();
    return m_waiting.samples.size();
}

const SeriesKey* Backlog::Intern(const SeriesKey& key)
{
    const std::lock_guard lock(m_mutex);
    return &KeyOf(m_keys[{key.kind, key.table}], key.kind, key.table, key.name).key;
}

Backlog::KeptKey& Backlog::KeyOf(KeysOfTable& keys, DataUnitKind kind, const QString& table,
                                 const QString& name)
{
    KeptKey*& kept = keys[name];
    if (!kept)
        kept = &m_keptKeys.emplace_back(KeptKey{SeriesKey::Of(kind, table, name)});
    return *kept;
}

void Backlog::Add(const CSaveEvent& event)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.events.push_back(event);
    KeepWithinBounds();
}

void Backlog::KeepWithinBounds()
{
    DropOldest(m_waiting.samples, m_maxRows, [this](const Sample& sample) { NoteDropped(sample.stamp); });
    DropOldest(m_waiting.events, kMaxEvents,
               [this](const CSaveEvent& event) { NoteDropped(ToWallSeconds(event.time)); });
}

void Backlog::NoteDropped(std::chrono::local_seconds stamp)
{
    ++m_dropped;
    if (!m_droppedSpan)
        m_droppedSpan.emplace(stamp, stamp);
    m_droppedSpan->first = std::min(m_droppedSpan->first, stamp);
    m_droppedSpan->second = std::max(m_droppedSpan->second, stamp);
}

void Backlog::Add(DeviceEntry device)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_waiting.devices, [&](const DeviceEntry& older) { return older.table == device.table; });
    m_waiting.devices.push_back(std::move(device));
}

Batch Backlog::Take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_waiting, {});
}

Batch Backlog::TakeAtEnd()
{
    const std::lock_guard lock(m_mutex);
    if (m_outageStart || m_dropped > 0)
        m_waiting.events.push_back(
            AccountEvent("The program ended while the history database was lost, since"));
    return std::exchange(m_waiting, {});
}

bool Backlog::NoteFailure(const QString& reason, bool lostFile)
{
    const std::lock_guard lock(m_mutex);
    if (lostFile)
        m_losses.append(reason);
    if (m_outageStart)
        return false;
    m_outageStart = GetLocalTime();
    m_outageCause = lostFile ? QString() : reason;
    Notify(Report((lostFile ? "The history database was lost: " : "The history database can't be reached: ") +
                  reason));
    return true;
}

std::optional<Backlog::Account> Backlog::AccountSoFar() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_outageStart && m_dropped == 0)
        return std::nullopt;
    return Account{AccountEvent("The history database is back; it was lost at"), m_dropped};
}

bool Backlog::Settle(const Account& account, bool anyway)
{
    const std::lock_guard lock(m_mutex);
    if (m_dropped != account.dropped && !anyway)
        return false;
    Notify(account.event);
    m_outageStart.reset();
    m_outageCause.clear();
    m_losses.clear();
    m_dropped -= std::min(m_dropped, account.dropped);
    if (m_dropped == 0)
        m_droppedSpan.reset();
    return true;
}

CSaveEvent Backlog::AccountEvent(const QString& opening) const
{
    QString text = m_outageStart ? opening + ' ' + m_outageStart->ToString() + ". "
                                 : QString("The history database could not keep up. ");
    for (const QString& loss : m_losses)
        text += loss + ". ";
    text += QString("Rows dropped: %1").arg(m_dropped);
    if (m_droppedSpan)
        text += QString(", stamped from %1 to %2")
                    .arg(TimeText(m_droppedSpan->first), TimeText(m_droppedSpan->second));
    if (m_outageStart && !m_outageCause.isEmpty())
        text += ". Cause: " + m_outageCause;
    return Report(text + '.');
}

void Backlog::Tell(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    const CSaveEvent event = Report(text);
    m_waiting.events.push_back(event);
    Notify(event);
    KeepWithinBounds();
}

bool Backlog::IsInOutage() const
{
    const std::lock_guard lock(m_mutex);
    return m_outageStart.has_value();
}

std::optional<CSaveEvent> Backlog::TakeNotice()
{
    const std::lock_guard lock(m_mutex);
    if (m_notices.empty())
        return std::nullopt;
    const CSaveEvent notice = m_notices.front();
    m_notices.pop_front();
    return notice;
}

void Backlog::Notify(const CSaveEvent& notice)
{
    m_notices.push_back(notice);
    DropOldest(m_notices, kMaxNotices, [](const CSaveEvent&) {});
}

}  // namespace vexo
