#include "core/platform/streams/byte_stream.h"

#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace vexo {
namespace {

constexpr int kReadSize = 4096;
/// What the thread's last read took. One buffer serves all of a thread's streams, and stays in its cache.
thread_local char t_received[kReadSize];

bool ShouldTryAgain()
{
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

ByteStream::ByteStream(Descriptor descriptor, Kind kind)
    : m_descriptor(std::move(descriptor))
    , m_kind(kind)
{}

ByteStream ByteStream::Failed(QString reason)
{
    ByteStream stream;
    stream.m_closeReason = std::move(reason);
    return stream;
}

ByteStream ByteStream::FailedBySystem()
{
    return Failed(qt_error_string(errno));
}

QByteArrayView ByteStream::Receive(const WaitLimit& limit)
{
    while (IsOpen() && WaitUntilReady(m_descriptor, Readiness::ToRead, limit)) {
        const QByteArrayView bytes = ReceiveAvailable();
        if (!bytes.isEmpty() || WaitClock::now() >= limit.deadline)
            return bytes;
    }
    return {};
}

QByteArrayView ByteStream::ReceiveAvailable()
{
    if (!IsOpen())
        return {};
    const ssize_t count = ::read(m_descriptor.Number(), t_received, kReadSize);
    // A read that leaves room in the buffer took all there was.
    const bool isReadUp = (count > 0 && count < kReadSize) || (count < 0 && errno == EAGAIN);
    m_readUpAt = isReadUp ? WaitsBegun() : kNotReadUp;
    if (count > 0)
        return {t_received, count};
    if (count == 0)
        Abort(QStringLiteral("Closed by the other side"));
    else if (!ShouldTryAgain())
        Abort(qt_error_string(errno));
    return {};
}

bool ByteStream::Write(QByteArrayView bytes, const WaitLimit& limit)
{
    while (IsOpen() && !bytes.isEmpty()) {
        const int number = m_descriptor.Number();
        const auto size = static_cast<std::size_t>(bytes.size());
        const ssize_t count = m_kind == Kind::Socket ? ::send(number, bytes.data(), size, MSG_NOSIGNAL)
                                                     : ::write(number, bytes.data(), size);
        if (count >= 0)
            bytes = bytes.sliced(count);
        else if (!ShouldTryAgain())
            Abort(qt_error_string(errno));
        else if (!WaitUntilReady(m_descriptor, Readiness::ToWrite, limit))
            Abort(QStringLiteral("The other side takes no data"));
    }
    return IsOpen();
}

void ByteStream::Abort(QString reason)
{
    if (!IsOpen())
        return;
    if (m_kind == Kind::Socket) {
        const linger discard = {1, 0};
        ::setsockopt(m_descriptor.Number(), SOL_SOCKET, SO_LINGER, &discard, sizeof discard);
    } else {
        ::tcflush(m_descriptor.Number(), TCOFLUSH);
    }
    m_descriptor = {};
    m_closeReason = std::move(reason);
}

}  // namespace vexo
