#include "server/relay/socket_thread.h"

#include "core/platform/streams/descriptor.h"
#include "core/platform/streams/send_now.h"
#include "server/relay/relay.h"

#include <QHostAddress>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <unordered_map>

namespace vexo {
namespace {

/// Frames never wait for it; it is the precision of the confirmation delay and of the time-outs.
constexpr int kScanPeriodMs = 50;
constexpr int kSpareBacklog = 5;
/// The most that one peer may have read before the others get their turn.
constexpr int kReadSize = 16 * 1024;
constexpr qsizetype kMaxUnsentBytes = 256 * 1024;
constexpr int kMaxEvents = 64;
/// The most connections that one wake-up tries to accept. A flood that dials again as soon as it is closed
/// would otherwise keep the thread accepting, and every peer and the scan waiting, for as long as it lasts.
constexpr int kMaxAccepts = 32;

/// The keys of what is watched besides the connections, whose keys count up from 1.
constexpr std::uint64_t kWakeUpKey = 0;
constexpr std::uint64_t kScanKey = std::uint64_t{1} << 62;
constexpr std::uint64_t kListenerKeys = std::uint64_t{1} << 63;

std::uint64_t ListenerKey(RelaySide side)
{
    return kListenerKeys | static_cast<std::uint64_t>(side);
}

QString LastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void SetOption(int socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

/// A socket that listens on the address, or none and the reason. Replaces `port` by the one that was bound.
Descriptor Bind(quint32 address, int& port, int backlog, QString& reason)
{
    if (!std::in_range<quint16>(port)) {
        reason = "The port is out of range";
        return {};
    }
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener.IsOpen()) {
        reason = LastError();
        return {};
    }
    SetOption(listener.Number(), SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(address);
    bound.sin_port = htons(static_cast<quint16>(port));
    socklen_t size = sizeof bound;
    auto* boundAddress = reinterpret_cast<sockaddr*>(&bound);
    if (bind(listener.Number(), boundAddress, size) != 0 || listen(listener.Number(), backlog) != 0 ||
        getsockname(listener.Number(), boundAddress, &size) != 0) {
        reason = LastError();
        return {};
    }
    port = ntohs(bound.sin_port);
    return listener;
}

class SocketLink;

/// The descriptors that the thread waits on, under keys that are never used again, so that an event that
/// was reported for a connection which has closed meanwhile cannot reach the next one.
class Watcher
{
public:
    Watcher()
        : m_epoll(epoll_create1(EPOLL_CLOEXEC))
    {}

    bool IsValid() const { return m_epoll.IsOpen(); }
    int Number() const { return m_epoll.Number(); }

    bool Add(int descriptor, std::uint64_t key) { return Control(EPOLL_CTL_ADD, descriptor, key, EPOLLIN); }
    void Remove(int descriptor) { epoll_ctl(m_epoll.Number(), EPOLL_CTL_DEL, descriptor, nullptr); }
    /// Whether the descriptor is also watched for room to write.
    void SetWriting(int descriptor, std::uint64_t key, bool isWriting)
    {
        Control(EPOLL_CTL_MOD, descriptor, key, isWriting ? EPOLLIN | EPOLLOUT : EPOLLIN);
    }

    std::uint64_t Enter(SocketLink& link)
    {
        m_links.emplace(++m_lastKey, &link);
        return m_lastKey;
    }
    void Forget(std::uint64_t key) { m_links.erase(key); }
    SocketLink* Find(std::uint64_t key) const
    {
        const auto found = m_links.find(key);
        return found == m_links.end() ? nullptr : found->second;
    }

private:
    bool Control(int operation, int descriptor, std::uint64_t key, std::uint32_t events)
    {
        epoll_event event{};
        event.events = events;
        event.data.u64 = key;
        return epoll_ctl(m_epoll.Number(), operation, descriptor, &event) == 0;
    }

    Descriptor m_epoll;
    std::unordered_map<std::uint64_t, SocketLink*> m_links;
    std::uint64_t m_lastKey = 0;
};

/// A link over an accepted socket, which does not block.
class SocketLink : public RelayLink
{
public:
    SocketLink(Watcher& watcher, Descriptor socket, QString peerAddress)
        : m_watcher(watcher)
        , m_socket(std::move(socket))
        , m_peerAddress(std::move(peerAddress))
        , m_key(watcher.Enter(*this))
    {
        SetOption(m_socket.Number(), IPPROTO_TCP, TCP_NODELAY);
        SetOption(m_socket.Number(), SOL_SOCKET, SO_KEEPALIVE);
        m_isWatched = m_watcher.Add(m_socket.Number(), m_key);
    }

    ~SocketLink() override
    {
        m_watcher.Remove(m_socket.Number());
        m_watcher.Forget(m_key);
    }

    bool IsWatched() const { return m_isWatched; }
    void SetId(ConnectionId id) { m_id = id; }
    const ConnectionId& Id() const { return m_id; }

    bool Send(QByteArrayView frame) override
    {
        if (m_unsent.size() > kMaxUnsentBytes)
            return false;
        if (!m_unsent.isEmpty()) {
            m_unsent.append(frame);
            return true;
        }
        const qint64 taken = SendNow(m_socket.Number(), frame);
        if (taken < 0)
            return false;
        if (taken < frame.size()) {
            m_unsent = frame.sliced(taken).toByteArray();
            m_watcher.SetWriting(m_socket.Number(), m_key, true);
        }
        return true;
    }

    QString PeerAddress() const override { return m_peerAddress; }

    /// Hands the socket what waits for it. False when the connection has failed.
    bool Flush()
    {
        const qint64 taken = SendNow(m_socket.Number(), m_unsent);
        if (taken < 0)
            return false;
        m_unsent.remove(0, taken);
        if (m_unsent.isEmpty())
            m_watcher.SetWriting(m_socket.Number(), m_key, false);
        return true;
    }

    /// What has come, at most `buffer`'s size. Nothing when the connection has ended or failed.
    std::optional<QByteArrayView> Receive(std::array<char, kReadSize>& buffer)
    {
        for (;;) {
            const ssize_t count = recv(m_socket.Number(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count > 0)
                return QByteArrayView(buffer.data(), count);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return QByteArrayView();
            return std::nullopt;
        }
    }

private:
    Watcher& m_watcher;
    Descriptor m_socket;
    QString m_peerAddress;
    std::uint64_t m_key;
    bool m_isWatched = false;
    ConnectionId m_id;
    QByteArray m_unsent;
};

}  // namespace

/// The relay with its listeners, and the loop of the socket thread, which alone uses them once it runs.
class CSocketThread::Service
{
public:
    Service(TraceLog& log, bool tracesSockets, Relay::StatusHandler onStatus)
        : m_wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
        , m_scanTimer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
        , m_relay(log, tracesSockets, std::move(onStatus))
    {}

    /// Replaces `port` by the one that was bound. Returns the reason of a failure, else nothing.
    QString Listen(RelaySide side, const QString& address, int& port)
    {
        const QHostAddress host =
            address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address);
        if (host.protocol() != QAbstractSocket::IPv4Protocol)
            return QString("[%1] is not an IPv4 address.").arg(address);

        const int backlog =
            (side == RelaySide::Scada ? Relay::kScadaSlots : Relay::kControllerSlots) + kSpareBacklog;
        Descriptor& listener = ListenerOf(side);
        QString reason;
        listener = Bind(host.toIPv4Address(), port, backlog, reason);
        if (listener.IsOpen() && !(m_watcher.IsValid() && m_wakeUp.IsOpen() && m_scanTimer.IsOpen())) {
            reason = LastError();
            listener = {};
        }
        if (!listener.IsOpen())
            return QString("Can't listen on %1:%2. %3.").arg(host.toString()).arg(port).arg(reason);
        return {};
    }

    void Run()
    {
        m_watcher.Add(m_wakeUp.Number(), kWakeUpKey);
        for (const RelaySide side : {RelaySide::Scada, RelaySide::Controller})
            m_watcher.Add(ListenerOf(side).Number(), ListenerKey(side));
        // The scan comes as an event of its own, so that a wait sets no timer: on a virtual machine each
        // timer that a wait sets and a frame cancels costs the processor more than the relay's rules for the
        // frame.
        constexpr timespec kScanPeriod{0, kScanPeriodMs * 1'000'000};
        const itimerspec scans{kScanPeriod, kScanPeriod};
        timerfd_settime(m_scanTimer.Number(), 0, &scans, nullptr);
        m_watcher.Add(m_scanTimer.Number(), kScanKey);

        std::array<epoll_event, kMaxEvents> events{};
        while (!m_isStopping.load(std::memory_order_acquire)) {
            const int count = epoll_wait(m_watcher.Number(), events.data(), kMaxEvents, -1);
            for (int index = 0; index < count; ++index)
                Serve(events[index]);
        }
    }

    /// May be called from any thread.
    void Stop()
    {
        m_isStopping.store(true, std::memory_order_release);
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wakeUp.Number(), &one, sizeof one);
    }

private:
    Descriptor& ListenerOf(RelaySide side)
    {
        return side == RelaySide::Scada ? m_scadaListener : m_controllerListener;
    }

    void Serve(const epoll_event& event)
    {
        const std::uint64_t key = event.data.u64;
        if (key == kWakeUpKey)
            return;
        if (key == kScanKey) {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const ssize_t read =
                ::read(m_scanTimer.Number(), &expirations, sizeof expirations);
            m_relay.Scan();
            ResumeAccepting();
            return;
        }
        if (key & kListenerKeys) {
            Accept(static_cast<RelaySide>(key & ~kListenerKeys));
            return;
        }

        // The relay may close any connection, this one too, whenever it is called.
        SocketLink* link = m_watcher.Find(key);
        if (!link)
            return;
        if ((event.events & EPOLLOUT) && !link->Flush()) {
            m_relay.OnClose(link->Id());
            return;
        }
        if (!(event.events & (EPOLLIN | EPOLLHUP | EPOLLERR)))
            return;
        if (const std::optional<QByteArrayView> bytes = link->Receive(m_buffer)) {
            if (!bytes->isEmpty())
                m_relay.OnReceive(link->Id(), *bytes);
        } else {
            // An orderly close too, as the relay would wait in vain for the rest of a frame.
            m_relay.OnClose(link->Id());
        }
    }

    void Accept(RelaySide side)
    {
        // The listener is reported again at the next wake-up while connections wait.
        for (int attempt = 0; attempt < kMaxAccepts; ++attempt) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            Descriptor socket(accept4(ListenerOf(side).Number(), reinterpret_cast<sockaddr*>(&peer), &size,
                                      SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!socket.IsOpen()) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                // After an error, such as a lack of descriptors, the listener would otherwise be reported
                // again at once, for good.
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    m_watcher.Remove(ListenerOf(side).Number());
                    m_pausedListeners.push_back(side);
                }
                return;
            }
            auto link = std::make_unique<SocketLink>(m_watcher, std::move(socket),
                                                     QHostAddress(ntohl(peer.sin_addr.s_addr)).toString());
            if (!link->IsWatched())
                continue;
            SocketLink& adopted = *link;
            if (const std::optional<ConnectionId> id = m_relay.OnAccept(side, std::move(link)))
                adopted.SetId(*id);
        }
    }

    void ResumeAccepting()
    {
        for (const RelaySide side : m_pausedListeners)
            m_watcher.Add(ListenerOf(side).Number(), ListenerKey(side));
        m_pausedListeners.clear();
    }

    std::atomic<bool> m_isStopping = false;
    Descriptor m_wakeUp;
    Descriptor m_scanTimer;
    Descriptor m_scadaListener;
    Descriptor m_controllerListener;
    std::vector<RelaySide> m_pausedListeners;
    std::array<char, kReadSize> m_buffer{};
    // The relay owns the links, which leave the watcher when they are destroyed.
    Watcher m_watcher;
    Relay m_relay;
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
    m_service = std::make_unique<Service>(m_log, options.tracesSockets,
                                          [this](const RelayStatus& status) { Publish(status); });
    QString failure = m_service->Listen(RelaySide::Scada, options.bindAddress, m_options.scadaPort);
    if (failure.isEmpty())
        failure = m_service->Listen(RelaySide::Controller, options.bindAddress, m_options.controllerPort);
    if (failure.isEmpty()) {
        m_thread = std::thread([service = m_service.get()] {
            pthread_setname_np(pthread_self(), kThreadName);
            service->Run();
        });
        return true;
    }

    Stop();
    if (error)
        *error = failure;
    return false;
}

void CSocketThread::Stop()
{
    if (m_thread.joinable()) {
        m_service->Stop();
        m_thread.join();
    }
    m_service.reset();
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
