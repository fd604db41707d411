#include "server/relay/trace_log.h"

#include "core/net/modbus/frame.h"
#include "core/platform/clock.h"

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

}  // namespace

TraceLog::TraceLog(qsizetype capacityInBytes)
    : m_capacity(capacityInBytes)
{}

void TraceLog::TraceText(QByteArray text)
{
    if (!text.contains('\n'))
        text.append('\n');
    const qsizetype size = text.size();
    Add({Kind::Text, nullptr, std::move(text), 0, size});
}

void TraceLog::TraceTimed(QByteArray text)
{
    const qsizetype size = text.size() + kDataLineExtra;
    Add({Kind::Timed, nullptr, std::move(text), GetMonotonicMs(), size});
}

void TraceLog::TraceData(const char* label, const QByteArray& frame)
{
    const auto size = static_cast<qsizetype>(std::strlen(label)) + 3 * frame.size() + kDataLineExtra;
    Add({Kind::Data, label, frame, GetMonotonicMs(), size});
}

void TraceLog::Add(Entry entry)
{
    const std::scoped_lock lock(m_mutex);
    m_size += entry.size;
    m_entries.push_back(std::move(entry));
    while (m_size > m_capacity)
        TakeOldest();
}

QByteArrayList TraceLog::DrainLog(qsizetype maxCount)
{
    std::vector<Entry> taken;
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
    for (const Entry& entry : taken) {
        if (entry.kind == Kind::Text) {
            texts.append(entry.bytes);
            continue;
        }
        const SYSTEMTIME time = SYSTEMTIME::From(QDateTime::fromMSecsSinceEpoch(
            nowEpochMs + entry.stampMs - nowMs, Qt::OffsetFromUTC, offsetSeconds));
        if (entry.kind == Kind::Timed)
            texts.append(entry.bytes + "---" + TimeOfDay(time));
        else
            texts.append(entry.label + Printed(",length:%04d,data: ", entry.bytes.size()) +
                         MaskedHex(entry.bytes) +
                         Printed(" %04d-%02d-%02d ", time.year, time.month, time.day) + TimeOfDay(time));
    }
    return texts;
}

void TraceLog::ResetLog()
{
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
    m_size = 0;
}

TraceLog::Entry TraceLog::TakeOldest()
{
    Entry entry = std::move(m_entries.front());
    m_entries.pop_front();
    m_size -= entry.size;
    return entry;
}

}  // namespace vexo
