#pragma once

#include "core/net/modbus/frame.h"

namespace vexo::modbus {

/// Which frames a stream carries. The length of an RTU frame depends on it.
enum class Direction { Requests, Replies };

/// Finds the frames in a stream of bytes, however it was split or joined, and skips what is no frame.
///
/// RTU frames are found by their content, not by pauses, as neither TCP nor a USB adapter keeps those.
/// Once `Next` has returned nothing, the reader holds less than one frame's worth of bytes.
class FrameReader
{
public:
    FrameReader(Framing framing, Direction direction);

    Framing GetFraming() const { return m_framing; }

    /// Forgets what it holds, and keeps its memory.
    void Reset();
    void Append(QByteArrayView bytes);
    /// As `Append`, but the bytes must stay as they are until `Next` has returned nothing: whole TCP frames
    /// are read where they lie, and only what is left of them is copied.
    void Lend(QByteArrayView bytes);
    std::optional<Frame> Next();
    /// The same into `frame`, whose data keeps its memory when nothing else shares it. False when there is
    /// none yet, and `frame` is left as it was.
    bool Next(Frame& frame);

    /// Names the request whose reply is due. While that reply is arriving in pieces, data inside it that
    /// happens to look like an RTU frame is not taken for one.
    void Await(const Frame& request);

    bool HasPendingBytes() const { return !m_buffer.isEmpty() || !m_lent.isEmpty(); }
    /// How many bytes were not part of any frame. Above 0, the stream has been out of step.
    qsizetype SkippedBytes() const { return m_skipped; }

private:
    bool NextRtu(Frame& frame);
    bool NextAscii(Frame& frame);
    bool NextTcp(Frame& frame);
    /// Takes a whole TCP frame off the front of the bytes that were lent, if one is there.
    bool NextLentTcp(Frame& frame);
    /// Copies what is left of the lent bytes into the buffer.
    void KeepLent();
    bool BeginsAwaitedReply(QByteArrayView bytes) const;
    void Skip(qsizetype count);
    void Consume(qsizetype count);

    Framing m_framing;
    Direction m_direction;
    QByteArray m_buffer;
    /// Appended bytes that no frame has taken yet, while the buffer is empty. They stay the caller's.
    QByteArrayView m_lent;
    qsizetype m_skipped = 0;
    std::optional<Frame> m_awaited;
};

}  // namespace vexo::modbus
