#include "services/comm/trace.h"

#include "core/device/realtime_record.h"

#include <QLoggingCategory>
#include <QTime>

namespace vexo::comm {
namespace {

Q_LOGGING_CATEGORY(CommLog, "vexo.comm", QtWarningMsg)

}  // namespace

void Trace::Add(const QString& line)
{
    qCInfo(CommLog).noquote() << line;
    const std::scoped_lock lock(m_mutex);
    const QString stamped = QTime::currentTime().toString(Qt::ISODateWithMs) + ' ' + line.trimmed() + '\n';
    m_text += stamped.toUtf8();
    if (m_text.size() >= kCommTraceSize)
        m_text.remove(0, m_text.indexOf('\n', m_text.size() - kCommTraceSize) + 1);
}

void Trace::AddTracedFrame(const QString& line, const char* direction, QByteArrayView bytes)
{
    Add(line + ' ' + direction + ' ' + QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper()));
}

QByteArray Trace::Text() const
{
    const std::scoped_lock lock(m_mutex);
    return m_text;
}

void Trace::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_text.clear();
}

}  // namespace vexo::comm
