#pragma once

#include <QByteArrayList>

#include <deque>
#include <mutex>

namespace vexo {

/// The texts that the relay has written and no log window has taken yet. When it is full, the oldest give
/// way. Any thread may use it.
///
/// Frames and stamps are kept as they come and are written out only when the log is drained, so that the
/// relay's thread spends no time on the hexadecimal and the calendar.
class TraceLog
{
public:
    static constexpr qsizetype kDefaultCapacity = 10 * 1024 * 1024;

    explicit TraceLog(qsizetype capacityInBytes = kDefaultCapacity);

    /// A text without a line end is given one.
    void TraceText(QByteArray text);
    /// The text and the time of day.
    void TraceTimed(QByteArray text);
    /// A frame in hexadecimal, with its length and the time. The data of a password frame is masked.
    /// `label` must live as long as the log, as a literal does.
    void TraceData(const char* label, const QByteArray& frame);

    /// Takes the oldest texts.
    QByteArrayList DrainLog(qsizetype maxCount);
    void ResetLog();

private:
    enum class Kind { Text, Timed, Data };

    struct Entry {
        Kind kind;
        const char* label;
        QByteArray bytes;
        std::int64_t stampMs;  ///< on the monotonic clock
        qsizetype size;        ///< about what the written line takes
    };

    void Add(Entry entry);
    Entry TakeOldest();

    const qsizetype m_capacity;
    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    qsizetype m_size = 0;
};

}  // namespace vexo
