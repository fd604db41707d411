#include "tests/server/support/flood.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <vector>

namespace vexo {
namespace {

constexpr int kPollMs = 100;

Descriptor Dial(int port)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(socket.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS)
        return {};
    return socket;
}

/// Whether the far end has closed the connection, or it failed. What the far end sends is thrown away.
bool HasEnded(const Descriptor& socket)
{
    std::array<char, 512> buffer{};
    const ssize_t count = recv(socket.Number(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

RedialingFlood::RedialingFlood(int port, int connections, int maxDials)
    : m_thread([this, port, connections, maxDials] { Run(port, connections, maxDials); })
{}

RedialingFlood::~RedialingFlood()
{
    m_stop.Raise();
    m_thread.join();
}

void RedialingFlood::Run(int port, int connections, int maxDials)
{
    std::vector<Descriptor> sockets(connections);
    // The last one is watched for the stop.
    std::vector<pollfd> watched(connections + 1, pollfd{-1, POLLIN, 0});
    watched.back().fd = m_stop.Handle().Number();
    const auto dial = [&](int index) {
        sockets[index] = Dial(port);
        watched[index].fd = sockets[index].IsOpen() ? sockets[index].Number() : -1;
        ++m_dials;
    };
    for (int index = 0; index < connections; ++index)
        dial(index);

    const Deadline end = WaitClock::now() + kMaxTime;
    while (!m_stop.IsRaised() && m_dials < maxDials && WaitClock::now() < end) {
        if (poll(watched.data(), watched.size(), kPollMs) <= 0)
            continue;
        for (int index = 0; index < connections; ++index) {
            if (watched[index].revents != 0 && HasEnded(sockets[index]))
                dial(index);
        }
    }
}

}  // namespace vexo
