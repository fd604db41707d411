#pragma once

#include <QByteArrayList>

#include <deque>
#include <mutex>

namespace vexo {

/// The texts that the relay has written and no log window has taken yet. When it is full, the oldest give
/// way. Any thread may use it.
class TraceLog
{
public:
    static constexpr qsizetype kDefaultCapacity = 10 * 1024 * 1024;

    explicit TraceLog(qsizetype capacityInBytes = kDefaultCapacity);

    /// A text without a line end is given one.
    void TraceText(QByteArray text);
    /// The text and the time of day.
    void TraceTimed(const QByteArray& text);
    /// A frame in hexadecimal, with its length and the time. The data of a password frame is masked.
    void TraceData(const char* label, const QByteArray& frame);

    /// Takes the oldest texts.
    QByteArrayList DrainLog(qsizetype maxCount);
    void ResetLog();

private:
    QByteArray TakeOldest();

    const qsizetype m_capacity;
    std::mutex m_mutex;
    std::deque<QByteArray> m_texts;
    qsizetype m_size = 0;
};

}  // namespace vexo
