#pragma once

#include <QByteArrayView>

#include <optional>

namespace vexo::comm {

/// Tells a request that the line hands back from the reply that follows it. A two-wire adapter whose receiver
/// stays on while it sends gives back every byte of every request, ahead of any reply.
///
/// A read's copy can never be its own reply, so the copy shows that the line echoes, and a reply that comes
/// first and whole that it does not. The reply to a write has the request's very bytes: on a line that echoes
/// it is the second copy, on one that does not the first, and on one that has not shown which, neither can be
/// told. The line therefore learns from its reads, and a request whose reply could be its copy waits until
/// the line knows.
class EchoWatch
{
public:
    enum class Echo { Unknown, Echoes, DoesNot };

    /// What arrived after the request: the part that is its copy, and the bytes for the frame reader. These
    /// are `held`, the start of the request that seemed to come back and proved not to, then `rest`.
    struct Heard {
        QByteArrayView held;
        QByteArrayView rest;
    };

    Echo Known() const { return m_known; }
    /// On a line that has just been opened, where another adapter may be.
    void Forget() { m_known = Echo::Unknown; }

    /// Before a request is written. `sent` lasts until `Conclude`. `mayBeItsOwnReply` is true when a reply
    /// that fits could have the request's bytes; such a request goes only on a line whose echo is known.
    void Expect(QByteArrayView sent, bool mayBeItsOwnReply);
    Heard Take(QByteArrayView bytes);
    /// After the exchange. `answeredFirst` is true when a frame answered it and nothing came before that
    /// frame. Returns what the line is now known to do, when that has changed.
    std::optional<Echo> Conclude(bool answeredFirst);

private:
    Echo m_known = Echo::Unknown;
    QByteArrayView m_sent;
    /// How many bytes of the request have come back so far.
    qsizetype m_matched = 0;
    bool m_isWatching = false;
    bool m_isCopyHeard = false;
    bool m_teaches = false;
};

}  // namespace vexo::comm
