#pragma once

#include "server/relay/frame_codec.h"
#include "server/relay/relay_slot.h"
#include "server/relay/relay_status.h"
#include "server/relay/unconfirmed_hosts.h"

#include <array>
#include <functional>

namespace vexo {

class TraceLog;

/// The rules of the relay: confirms the address of each controller, passes it the clients' requests one at a
/// time, and returns each reply to the client that asked. It knows no socket, and belongs to one thread.
class Relay
{
public:
    static constexpr int kScadaSlots = 10;
    static constexpr int kControllerSlots = 256;

    using StatusHandler = std::function<void(const RelayStatus&)>;

    /// With `tracesSockets`, every frame that is received or sent, and every close, is logged as well.
    Relay(TraceLog& log, bool tracesSockets, StatusHandler onStatus);

    /// When all slots of a side are taken, a connection of the host that holds the most of them is closed to
    /// make room: of the clients, the one that has been silent longest; of the controllers, the one that has
    /// waited longest without confirming its address, counting only such connections. Nothing, and the link
    /// is closed, when every controller's address is confirmed.
    std::optional<ConnectionId> OnAccept(RelaySide side, std::unique_ptr<RelayLink> link);
    /// Both ignore a connection that has ended.
    void OnReceive(ConnectionId id, QByteArrayView bytes);
    void OnClose(ConnectionId id);
    /// Does what has become due by the clock: confirmation requests and time-outs.
    void Scan();

private:
    using Slots = std::vector<std::unique_ptr<CRelaySocket>>;

    Slots& SlotsOf(RelaySide side) { return side == RelaySide::Scada ? m_clients : m_controllers; }
    CRelaySocket* Find(const ConnectionId& id);
    CRelaySocket* FindController(int address);
    /// Closes the client that has sent nothing for the longest time, and returns its slot.
    Slots::iterator MakeRoomForClient();
    /// Closes the controller that is to give way, and returns its slot; the end when every one is confirmed.
    Slots::iterator MakeRoomForController();
    /// Logs that the connection in `slot` makes room for a new one, and `why` it does, and closes it.
    Slots::iterator GiveWay(Slots::iterator slot, const QByteArray& why);

    // A frame is seen where it was received, and is copied only to wait for its controller.
    void OnScadaFrame(const CRelaySocket& client, QByteArrayView frame);
    void OnControllerFrame(CRelaySocket& controller, QByteArrayView frame);
    void OnUpload(CRelaySocket& controller, QByteArrayView frame);
    void OnReply(CRelaySocket& controller, QByteArrayView frame);
    /// False, and the controller is to be closed, when the address is the broadcast address.
    bool ConfirmController(CRelaySocket& controller, int address);

    void Pump(CRelaySocket& controller);
    void Send(CRelaySocket& connection, QByteArrayView frame);
    void SendToAllClients(QByteArrayView frame);

    void Close(ConnectionId id);
    void CloseFailedConnections();
    void ReportStatus();
    void TraceSocket(const char* label, QByteArrayView frame);

    TraceLog& m_log;
    bool m_tracesSockets;
    StatusHandler m_onStatus;

    CPlcFrameCodec m_codec;
    QByteArray m_confirmationRequest;
    /// Of the connections below, which update it until they are gone. Most events find none to close.
    int m_failedConnections = 0;
    Slots m_clients;
    Slots m_controllers;
    /// The confirmed controllers by their addresses, so that routing a frame looks at one of them.
    std::array<CRelaySocket*, 256> m_byAddress{};
    UnconfirmedHosts m_unconfirmed;
    /// Counts accepts, whose serial numbers it gives, and receipts.
    std::uint64_t m_lastTurn = 0;
    /// When the event that is being handled came, on the monotonic clock: read once for all that it does.
    std::int64_t m_nowMs = 0;
};

}  // namespace vexo
