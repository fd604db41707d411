#include "server/relay/relay.h"

#include "core/platform/clock.h"
#include "server/relay/trace_log.h"

namespace vexo {
namespace {

constexpr int kAnyStation = 255;
constexpr int kBroadcastAddress = 0;
constexpr int kConfirmAddress = static_cast<int>(modbus::Function::ConfirmAddress);
constexpr int kUpload = static_cast<int>(modbus::Function::Upload);
/// How much of an upload's header its acknowledgement repeats.
constexpr int kEchoedBytes = 5;

constexpr char kSendLabel[] = "Socket::Send:";
constexpr char kToScadaLabel[] = "move data to scada socket send list";

}  // namespace

Relay::Relay(TraceLog& log, bool tracesSockets, StatusHandler onStatus)
    : m_log(log)
    , m_tracesSockets(tracesSockets)
    , m_onStatus(std::move(onStatus))
    , m_confirmationRequest(m_codec.BuildRequest({kAnyStation, kConfirmAddress}))
    , m_clients(kScadaSlots)
    , m_controllers(kControllerSlots)
{}

std::optional<ConnectionId> Relay::OnAccept(RelaySide side, std::unique_ptr<RelayLink> link)
{
    m_nowMs = GetMonotonicMs();
    Slots& places = SlotsOf(side);
    auto free = std::find(places.begin(), places.end(), nullptr);
    if (free == places.end())
        free = side == RelaySide::Scada ? MakeRoomForClient() : MakeRoomForController();
    if (free == places.end())
        return std::nullopt;

    const ConnectionId id{side, static_cast<int>(free - places.begin()), ++m_lastTurn};
    *free = std::make_unique<CRelaySocket>(id, std::move(link), m_failedConnections, m_nowMs);
    if (side == RelaySide::Scada) {
        ReportStatus();
    } else {
        m_unconfirmed.Add((*free)->Host(), id);
        m_log.TraceText("one plc login,wait for confirm......\r\n");
    }
    return id;
}

void Relay::OnReceive(ConnectionId id, QByteArrayView bytes)
{
    CRelaySocket* connection = Find(id);
    if (!connection)
        return;

    m_nowMs = GetMonotonicMs();
    connection->Append(bytes, ++m_lastTurn, m_nowMs);
    while (const std::optional<QByteArrayView> frame = connection->NextFrame()) {
        if (id.side == RelaySide::Scada)
            OnScadaFrame(*connection, *frame);
        else
            OnControllerFrame(*connection, *frame);
    }
    if (connection->IsOutOfStep()) {
        m_log.TraceText("no frame from " + connection->PeerAddress().toLatin1() + ",close it\r\n");
        connection->Fail();
    }
    connection->KeepUnread();
    CloseFailedConnections();
}

void Relay::OnClose(ConnectionId id)
{
    if (!Find(id))
        return;
    m_nowMs = GetMonotonicMs();
    TraceSocket(id.side == RelaySide::Scada ? "scada socket::close" : "plc socket::close", "......");
    Close(id);
}

void Relay::Scan()
{
    m_nowMs = GetMonotonicMs();
    for (const auto& controller : m_controllers) {
        if (!controller)
            continue;
        if (controller->IsConfirmationDue(m_nowMs))
            controller->Enqueue({m_confirmationRequest});
        Pump(*controller);
    }
    CloseFailedConnections();
}

CRelaySocket* Relay::Find(const ConnectionId& id)
{
    CRelaySocket* connection = SlotsOf(id.side).at(id.slot).get();
    return connection && connection->Id() == id ? connection : nullptr;
}

CRelaySocket* Relay::FindController(int address)
{
    return address > kBroadcastAddress && address < std::ssize(m_byAddress) ? m_byAddress[address] : nullptr;
}

Relay::Slots::iterator Relay::MakeRoomForClient()
{
    // Connections that only sit there would otherwise lock every station out for as long as they stay open.
    // A flood from one host, which may dial again as soon as it is closed, so closes its own connections: the
    // silence of a station that waits between its polls must not make it the one to go.
    QHash<QString, int> shares;
    for (const auto& client : m_clients)
        ++shares[client->Host()];
    const auto goesFirst = [&](const auto& a, const auto& b) {
        const int shareOfA = shares.value(a->Host());
        const int shareOfB = shares.value(b->Host());
        return shareOfA != shareOfB ? shareOfA > shareOfB : a->LastHeardTurn() < b->LastHeardTurn();
    };
    const auto chosen = std::min_element(m_clients.begin(), m_clients.end(), goesFirst);
    return GiveWay(chosen, "silent for " + QByteArray::number(m_nowMs - (*chosen)->LastHeardMs()) + " ms, " +
                               QByteArray::number(shares.value((*chosen)->Host())) + " from its host");
}

Relay::Slots::iterator Relay::MakeRoomForController()
{
    // Connections that never say who they are would otherwise lock every new controller out, while a
    // confirmed one may be serving a station. A flood from one host, which may dial again as soon as it is
    // closed, so closes its own connections and not those of others.
    const std::optional<UnconfirmedHosts::Choice> choice = m_unconfirmed.NextToGiveWay();
    if (!choice)
        return m_controllers.end();
    const auto slot = m_controllers.begin() + choice->id.slot;
    return GiveWay(slot, "unconfirmed for " + QByteArray::number(m_nowMs - (*slot)->ConnectedAtMs()) +
                             " ms, " + QByteArray::number(choice->hostShare) + " unconfirmed from its host");
}

Relay::Slots::iterator Relay::GiveWay(Slots::iterator slot, const QByteArray& why)
{
    const ConnectionId id = (*slot)->Id();
    m_log.TraceText(QByteArray("all ") + (id.side == RelaySide::Scada ? "app" : "plc") +
                    " slots are taken, close " + (*slot)->PeerAddress().toLatin1() + " at " +
                    QByteArray::number(id.slot) + ", " + why + "\r\n");
    Close(id);
    return slot;
}

void Relay::OnScadaFrame(const CRelaySocket& client, QByteArrayView frame)
{
    TraceSocket("scada socket::receive:", frame);
    m_log.TraceData("move data to plc socket send list", frame, m_nowMs);

    CRelaySocket* controller = FindController(m_codec.Address(frame));
    if (!controller)
        m_log.TraceText("no connected,remove it\r\n");
    else if (!controller->Enqueue({frame.toByteArray(), client.Id()}))
        m_log.TraceText("send list is full,remove it\r\n");
    else
        Pump(*controller);
}

void Relay::OnControllerFrame(CRelaySocket& controller, QByteArrayView frame)
{
    TraceSocket("plc socket::receive:", frame);
    if (m_codec.Code(frame) == kUpload) {
        OnUpload(controller, frame);
        return;
    }

    const CSocketDataObj& request = controller.LastRequest();
    const auto isRefusal = [&] {
        return controller.IsWaiting() && !request.IsConfirmation() && m_codec.IsRefusal(frame, request.frame);
    };
    if ((m_codec.CheckReply(frame, request.frame) || isRefusal()) && !controller.IsLateReply(frame))
        OnReply(controller, frame);
}

void Relay::OnUpload(CRelaySocket& controller, QByteArrayView frame)
{
    const int address = m_codec.Address(frame);
    if (!ConfirmController(controller, address))
        return;
    m_log.TraceData(kToScadaLabel, frame, m_nowMs);
    SendToAllClients(frame);

    QByteArray acknowledgement = m_codec.BuildRequest({static_cast<double>(address), kUpload});
    Send(controller, acknowledgement.replace(0, kEchoedBytes, frame.first(kEchoedBytes)));
}

void Relay::OnReply(CRelaySocket& controller, QByteArrayView frame)
{
    if (controller.IsWaiting())
        controller.EndRequest();

    const std::optional<ConnectionId>& asker = controller.LastRequest().client;
    if (m_codec.Code(frame) == kConfirmAddress) {
        ConfirmController(controller, m_codec.Address(frame));
    } else if (CRelaySocket* client = asker ? Find(*asker) : nullptr) {
        // Also when its request has ended: no other client may see what one client asked for.
        m_log.TraceData(kToScadaLabel, frame, m_nowMs);
        Send(*client, frame);
    }
    Pump(controller);
}

bool Relay::ConfirmController(CRelaySocket& controller, int address)
{
    const QByteArray subject = "the address " + QByteArray::number(address);
    if (address == kBroadcastAddress) {
        // No request can be routed to it, and a station that asked it would command every device on a line.
        m_log.TraceText(subject + " of " + controller.PeerAddress().toLatin1() + " is refused,close it\r\n");
        controller.Fail();
        return false;
    }
    m_log.TraceText(subject + " is confirmed\r\n");
    if (controller.GetAddress() == address)
        return true;

    // A controller that dials again may have left a dead connection behind, so the newer one wins.
    const CRelaySocket* older = FindController(address);
    if (const std::optional<int> former = controller.GetAddress())
        m_byAddress[*former] = nullptr;
    else
        m_unconfirmed.Remove(controller.Host(), controller.Id());
    controller.Confirm(address);
    m_byAddress[address] = &controller;
    if (older) {
        m_log.TraceText(subject + " have sample,delete at " + QByteArray::number(older->Id().slot) + "\r\n");
        Close(older->Id());
    } else {
        ReportStatus();
    }
    return true;
}

void Relay::Pump(CRelaySocket& controller)
{
    if (const CSocketDataObj* sent = controller.SendDueRequest(m_nowMs))
        TraceSocket(sent->sendCount == 1 ? kSendLabel : "Socket::Repeat:", sent->frame);
}

void Relay::Send(CRelaySocket& connection, QByteArrayView frame)
{
    connection.Send(frame);
    TraceSocket(kSendLabel, frame);
}

void Relay::SendToAllClients(QByteArrayView frame)
{
    m_log.TraceTimed("Send to all app");
    for (const auto& client : m_clients) {
        if (client)
            Send(*client, frame);
    }
}

void Relay::Close(ConnectionId id)
{
    std::unique_ptr<CRelaySocket>& slot = SlotsOf(id.side).at(id.slot);
    if (slot && id.side == RelaySide::Controller) {
        if (const std::optional<int> address = slot->GetAddress(); !address)
            m_unconfirmed.Remove(slot->Host(), id);
        else if (m_byAddress[*address] == slot.get())
            m_byAddress[*address] = nullptr;
    }
    slot.reset();
    if (id.side == RelaySide::Scada) {
        // Its operator has been told that these failed, so they must not be carried out later.
        for (const auto& controller : m_controllers) {
            if (controller)
                controller->DropRequestsOf(id);
        }
    }
    ReportStatus();
}

// Done last in each event, as a connection may fail while its own frames are being handled.
void Relay::CloseFailedConnections()
{
    if (m_failedConnections == 0)
        return;
    for (const Slots* side : {&m_clients, &m_controllers}) {
        for (const auto& connection : *side) {
            if (connection && connection->HasFailed())
                Close(connection->Id());
        }
    }
}

void Relay::ReportStatus()
{
    RelayStatus status;
    for (const auto& client : m_clients) {
        if (client)
            status.clients.append(client->PeerAddress());
    }
    for (const auto& controller : m_controllers) {
        if (!controller)
            continue;
        ++status.controllerCount;
        if (const std::optional<int> address = controller->GetAddress())
            status.confirmedAddresses.append(*address);
    }
    m_onStatus(status);
}

void Relay::TraceSocket(const char* label, QByteArrayView frame)
{
    if (m_tracesSockets)
        m_log.TraceData(label, frame, m_nowMs);
}

}  // namespace vexo
