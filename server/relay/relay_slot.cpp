#include "server/relay/relay_slot.h"

#include "core/net/modbus/frame.h"

#include <QHostAddress>

namespace vexo {
namespace {

using modbus::kTcpHeaderSize;

constexpr int kConfirmationDelayMs = 1500;
constexpr int kConfirmationSends = 3;
constexpr int kReplyTimeoutMs = 10'000;
constexpr int kMaxRequestsOfClient = 128;
constexpr int kMaxGivenUp = 16;

constexpr int kMinUnitSize = 2;  // station and function
constexpr int kMaxUnitSize = kMinUnitSize + modbus::kMaxDataSize;

std::uint16_t TransactionOf(QByteArrayView frame)
{
    return modbus::WordAt(frame, 0);
}

/// The four bytes before the length are the peer's own business.
int UnitSizeOf(QByteArrayView header)
{
    return modbus::WordAt(header, 4);
}

QString HostOf(const QString& peerAddress)
{
    const QHostAddress address(peerAddress);
    if (address.isNull())
        return peerAddress;
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4).toString() : address.toString();
}

}  // namespace

CRelaySocket::CRelaySocket(ConnectionId id, std::unique_ptr<RelayLink> link, int& failures,
                           std::int64_t nowMs)
    : m_id(id)
    , m_link(std::move(link))
    , m_host(HostOf(m_link->PeerAddress()))
    , m_connectedAtMs(nowMs)
    , m_lastHeardMs(m_connectedAtMs)
    , m_lastHeardTurn(id.serial)
    , m_failures(failures)
{}

CRelaySocket::~CRelaySocket()
{
    if (m_hasFailed)
        --m_failures;
}

void CRelaySocket::Fail()
{
    if (!std::exchange(m_hasFailed, true))
        ++m_failures;
}

void CRelaySocket::Append(QByteArrayView bytes, std::uint64_t turn, std::int64_t nowMs)
{
    // Mostly a segment holds whole frames, which need no copy.
    m_isUnreadKept = !m_unread.isEmpty();
    if (m_isUnreadKept) {
        m_received.append(bytes);
        m_unread = m_received;
    } else {
        m_unread = bytes;
    }
    m_lastHeardMs = nowMs;
    m_lastHeardTurn = turn;
}

void CRelaySocket::KeepUnread()
{
    // The buffer keeps its room for the next.
    if (m_isUnreadKept) {
        m_received.remove(0, m_received.size() - m_unread.size());
    } else {
        m_received.truncate(0);
        if (!m_unread.isEmpty())
            m_received.append(m_unread);
    }
    m_unread = m_received;
    m_isUnreadKept = true;
}

std::optional<QByteArrayView> CRelaySocket::NextFrame()
{
    if (m_unread.size() < kTcpHeaderSize || IsOutOfStep())
        return std::nullopt;
    const int size = kTcpHeaderSize + UnitSizeOf(m_unread);
    if (m_unread.size() < size)
        return std::nullopt;
    const QByteArrayView frame = m_unread.first(size);
    m_unread = m_unread.sliced(size);
    return frame;
}

bool CRelaySocket::IsOutOfStep() const
{
    if (m_unread.size() < kTcpHeaderSize)
        return false;
    const int size = UnitSizeOf(m_unread);
    return size < kMinUnitSize || size > kMaxUnitSize;
}

void CRelaySocket::Send(QByteArrayView frame)
{
    if (!m_link->Send(frame))
        Fail();
}

void CRelaySocket::Confirm(int address)
{
    // What waits was routed to the old address, and must not reach a controller that answers to another.
    const bool isReaddressed = m_address && *m_address != address;
    m_address = address;
    std::erase_if(m_requests, [isReaddressed](const CSocketDataObj& request) {
        return request.IsConfirmation() || (isReaddressed && request.sendCount == 0);
    });
}

bool CRelaySocket::IsConfirmationDue(std::int64_t nowMs) const
{
    return !m_address && m_requests.empty() && nowMs - m_connectedAtMs >= kConfirmationDelayMs;
}

bool CRelaySocket::Enqueue(CSocketDataObj request)
{
    const auto isOfClient = [&](const CSocketDataObj& queued) { return queued.client == request.client; };
    if (std::count_if(m_requests.begin(), m_requests.end(), isOfClient) >= kMaxRequestsOfClient)
        return false;
    m_requests.push_back(std::move(request));
    return true;
}

void CRelaySocket::DropRequestsOf(const ConnectionId& client)
{
    std::erase_if(m_requests, [&](const CSocketDataObj& request) {
        return request.client == client && request.sendCount == 0;
    });
}

const CSocketDataObj* CRelaySocket::SendDueRequest(std::int64_t nowMs)
{
    if (IsWaiting()) {
        const CSocketDataObj& pending = m_requests.front();
        if (nowMs - pending.sentAtMs < kReplyTimeoutMs)
            return nullptr;
        // A client's request may be a write, so it is never repeated.
        if (!pending.IsConfirmation() || pending.sendCount >= kConfirmationSends)
            GiveUpRequest();
    }
    if (m_requests.empty())
        return nullptr;

    CSocketDataObj& request = m_requests.front();
    ++request.sendCount;
    request.sentAtMs = nowMs;
    m_lastRequest = request;
    Send(request.frame);
    return &m_lastRequest;
}

bool CRelaySocket::IsLateReply(QByteArrayView frame) const
{
    const std::uint16_t transaction = TransactionOf(frame);
    return IsWaiting() && transaction != TransactionOf(m_lastRequest.frame) &&
           m_givenUp.contains(transaction);
}

void CRelaySocket::GiveUpRequest()
{
    if (m_requests.front().IsConfirmation())
        Fail();
    if (m_givenUp.size() == kMaxGivenUp)
        m_givenUp.removeFirst();
    m_givenUp.append(TransactionOf(m_requests.front().frame));
    EndRequest();
}

}  // namespace vexo
