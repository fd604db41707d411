#include "tests/server/support/peer.h"

#include "core/platform/streams/tcp_stream.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vexo {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

WaitLimit Patience(const WaitSignal* stop = nullptr)
{
    return {WaitClock::now() + std::chrono::seconds(30), stop};
}

}  // namespace

Peer::Peer(int port)
    : Peer(TcpConnector(kLoopback, static_cast<std::uint16_t>(port)).Connect(Patience()))
{}

Peer::Peer(ByteStream stream)
    : m_stream(std::move(stream))
{}

Peer Peer::DialIn(int port, std::uint8_t address)
{
    Peer controller(port);
    controller.Send({address, modbus::Function::Upload});
    controller.Receive();
    return controller;
}

Peer Peer::From(const char* localAddress, int port)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, localAddress, &address.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket.Number(), generic, sizeof address) != 0)
        return Peer(ByteStream::FailedBySystem());

    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(socket.Number(), generic, sizeof address) != 0 && errno != EINPROGRESS)
        return Peer(ByteStream::FailedBySystem());
    int error = 0;
    socklen_t size = sizeof error;
    if (!WaitUntilReady(socket, Readiness::ToWrite, Patience()) ||
        getsockopt(socket.Number(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return Peer(ByteStream::Failed("not connected"));
    return Peer(ByteStream(std::move(socket), ByteStream::Kind::Socket));
}

void Peer::Write(QByteArrayView bytes)
{
    m_stream.Write(bytes, Patience());
}

std::optional<modbus::Frame> Peer::Receive(const WaitSignal* stop)
{
    return Receive(Patience(stop));
}

std::optional<modbus::Frame> Peer::ReceiveWithin(std::chrono::milliseconds patience)
{
    return Receive(WaitLimit{WaitClock::now() + patience});
}

std::optional<modbus::Frame> Peer::Receive(const WaitLimit& limit)
{
    for (;;) {
        if (std::optional<modbus::Frame> frame = m_reader.Next())
            return frame;
        const QByteArray bytes = m_stream.Read(limit);
        if (bytes.isEmpty())
            return std::nullopt;
        m_reader.Append(bytes);
    }
}

void Peer::LimitReceiveBuffer(int bytes)
{
    setsockopt(m_stream.Handle().Number(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void Peer::Echo(const WaitSignal& stop)
{
    while (const std::optional<modbus::Frame> request = Receive(&stop))
        Send(*request);
}

int FreePort()
{
    // Below the range from which the system gives connecting sockets their ports (32768 and up), so that no
    // connection of a test that runs beside this one can take the port before its server binds it. Each
    // process starts at a place of its own, so two tests seldom try the same port.
    constexpr int kFirst = 20000;
    constexpr int kCount = 12000;
    static std::atomic<int> next = static_cast<int>(getpid() * 7919L % kCount);
    for (int tried = 0; tried < kCount; ++tried) {
        const int port = kFirst + next++ % kCount;
        if (TcpListener(kLoopback, static_cast<std::uint16_t>(port)).Port() != 0)
            return port;
    }
    return TcpListener(kLoopback, 0).Port();
}

}  // namespace vexo
