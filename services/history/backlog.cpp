#include "services/history/backlog.h"

#include "core/engine/database_exports.h"

namespace vexo {
namespace {

constexpr size_t kMaxEvents = 50'000;
constexpr size_t kMaxNotices = 100;

/// Returns how many were dropped.
template <class T>
size_t DropOldest(std::deque<T>& queue, size_t keep)
{
    const size_t excess = queue.size() - std::min(queue.size(), keep);
    queue.erase(queue.begin(), queue.begin() + static_cast<ptrdiff_t>(excess));
    return excess;
}

CSaveEvent Report(const QString& text)
{
    return {GetLocalTime(), database::kOutageEventType, text};
}

}  // namespace

Backlog::Backlog(size_t maxRows)
    : m_maxRows(maxRows)
{}

void Backlog::Add(std::vector<Sample> samples)
{
    const std::lock_guard lock(m_mutex);
    std::ranges::move(samples, std::back_inserter(m_waiting.samples));
    m_dropped += DropOldest(m_waiting.samples, m_maxRows);
}

void Backlog::Add(const CSaveEvent& event)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.events.push_back(event);
    m_dropped += DropOldest(m_waiting.events, kMaxEvents);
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

size_t Backlog::RowCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting.samples.size();
}

void Backlog::NoteFailure(const QString& reason, bool lostFile)
{
    const std::lock_guard lock(m_mutex);
    if (lostFile)
        m_losses.append(reason);
    if (m_outageStart)
        return;
    m_outageStart = GetLocalTime();
    Notify(Report((lostFile ? "The history database was lost: " : "The history database can't be reached: ") +
                  reason));
}

bool Backlog::NoteSuccess()
{
    const std::lock_guard lock(m_mutex);
    if (!m_outageStart && m_dropped == 0)
        return false;
    const QString cause = m_outageStart
                              ? "The history database is back; it was lost at " + m_outageStart->ToString()
                              : QString("The history database could not keep up");
    QString text = cause + ". ";
    for (const QString& loss : std::as_const(m_losses))
        text += loss + ". ";
    const CSaveEvent event = Report(text + QString("Rows dropped: %1.").arg(m_dropped));
    m_waiting.events.push_back(event);
    Notify(event);
    m_outageStart.reset();
    m_losses.clear();
    m_dropped = 0;
    return true;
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
    DropOldest(m_notices, kMaxNotices);
}

}  // namespace vexo
