#include "server/relay/trace_log.h"

#include "core/net/modbus/frame.h"
#include "core/platform/clock.h"

#include <cstdio>

namespace vexo {
namespace {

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

    const std::scoped_lock lock(m_mutex);
    m_size += text.size();
    m_texts.push_back(std::move(text));
    while (m_size > m_capacity)
        TakeOldest();
}

void TraceLog::TraceTimed(const QByteArray& text)
{
    TraceText(text + "---" + TimeOfDay(GetLocalTime()));
}

void TraceLog::TraceData(const char* label, const QByteArray& frame)
{
    const SYSTEMTIME now = GetLocalTime();
    TraceText(label + Printed(",length:%04d,data: ", frame.size()) + MaskedHex(frame) +
              Printed(" %04d-%02d-%02d ", now.year, now.month, now.day) + TimeOfDay(now));
}

QByteArrayList TraceLog::DrainLog(qsizetype maxCount)
{
    const std::scoped_lock lock(m_mutex);
    QByteArrayList texts;
    while (!m_texts.empty() && texts.size() < maxCount)
        texts.append(TakeOldest());
    return texts;
}

void TraceLog::ResetLog()
{
    const std::scoped_lock lock(m_mutex);
    m_texts.clear();
    m_size = 0;
}

QByteArray TraceLog::TakeOldest()
{
    QByteArray text = std::move(m_texts.front());
    m_texts.pop_front();
    m_size -= text.size();
    return text;
}

}  // namespace vexo
