#pragma once

#include <QTcpServer>

#include <functional>

namespace vexo {

/// Listens on all IPv4 addresses and hands out bare descriptors, which any thread may adopt.
class Listener : public QTcpServer
{
public:
    explicit Listener(std::function<void(qintptr)> accepted, QObject* parent = nullptr);

    /// Port 0 lets the system choose.
    bool Listen(int port, int backlog);

private:
    void incomingConnection(qintptr descriptor) override { m_accepted(descriptor); }

    std::function<void(qintptr)> m_accepted;
};

}  // namespace vexo
