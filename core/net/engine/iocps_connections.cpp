// The engine's table of connections: accepting, connecting and disconnecting.
#include "core/net/engine/connection.h"
#include "core/net/engine/iocps.h"
#include "core/net/sockets/listener.h"
#include "core/platform/text.h"

#include <QNetworkProxy>
#include <QTimer>

#include <future>

namespace vexo {
namespace {

void Refuse(qintptr descriptor)
{
    ResetSocketOnClose(descriptor);
    CloseSocket(descriptor);
}

/// Reports how an attempt to connect ended, also when a shut-down abandons it.
struct Attempt {
    ~Attempt()
    {
        if (done)
            done(connected);
    }

    std::function<void(bool)> done;
    bool connected = false;
};

}  // namespace

bool IOCPS::SetupListner()
{
    const auto accepted = [this](qintptr descriptor) {
        if (ConnectAcceptCondition(GetSocketPeer(descriptor).address))
            AssociateIncomingClientWithContext(descriptor);
        else
            Refuse(descriptor);
    };
    bool listening = false;
    m_listenerThread.Call([&] {
        constexpr int kBacklog = 50;
        auto* listener = new Listener(accepted, m_listenerThread.Owner());
        QObject::connect(listener, &QTcpServer::acceptError, [this, listener] {
            AppendLog("Wsaaccept() error: " + listener->errorString());
            // Qt stops accepting after an error, though a shortage of descriptors passes.
            QTimer::singleShot(std::chrono::seconds(1), listener, &QTcpServer::resumeAccepting);
        });
        listening = listener->Listen(m_settings.port, kBacklog);
        AppendLog(listening ? QString("Connection listner thread successfully started.")
                            : "bind() error : " + listener->errorString());
    });
    return listening;
}

bool IOCPS::ConnectAcceptCondition(const QString& address) const
{
    // A peer that has already reset the connection has no address to check.
    return !address.isEmpty() && !IsInBannedList(address) && !IsAlreadyConnected(address);
}

bool IOCPS::IsInBannedList(const QString& address) const
{
    const std::scoped_lock lock(m_tableMutex);
    return m_BannedIPs.contains(address);
}

bool IOCPS::IsAlreadyConnected(const QString& address) const
{
    const auto isFromThere = [&](const auto& entry) { return entry.second->m_Peer.address == address; };
    const std::scoped_lock lock(m_tableMutex);
    return m_bOneIPPerConnection && std::ranges::any_of(m_ClientMap, isFromThere);
}

bool IOCPS::AssociateIncomingClientWithContext(qintptr descriptor)
{
    if (GetNumberOfConnections() >= m_settings.maxConnections) {
        Refuse(descriptor);
        AppendLog("Maximum number of Connection is reached. ");
        return false;
    }
    do {
        ++m_lastId;
    } while (m_lastId == 0 || FindClient(m_lastId));
    EventThread& worker = *m_IOWorkerList[m_lastId % m_IOWorkerList.size()];
    const auto context = std::make_shared<ClientContext>(m_lastId, GetSocketPeer(descriptor), worker);

    // Whoever finds the record can post to it only after its first task.
    const std::scoped_lock recordLock(context->m_Lock);
    const std::scoped_lock tableLock(m_tableMutex);
    m_ClientMap[context->m_ID] = context;
    return worker.Post([this, context, descriptor, &worker] {
        (new Connection(*this, context, worker.Owner()))->Open(descriptor);
    });
}

bool IOCPS::Connect(const QString& address, int port)
{
    const auto outcome = std::make_shared<std::promise<bool>>();
    std::future<bool> connected = outcome->get_future();
    ConnectLater(address, port, 0, [outcome](bool succeeded) { outcome->set_value(succeeded); });
    return connected.get();
}

void IOCPS::ConnectLater(const QString& address, int port, int delayMs, std::function<void(bool)> done)
{
    const auto attempt = std::make_shared<Attempt>();
    attempt->done = std::move(done);
    bool isDotted = false;
    const quint32 ip = QHostAddress(address).toIPv4Address(&isDotted);
    if (!isDotted || !std::in_range<quint16>(port)) {
        AppendLog("Connection Error: " + ErrorCode2Text(EINVAL));
        return;
    }
    m_listenerThread.Post([this, attempt, ip, port, delayMs] {
        auto* socket = new QTcpSocket(m_listenerThread.Owner());
        socket->setProxy(QNetworkProxy::NoProxy);
        QObject::connect(socket, &QTcpSocket::connected, [this, socket, attempt] {
            const qintptr descriptor = DuplicateSocket(socket->socketDescriptor());
            socket->abort();
            socket->deleteLater();
            attempt->connected = descriptor >= 0 && AssociateIncomingClientWithContext(descriptor);
        });
        QObject::connect(socket, &QTcpSocket::errorOccurred, [this, socket] {
            AppendLog("Connection Error: " + socket->errorString());
            socket->deleteLater();
        });
        QTimer::singleShot(delayMs, socket, [socket, ip, port] {
            socket->connectToHost(QHostAddress(ip), static_cast<quint16>(port));
        });
    });
}

ContextPtr IOCPS::FindClient(uint32_t id) const
{
    const std::scoped_lock lock(m_tableMutex);
    const auto found = m_ClientMap.find(id);
    return found == m_ClientMap.end() ? nullptr : found->second;
}

std::vector<ContextPtr> IOCPS::GetAllClients() const
{
    std::vector<ContextPtr> clients;
    const std::scoped_lock lock(m_tableMutex);
    for (const auto& entry : m_ClientMap)
        clients.push_back(entry.second);
    return clients;
}

std::vector<ContextPtr> IOCPS::GetContextByPlcID(uint32_t id, const QString& address) const
{
    std::vector<ContextPtr> clients = GetAllClients();
    std::erase_if(clients, [&](const ContextPtr& client) {
        const std::scoped_lock lock(client->m_Lock);
        return client->m_ID == id || !EqualsNoCase(client->m_sPlcIP, address);
    });
    return clients;
}

int IOCPS::GetNumberOfConnections() const
{
    const std::scoped_lock lock(m_tableMutex);
    return static_cast<int>(m_ClientMap.size());
}

bool IOCPS::PostTo(const ContextPtr& context, std::function<void(Connection&)> task)
{
    if (!context)
        return false;
    const std::scoped_lock lock(context->m_Lock);
    return context->m_open &&
           context->m_worker.Post([context, task = std::move(task)] { task(*context->m_connection); });
}

void IOCPS::DisconnectClient(const ContextPtr& context)
{
    if (!context)
        return;
    const std::scoped_lock recordLock(context->m_Lock);
    if (!PostTo(context, [](Connection& connection) { connection.Close(); }))
        return;
    context->m_open = false;
    const std::scoped_lock tableLock(m_tableMutex);
    m_ClientMap.erase(context->m_ID);
}

void IOCPS::DisconnectAll()
{
    for (const ContextPtr& context : GetAllClients())
        DisconnectClient(context);
}

QString IOCPS::GetHostKeyName(uint32_t id) const
{
    const ContextPtr context = FindClient(id);
    if (!context)
        return {};
    return QString("%1>%2_%3").arg(id).arg(context->m_Peer.address).arg(context->m_Peer.port);
}

QString IOCPS::GetHostAddress(uint32_t id) const
{
    const ContextPtr context = FindClient(id);
    return context ? context->m_Peer.address : QString();
}

void IOCPS::AddToBanList(const QString& address)
{
    {
        const std::scoped_lock lock(m_tableMutex);
        m_BannedIPs.insert(address);
    }
    AppendLog(address + " banned because of bad messagesize.");
}

void IOCPS::ClearBanList()
{
    {
        const std::scoped_lock lock(m_tableMutex);
        if (m_BannedIPs.empty())
            return;
        m_BannedIPs.clear();
    }
    AppendLog("Banned IP List Cleared.");
}

}  // namespace vexo
