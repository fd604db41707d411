#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

namespace vexo {

/// An open connection, as the relay needs it. Destroying it closes the connection.
class RelayLink
{
public:
    virtual ~RelayLink() = default;

    /// Neither waits nor calls the relay. False when the peer is gone or has long stopped reading.
    [[nodiscard]] virtual bool Send(QByteArrayView frame) = 0;
    virtual QString PeerAddress() const = 0;
};

enum class RelaySide { Scada, Controller };

/// Names one connection. Its slot is used again when it has ended, its serial number never.
struct ConnectionId {
    RelaySide side = RelaySide::Scada;
    int slot = 0;
    std::uint64_t serial = 0;

    bool operator==(const ConnectionId&) const = default;
};

/// A request on its way to a controller.
struct CSocketDataObj {
    QByteArray frame;
    std::optional<ConnectionId> client = {};  ///< none for the relay's own confirmation request
    int sendCount = 0;
    std::int64_t sentAtMs = 0;

    bool IsConfirmation() const { return !client; }
};

/// One connection of either side, with all that is known of it and waits for it. None of that outlives the
/// connection, so nothing can reach the next one in the slot.
class CRelaySocket
{
public:
    /// `failures` counts the connections that have failed and still exist. The times are on the monotonic
    /// clock, in milliseconds: the relay reads it once for each of its events.
    CRelaySocket(ConnectionId id, std::unique_ptr<RelayLink> link, int& failures, std::int64_t nowMs);
    ~CRelaySocket();
    Q_DISABLE_COPY_MOVE(CRelaySocket)

    const ConnectionId& Id() const { return m_id; }
    QString PeerAddress() const { return m_link->PeerAddress(); }
    /// The host that the peer connects from. An IPv4 address that came mapped into IPv6 is the same host.
    const QString& Host() const { return m_host; }

    /// `turn` counts the events of the relay, which orders them where the clock cannot tell them apart. When
    /// nothing is left of what came before, the frames are read from `bytes` where they lie, so `KeepUnread`
    /// must follow before they go.
    void Append(QByteArrayView bytes, std::uint64_t turn, std::int64_t nowMs);
    /// Keeps what is left of a frame for the next `Append`.
    void KeepUnread();
    /// When the peer last sent anything, or connected: on the monotonic clock, and in the relay's turns.
    std::int64_t LastHeardMs() const { return m_lastHeardMs; }
    std::int64_t ConnectedAtMs() const { return m_connectedAtMs; }
    std::uint64_t LastHeardTurn() const { return m_lastHeardTurn; }
    /// The next whole frame, as it lies among what was received, until the next `Append` or `KeepUnread`.
    /// Nothing while it is incomplete, and when `IsOutOfStep`.
    std::optional<QByteArrayView> NextFrame();
    /// What was received cannot be a frame.
    bool IsOutOfStep() const;

    void Send(QByteArrayView frame);
    /// The connection is of no more use, and is to be closed.
    void Fail();
    bool HasFailed() const { return m_hasFailed; }

    /// Known once a controller is confirmed.
    std::optional<int> GetAddress() const { return m_address; }
    /// Also withdraws the confirmation request, and for a new address what has not gone out.
    void Confirm(int address);
    /// Whether the time has come to ask a controller for its address.
    bool IsConfirmationDue(std::int64_t nowMs) const;

    /// False when the client has its fill of requests waiting here.
    bool Enqueue(CSocketDataObj request);
    /// Withdraws the client's requests that have not gone out.
    void DropRequestsOf(const ConnectionId& client);
    /// Sends the first request if it is new or to be repeated, after giving up one that is overdue.
    /// Returns what it sent, or null.
    const CSocketDataObj* SendDueRequest(std::int64_t nowMs);

    /// The request that was sent last, even when it has ended.
    const CSocketDataObj& LastRequest() const { return m_lastRequest; }
    bool IsWaiting() const { return !m_requests.empty() && m_requests.front().sendCount > 0; }
    void EndRequest() { m_requests.pop_front(); }
    /// Whether the frame has the transaction number of a request that was given up, not of the pending one.
    bool IsLateReply(QByteArrayView frame) const;

private:
    void GiveUpRequest();

    ConnectionId m_id;
    std::unique_ptr<RelayLink> m_link;
    QString m_host;
    std::int64_t m_connectedAtMs;
    std::int64_t m_lastHeardMs;
    std::uint64_t m_lastHeardTurn;
    /// What has come and is not yet taken as a frame: in `m_received`, or where `Append` was given it.
    QByteArrayView m_unread;
    bool m_isUnreadKept = true;
    QByteArray m_received;
    bool m_hasFailed = false;
    int& m_failures;

    std::optional<int> m_address;
    std::deque<CSocketDataObj> m_requests;
    CSocketDataObj m_lastRequest;
    /// The transaction numbers of the latest requests that were given up.
    QList<std::uint16_t> m_givenUp;
};

}  // namespace vexo
