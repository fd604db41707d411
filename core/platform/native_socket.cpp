#include "core/platform/native_socket.h"

#include <QHostAddress>
#include <QSysInfo>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexo {

SocketPeer GetSocketPeer(qintptr descriptor)
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    auto* address = reinterpret_cast<sockaddr*>(&peer);
    if (getpeername(static_cast<int>(descriptor), address, &size) != 0 || peer.sin_family != AF_INET)
        return {};
    return {QHostAddress(address).toString(), ntohs(peer.sin_port)};
}

qintptr DuplicateSocket(qintptr descriptor)
{
    return fcntl(static_cast<int>(descriptor), F_DUPFD_CLOEXEC, 0);
}

void ResetSocketOnClose(qintptr descriptor)
{
    const linger atOnce{1, 0};
    setsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
}

void CloseSocket(qintptr descriptor)
{
    close(static_cast<int>(descriptor));
}

LocalHost ResolveLocalHost()
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (getaddrinfo(QSysInfo::machineHostName().toUtf8().constData(), nullptr, &hints, &found) != 0)
        return {};
    LocalHost host{QString::fromUtf8(found->ai_canonname), QHostAddress(found->ai_addr).toString()};
    freeaddrinfo(found);
    return host;
}

}  // namespace vexo
