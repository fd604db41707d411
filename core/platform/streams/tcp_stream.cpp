#include "core/platform/streams/tcp_stream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>

#include <cerrno>
#include <thread>

namespace vexo {
namespace {

constexpr int kSocketFlags = SOCK_CLOEXEC | SOCK_NONBLOCK;
constexpr int kKeepAliveIdleSeconds = 10;
constexpr int kKeepAliveIntervalSeconds = 5;
constexpr int kKeepAliveProbes = 3;

void SetOption(const Descriptor& socket, int level, int option, int value)
{
    ::setsockopt(socket.Number(), level, option, &value, sizeof value);
}

/// Small frames leave at once, and a peer that vanished is noticed even when nothing is being sent.
ByteStream StreamOver(Descriptor socket)
{
    SetOption(socket, IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
    SetOption(socket, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
    SetOption(socket, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
    SetOption(socket, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    return {std::move(socket), ByteStream::Kind::Socket};
}

ByteStream ConnectTo(const addrinfo& address, const WaitLimit& limit)
{
    Descriptor socket(::socket(address.ai_family, SOCK_STREAM | kSocketFlags, 0));
    if (!socket.IsOpen())
        return ByteStream::FailedBySystem();
    if (::connect(socket.Number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return ByteStream::FailedBySystem();
    if (!WaitUntilReady(socket, Readiness::ToWrite, limit))
        return ByteStream::Failed(qt_error_string(ETIMEDOUT));

    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.Number(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 ? StreamOver(std::move(socket)) : ByteStream::Failed(qt_error_string(error));
}

}  // namespace

/// One question to the resolver. It cannot be cancelled, so whoever ends last frees it.
struct TcpConnector::Lookup {
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses{nullptr, &::freeaddrinfo};
    int error = 0;
    WaitSignal done;

    bool Resolve(const QByteArray& host, const QByteArray& port, int flags)
    {
        addrinfo hints = {};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = flags | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        error = ::getaddrinfo(host.constData(), port.constData(), &hints, &found);
        addresses.reset(found);
        return error == 0;
    }
};

TcpConnector::TcpConnector(const QString& host, std::uint16_t port)
    : m_host(host.toUtf8())
    , m_port(QByteArray::number(port))
{}

ByteStream TcpConnector::Connect(const WaitLimit& limit)
{
    if (!m_lookup) {
        m_lookup = std::make_shared<Lookup>();
        if (m_lookup->Resolve(m_host, m_port, AI_NUMERICHOST)) {
            m_lookup->done.Raise();
        } else {
            std::thread([lookup = m_lookup, host = m_host, port = m_port] {
                lookup->Resolve(host, port, 0);
                lookup->done.Raise();
            }).detach();
        }
    }
    if (!WaitUntilReady(m_lookup->done.Handle(), Readiness::ToRead, limit) || !m_lookup->done.IsRaised())
        return ByteStream::Failed(QStringLiteral("The host name is still being looked up"));

    const auto lookup = std::exchange(m_lookup, nullptr);
    if (lookup->error != 0)
        return ByteStream::Failed(QString::fromLocal8Bit(::gai_strerror(lookup->error)));
    ByteStream stream;
    for (const addrinfo* address = lookup->addresses.get(); address && !stream.IsOpen();
         address = address->ai_next)
        stream = ConnectTo(*address, limit);
    return stream;
}

TcpListener::TcpListener(const QString& address, std::uint16_t port)
{
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.toLatin1().constData(), &local.sin_addr) != 1)
        return;

    Descriptor socket(::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    SetOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (::bind(socket.Number(), generic, size) != 0 || ::listen(socket.Number(), SOMAXCONN) != 0)
        return;
    ::getsockname(socket.Number(), generic, &size);
    m_port = ntohs(local.sin_port);
    m_socket = std::move(socket);
}

ByteStream TcpListener::Accept(const WaitLimit& limit)
{
    if (!WaitUntilReady(m_socket, Readiness::ToRead, limit))
        return {};
    Descriptor socket(::accept4(m_socket.Number(), nullptr, nullptr, kSocketFlags));
    return socket.IsOpen() ? StreamOver(std::move(socket)) : ByteStream::FailedBySystem();
}

}  // namespace vexo
