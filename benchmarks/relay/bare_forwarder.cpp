#include "benchmarks/relay/bare_forwarder.h"

#include "core/platform/streams/descriptor.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <cerrno>
#include <iterator>

namespace vexo {
namespace {

Descriptor Dial(std::uint16_t port)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(socket.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (connect(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        qFatal("The bare forwarder can't reach port %d.", port);
    return socket;
}

}  // namespace

int RunBareForwarder(std::uint16_t front, std::uint16_t back)
{
    const Descriptor ends[] = {Dial(front), Dial(back)};
    const Descriptor epoll(epoll_create1(EPOLL_CLOEXEC));
    for (const int end : {0, 1}) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u32 = end;
        if (epoll_ctl(epoll.Number(), EPOLL_CTL_ADD, ends[end].Number(), &event) != 0)
            qFatal("The bare forwarder can't wait on its sockets.");
    }

    char buffer[16 * 1024];
    epoll_event events[2];
    for (;;) {
        const int count = epoll_wait(epoll.Number(), events, std::size(events), -1);
        if (count < 0 && errno != EINTR)
            return 1;
        for (int index = 0; index < count; ++index) {
            const std::uint32_t from = events[index].data.u32;
            const ssize_t received = recv(ends[from].Number(), buffer, sizeof buffer, 0);
            if (received <= 0)
                return 0;
            // A blocking send takes it all.
            if (send(ends[1 - from].Number(), buffer, received, MSG_NOSIGNAL) != received)
                return 1;
        }
    }
}

}  // namespace vexo
