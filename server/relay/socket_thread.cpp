#include "server/relay/socket_thread.h"

#include "core/platform/streams/send_now.h"
#include "server/relay/relay.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vexo {
namespace {

/// Frames never wait for it; it is the precision of the confirmation delay and of the time-outs.
constexpr int kScanPeriodMs = 50;
constexpr int kSpareBacklog = 5;
/// The most that one peer may have read before the others get their turn.
constexpr qint64 kReadBufferSize = 16 * 1024;
constexpr qint64 kMaxUnsentBytes = 256 * 1024;

/// A link over an accepted socket.
class SocketLink : public RelayLink
{
public:
    explicit SocketLink(QTcpSocket& socket)
        : m_socket(socket)
        , m_peerAddress(socket.peerAddress().toString())
    {
        m_socket.setReadBufferSize(kReadBufferSize);
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    }

    ~SocketLink() override
    {
        m_socket.blockSignals(true);
        m_socket.abort();
        m_socket.deleteLater();  // one of its signals may be running
    }

    bool Send(const QByteArray& frame) override
    {
        if (!IsConnected() || m_socket.bytesToWrite() > kMaxUnsentBytes)
            return false;
        // Qt would switch its write notifier on and off for each frame, which costs more than the frame
        // itself.
        qint64 taken = 0;
        if (m_socket.bytesToWrite() == 0) {
            taken = SendNow(m_socket.socketDescriptor(), frame);
            if (taken == frame.size())
                return true;
        }
        // The rest waits in the socket's buffer, and a failure is left to Qt to notice and report.
        const QSignalBlocker noCallBack(m_socket);
        m_socket.write(frame.sliced(std::max<qint64>(taken, 0)));
        m_socket.flush();
        return IsConnected();
    }

    QString PeerAddress() const override { return m_peerAddress; }

private:
    bool IsConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    QTcpSocket& m_socket;
    QString m_peerAddress;
};

}  // namespace

/// The relay with its listeners and its timer. It is made, used and destroyed on the socket thread.
class CSocketThread::Service
{
public:
    Service(TraceLog& log, bool tracesSockets, Relay::StatusHandler onStatus)
        : m_relay(log, tracesSockets, std::move(onStatus))
    {
        m_timer.callOnTimeout([this] { m_relay.Scan(); });
        m_timer.start(kScanPeriodMs);
    }

    /// Replaces `port` by the one that was bound. Returns the reason of a failure, else nothing.
    QString Listen(RelaySide side, const QString& address, int& port)
    {
        const bool isScada = side == RelaySide::Scada;
        QTcpServer& listener = isScada ? m_scadaListener : m_controllerListener;
        const QHostAddress host =
            address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address);
        if (host.protocol() != QAbstractSocket::IPv4Protocol)
            return QString("[%1] is not an IPv4 address.").arg(address);

        listener.setProxy(QNetworkProxy::NoProxy);
        listener.setListenBacklogSize((isScada ? Relay::kScadaSlots : Relay::kControllerSlots) +
                                      kSpareBacklog);
        if (!std::in_range<quint16>(port) || !listener.listen(host, static_cast<quint16>(port)))
            return QString("Can't listen on %1:%2. %3.")
                .arg(host.toString())
                .arg(port)
                .arg(listener.errorString());

        port = listener.serverPort();
        connect(&listener, &QTcpServer::pendingConnectionAvailable, &listener, [this, side, &listener] {
            while (QTcpSocket* socket = listener.nextPendingConnection())
                Adopt(side, *socket);
        });
        // After an error, such as a lack of descriptors, a listener would otherwise stay deaf for good.
        connect(&listener, &QTcpServer::acceptError, &listener,
                [&listener] { QTimer::singleShot(kScanPeriodMs, &listener, &QTcpServer::resumeAccepting); });
        return {};
    }

private:
    void Adopt(RelaySide side, QTcpSocket& socket)
    {
        const std::optional<ConnectionId> id = m_relay.OnAccept(side, std::make_unique<SocketLink>(socket));
        if (!id)
            return;
        connect(&socket, &QTcpSocket::readyRead, &socket,
                [this, id, &socket] { m_relay.OnReceive(*id, socket.readAll()); });
        // An orderly close is reported as an error too, and unlike `disconnected` it waits for no unsent
        // bytes.
        connect(&socket, &QTcpSocket::errorOccurred, &socket, [this, id] { m_relay.OnClose(*id); });
    }

    // The listeners own the sockets, so they must outlive the relay.
    QTcpServer m_scadaListener;
    QTcpServer m_controllerListener;
    Relay m_relay;
    QTimer m_timer;
};

CSocketThread::CSocketThread(TraceLog& log)
    : m_log(log)
{}

CSocketThread::~CSocketThread()
{
    Stop();
}

bool CSocketThread::Start(const RelayOptions& options, QString* error)
{
    Stop();
    m_options = options;
    m_thread.Start();

    QString failure;
    m_thread.Call([&] {
        m_service = std::make_unique<Service>(m_log, options.tracesSockets,
                                              [this](const RelayStatus& status) { Publish(status); });
        failure = m_service->Listen(RelaySide::Scada, options.bindAddress, m_options.scadaPort);
        if (failure.isEmpty())
            failure = m_service->Listen(RelaySide::Controller, options.bindAddress, m_options.controllerPort);
    });
    if (failure.isEmpty())
        return true;

    Stop();
    if (error)
        *error = failure;
    return false;
}

void CSocketThread::Stop()
{
    m_thread.Call([this] { m_service.reset(); });
    m_thread.Stop();
    m_status = {};
}

RelayStatus CSocketThread::Status() const
{
    const std::scoped_lock lock(m_mutex);
    return m_status;
}

void CSocketThread::Publish(const RelayStatus& status)
{
    const std::scoped_lock lock(m_mutex);
    m_status = status;
    if (!std::exchange(m_isAnnouncementDue, true))
        QMetaObject::invokeMethod(this, &CSocketThread::Announce, Qt::QueuedConnection);
}

void CSocketThread::Announce()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_isAnnouncementDue = false;
    }
    if (IsRunning())
        emit StatusChanged();
}

}  // namespace vexo
