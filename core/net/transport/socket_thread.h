#pragma once

#include "core/net/sockets/event_thread.h"
#include "core/net/transport/packet.h"

#include <atomic>
#include <deque>

namespace vexo {

class CKernelSocketConnect;
class Listener;

/// A TCP server with 30 client slots, on a thread of its own. The hooks run on that thread with no lock held;
/// a class that overrides them calls `End` in its destructor.
class CKernelSocketThread
{
public:
    static constexpr int kMaxClients = 30;

    CKernelSocketThread();
    virtual ~CKernelSocketThread();

    /// Port 0 lets the system choose; `GetPort_App` tells its choice once the server runs.
    void SetPort_App(int port) { m_port = port; }
    int GetPort_App() const { return m_port; }
    /// False when the port cannot be had.
    virtual bool StartServer();
    virtual void StopServer();
    /// Stops the server and waits for its thread to end.
    void End();

    // Any thread may call these.
    int GetAppCount() const { return m_clientCount; }
    /// Queues a packet for the slot that its app ID names, or for all. It is dropped if nobody is there.
    void Send(PacketPtr packet);
    /// Expects no reply. False without clients, or for a size that no packet can have.
    bool SendToAll(QByteArrayView bytes);

protected:
    virtual void AddDataToFrame(PacketList /*packets*/, int /*socketId*/) {}
    /// A packet that got no reply.
    virtual void OnCommError_App(PacketList /*packets*/, int /*socketId*/) {}
    virtual void SetServerInfo(const QString& /*text*/) {}
    /// The clients' addresses, each followed by "<>".
    virtual void SetConnectInfo_App(const QString& /*text*/) {}
    /// The server has stopped.
    virtual void OnKernelSocketThreadEnd() {}

    // The steps of the server, for a subclass to extend. An override calls the step that it replaces.
    virtual void StartServer_App();
    virtual void StopServer_App();
    /// Runs every 2 ms: `UpdateData_App` hands out what `Send` has queued, and `Scan_App` sends it.
    virtual void Scan();
    virtual void UpdateData_App();
    virtual void Scan_App();
    /// Queues a copy at the client that `appId` names, or at all; false when nobody is there.
    virtual bool AddData_App(int appId, const CKernelSocketDataObj& packet);
    /// Gives the clients that wait the slots that are free.
    virtual void OnConnect_App();
    virtual void OnDisConnect_App(int socketId);
    virtual void OnMessageReceive_App(int socketId);

private:
    bool Listen();
    void CloseSockets();
    void ShowConnectInfo();

    std::atomic<int> m_port = 6365;
    std::atomic<int> m_clientCount = 0;
    std::mutex m_outgoingMutex;
    PacketList m_outgoing;

    // Used on the thread alone. The listener owns the slots and the scan timer.
    Listener* m_listener = nullptr;
    std::vector<CKernelSocketConnect*> m_slots;
    std::deque<qintptr> m_waitingClients;

    EventThread m_thread;
};

}  // namespace vexo
