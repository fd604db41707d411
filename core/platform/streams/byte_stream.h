#pragma once

#include "core/platform/streams/wait_signal.h"

#include <QByteArray>
#include <QString>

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
    QByteArray Read(const WaitLimit& limit);
    /// What has arrived already.
    QByteArray ReadAvailable();
    /// Writes all of the bytes, or closes the stream.
    bool Write(QByteArrayView bytes, const WaitLimit& limit);
    /// Closes at once. Bytes that the system has not delivered yet are discarded, not sent later.
    void Abort(QString reason);

private:
    Descriptor m_descriptor;
    Kind m_kind = Kind::Socket;
    QString m_closeReason;
};

}  // namespace vexo
