#pragma once

#include "core/platform/streams/wait_signal.h"

#include <QByteArray>
#include <QString>

#include <limits>

namespace vexo {

/// An open TCP connection or serial line, for use by one thread. It closes itself when the line fails.
class ByteStream
{
public:
    enum class Kind { Socket, Terminal };

    ByteStream() = default;
    /// The descriptor must be non-blocking.
    ByteStream(Descriptor descriptor, Kind kind);
    /// A closed stream that tells why it could not be opened.
    static ByteStream Failed(QString reason);
    /// The same, with the reason that the last system call gave.
    static ByteStream FailedBySystem();

    bool IsOpen() const { return m_descriptor.IsOpen(); }
    const QString& CloseReason() const { return m_closeReason; }
    const Descriptor& Handle() const { return m_descriptor; }

    /// Waits for some bytes. Empty when the limit ended the wait, or when the stream is closed now.
    QByteArray Read(const WaitLimit& limit) { return Receive(limit).toByteArray(); }
    /// What has arrived already.
    QByteArray ReadAvailable() { return ReceiveAvailable().toByteArray(); }
    /// As `Read` and `ReadAvailable`, without a copy: the bytes stay valid until this thread reads again.
    QByteArrayView Receive(const WaitLimit& limit);
    QByteArrayView ReceiveAvailable();
    /// Whether the last read took all that had arrived and the thread has not waited since, so that what may
    /// have come after it came in the instant of the caller's own work. A read now would most likely find
    /// nothing, and a byte that came in that instant could as well have come just after.
    bool IsReadUp() const { return IsOpen() && m_readUpAt == WaitsBegun(); }
    /// Writes all of the bytes, or closes the stream.
    bool Write(QByteArrayView bytes, const WaitLimit& limit);
    /// Closes at once. Bytes that the system has not delivered yet are discarded, not sent later.
    void Abort(QString reason);

private:
    Descriptor m_descriptor;
    Kind m_kind = Kind::Socket;
    QString m_closeReason;
    static constexpr std::uint64_t kNotReadUp = std::numeric_limits<std::uint64_t>::max();
    /// `WaitsBegun` at the last read, when it found no more than it took.
    std::uint64_t m_readUpAt = kNotReadUp;
};

}  // namespace vexo
