#pragma once

#include <QByteArrayList>

#include <deque>
#include <memory>
#include <mutex>

namespace vexo {

/// The texts that the relay has written and no log window has taken yet. When it is full, the oldest give
/// way. Any thread may use it.
///
/// Frames and stamps are kept as they come and are written out only when the log is drained, so that the
/// relay's thread spends no time on the hexadecimal and the calendar. Their bytes are copied one after the
/// other into a ring of the log's capacity, which a line's size never falls below, so that keeping a frame
/// allocates nothing and holds on to no buffer of the relay's.
class TraceLog
{
public:
    static constexpr qsizetype kDefaultCapacity = 10 * 1024 * 1024;

    explicit TraceLog(qsizetype capacityInBytes = kDefaultCapacity);

    /// A text without a line end is given one.
    void TraceText(QByteArray text);
    /// The text and the time of day.
    void TraceTimed(QByteArray text);
    /// A frame in hexadecimal, with its length and the time, `stampMs` on the monotonic clock. The data of a
    /// password frame is masked. `label` must live as long as the log, as a literal does.
    void TraceData(const char* label, QByteArrayView frame, std::int64_t stampMs);

    /// Takes the oldest texts.
    QByteArrayList DrainLog(qsizetype maxCount);
    void ResetLog();

private:
    enum class Kind { Text, Timed, Data };

    /// The bytes of an entry follow those of the one before it in the ring.
    struct Entry {
        Kind kind;
        const char* label;
        std::int64_t stampMs;  ///< on the monotonic clock
        qsizetype length;      ///< of its bytes
        qsizetype size;        ///< about what the written line takes, never less than `length`
    };
    struct Taken {
        Entry entry;
        QByteArray bytes;
    };

    void Add(const Entry& entry, QByteArrayView bytes);
    Taken TakeOldest();
    void Discard();

    const qsizetype m_capacity;
    std::mutex m_mutex;
    std::unique_ptr<char[]> m_ring;
    /// Where the bytes of the oldest entry begin, and where those of the next one will.
    qsizetype m_oldest = 0;
    qsizetype m_next = 0;
    std::deque<Entry> m_entries;
    qsizetype m_size = 0;
};

}  // namespace vexo
