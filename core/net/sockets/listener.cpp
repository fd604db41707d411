#include "core/net/sockets/listener.h"

#include <QNetworkProxy>

#include <utility>

namespace vexo {

Listener::Listener(std::function<void(qintptr)> accepted, QObject* parent)
    : QTcpServer(parent)
    , m_accepted(std::move(accepted))
{
    setProxy(QNetworkProxy::NoProxy);
}

bool Listener::Listen(int port, int backlog)
{
    setListenBacklogSize(backlog);
    return std::in_range<quint16>(port) && listen(QHostAddress::AnyIPv4, static_cast<quint16>(port));
}

}  // namespace vexo
