#include "server/relay/trace_log.h"

#include "core/net/modbus/frame.h"
#include "core/platform/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vexo {
namespace {

/// What a data line takes beside its label and its hexadecimal.
constexpr qsizetype kDataLineExtra = 48;

template <class... Numbers>
QByteArray Printed(const char* format, Numbers... numbers)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, static_cast<int>(numbers)...);
    return text.data();
}

QByteArray TimeOfDay(const SYSTEMTIME& time)
{
    return Printed("%02d:%02d:%02d %04d\r\n", time.hour, time.minute, time.second, time.milliseconds);
}

QByteArray MaskedHex(const QByteArray& frame)
{
    constexpr qsizetype kDataOffset = modbus::kTcpHeaderSize + 2;
    const bool isSecret = frame.size() > kDataOffset &&
                          frame[kDataOffset - 1] == static_cast<char>(modbus::Function::GetPassword);
    const QByteArray shown = isSecret ? frame.first(kDataOffset) : frame;
    return shown.toHex(' ').toUpper() + QByteArray(" **").repeated(frame.size() - shown.size());
}

/// Copy bytes into the ring and out of it, from `at` on and round past its end.
void CopyInto(char* ring, qsizetype capacity, qsizetype at, QByteArrayView bytes)
{
    const qsizetype first = std::min(bytes.size(), capacity - at);
    std::copy_n(bytes.data(), first, ring + at);
    std::copy_n(bytes.data() + first, bytes.size() - first, ring);
}

void CopyOut(const char* ring, qsizetype capacity, qsizetype at, char* bytes, qsizetype length)
{
    const qsizetype first = std::min(length, capacity - at);
    std::copy_n(ring + at, first, bytes);
    std::copy_n(ring, length - first, bytes + first);
}

}  // namespace

TraceLog::TraceLog(qsizetype capacityInBytes)
    : m_capacity(std::max<qsizetype>(capacityInBytes, 0))
    // Left as the system gives it: its pages are touched as the log first fills them.
    , m_ring(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(m_capacity)))
{}

void TraceLog::TraceText(QByteArray text)
{
    if (!text.contains('\n'))
        text.append('\n');
    Add({Kind::Text, nullptr, 0, text.size(), text.size()}, text);
}

void TraceLog::TraceTimed(QByteArray text)
{
    Add({Kind::Timed, nullptr, GetMonotonicMs(), text.size(), text.size() + kDataLineExtra}, text);
}

void TraceLog::TraceData(const char* label, QByteArrayView frame, std::int64_t stampMs)
{
    const auto size = static_cast<qsizetype>(std::strlen(label)) + 3 * frame.size() + kDataLineExtra;
    Add({Kind::Data, label, stampMs, frame.size(), size}, frame);
}

void TraceLog::Add(const Entry& entry, QByteArrayView bytes)
{
    const std::scoped_lock lock(m_mutex);
    // What stays takes no more of the ring than the sizes of its lines add up to, so the bytes fit.
    if (entry.size > m_capacity)
        return;
    while (m_size + entry.size > m_capacity)
        Discard();
    CopyInto(m_ring.get(), m_capacity, m_next, bytes);
    m_next = (m_next + entry.length) % m_capacity;
    m_size += entry.size;
    m_entries.push_back(entry);
}

QByteArrayList TraceLog::DrainLog(qsizetype maxCount)
{
    std::vector<Taken> taken;
    {
        const std::scoped_lock lock(m_mutex);
        while (!m_entries.empty() && std::ssize(taken) < maxCount)
            taken.push_back(TakeOldest());
    }

    // One reading of both clocks places every stamp in the local time, even across a step of the latter. The
    // offset of now serves them all, so that the time zone is not looked up for each.
    const QDateTime now = GetLocalDateTime();
    const std::int64_t nowMs = GetMonotonicMs();
    const qint64 nowEpochMs = now.toMSecsSinceEpoch();
    const int offsetSeconds = now.offsetFromUtc();
    QByteArrayList texts;
    texts.reserve(std::ssize(taken));
    for (const auto& [entry, bytes] : taken) {
        if (entry.kind == Kind::Text) {
            texts.append(bytes);
            continue;
        }
        const SYSTEMTIME time = SYSTEMTIME::From(QDateTime::fromMSecsSinceEpoch(
            nowEpochMs + entry.stampMs - nowMs, Qt::OffsetFromUTC, offsetSeconds));
        if (entry.kind == Kind::Timed)
            texts.append(bytes + "---" + TimeOfDay(time));
        else
            texts.append(entry.label + Printed(",length:%04d,data: ", bytes.size()) + MaskedHex(bytes) +
                         Printed(" %04d-%02d-%02d ", time.year, time.month, time.day) + TimeOfDay(time));
    }
    return texts;
}

void TraceLog::ResetLog()
{
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
    m_size = 0;
    m_oldest = m_next;
}

TraceLog::Taken TraceLog::TakeOldest()
{
    const Entry& entry = m_entries.front();
    QByteArray bytes(entry.length, Qt::Uninitialized);
    CopyOut(m_ring.get(), m_capacity, m_oldest, bytes.data(), entry.length);
    Taken taken{entry, std::move(bytes)};
    Discard();
    return taken;
}

void TraceLog::Discard()
{
    const Entry& entry = m_entries.front();
    m_oldest = (m_oldest + entry.length) % m_capacity;
    m_size -= entry.size;
    m_entries.pop_front();
}

}  // namespace vexo
