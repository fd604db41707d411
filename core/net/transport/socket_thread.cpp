#include "core/net/transport/socket_thread.h"

#include "core/net/sockets/listener.h"
#include "core/net/transport/kernel_socket.h"
#include "core/platform/native_socket.h"

#include <QTimer>

namespace vexo {
namespace {

constexpr int kScanPeriodMs = 2;
constexpr int kBacklog = CKernelSocketThread::kMaxClients + 5;

}  // namespace

CKernelSocketThread::CKernelSocketThread() = default;

CKernelSocketThread::~CKernelSocketThread()
{
    m_thread.Post([this] { CloseSockets(); });
    m_thread.Stop();
}

bool CKernelSocketThread::StartServer()
{
    m_thread.Start();
    bool listening = false;
    m_thread.Call([&] { listening = Listen(); });
    return listening;
}

void CKernelSocketThread::StopServer()
{
    m_thread.Call([this] {
        if (!m_listener)
            return;
        CloseSockets();
        OnKernelSocketThreadEnd();
    });
}

void CKernelSocketThread::End()
{
    StopServer();
    m_thread.Stop();
}

bool CKernelSocketThread::Listen()
{
    CloseSockets();
    const auto accepted = [this](qintptr descriptor) {
        m_waitingClients.push_back(descriptor);
        OnConnect_App();
    };
    m_listener = new Listener(accepted, m_thread.Owner());
    if (!m_listener->Listen(m_port, kBacklog)) {
        CloseSockets();
        return false;
    }
    m_port = m_listener->serverPort();
    StartServer_App();

    SetServerInfo(QString("vexoDraftor: %1, @Address: %2 is running on port app: %3,%4")
                      .arg(KernelSocket::GetLocalName(), KernelSocket::GetLocalAddress())
                      .arg(GetPort_App())
                      .arg(kMaxClients));
    return true;
}

void CKernelSocketThread::StartServer_App()
{
    for (int id = 0; id < kMaxClients; ++id) {
        auto* slot = new CKernelSocketConnect;
        slot->setParent(m_listener);
        slot->SetSocketID(id);
        QObject::connect(slot, &CKernelSocketConnect::Received, [this, id] { OnMessageReceive_App(id); });
        QObject::connect(slot, &CKernelSocketConnect::Closed, [this, id] { OnDisConnect_App(id); });
        QObject::connect(slot, &CKernelSocketConnect::NoReply,
                         [this, slot, id] { OnCommError_App(slot->GetData_Error(), id); });
        m_slots.push_back(slot);
    }
    auto* timer = new QTimer(m_listener);
    QObject::connect(timer, &QTimer::timeout, [this] { Scan(); });
    timer->start(kScanPeriodMs);
}

void CKernelSocketThread::StopServer_App()
{
    for (CKernelSocketConnect* slot : std::exchange(m_slots, {}))
        slot->Close();
    m_clientCount = 0;
}

void CKernelSocketThread::CloseSockets()
{
    if (!m_slots.empty())
        StopServer_App();
    for (const qintptr descriptor : std::exchange(m_waitingClients, {}))
        CloseSocket(descriptor);
    if (Listener* listener = std::exchange(m_listener, nullptr)) {
        listener->close();
        listener->deleteLater();
    }
}

void CKernelSocketThread::Send(PacketPtr packet)
{
    const std::scoped_lock lock(m_outgoingMutex);
    if (packet && m_clientCount > 0)
        m_outgoing.push_back(std::move(packet));
}

bool CKernelSocketThread::SendToAll(QByteArrayView bytes)
{
    auto packet = std::make_unique<CKernelSocketDataObj>();
    if (m_clientCount == 0 || !packet->SetData(bytes))
        return false;
    packet->SetAppID(CKernelSocketDataObj::kAllClients);
    packet->SetNeedRead(false);
    Send(std::move(packet));
    return true;
}

void CKernelSocketThread::Scan()
{
    UpdateData_App();
    Scan_App();
}

void CKernelSocketThread::Scan_App()
{
    // By index, since a hook may stop the server on the way.
    for (size_t id = 0; id < m_slots.size(); ++id)
        m_slots[id]->SendOut();
}

void CKernelSocketThread::UpdateData_App()
{
    std::unique_lock lock(m_outgoingMutex);
    const PacketList packets = std::exchange(m_outgoing, {});
    lock.unlock();

    for (const PacketPtr& packet : packets)
        AddData_App(packet->GetAppID(), *packet);
}

bool CKernelSocketThread::AddData_App(int appId, const CKernelSocketDataObj& packet)
{
    bool taken = false;
    for (CKernelSocketConnect* slot : m_slots) {
        if (slot->IsConnect() &&
            (appId == CKernelSocketDataObj::kAllClients || slot->GetSocketID() == appId)) {
            slot->AddData_Write(packet.Clone());
            taken = true;
        }
    }
    return taken;
}

void CKernelSocketThread::OnConnect_App()
{
    // What was meant for a client that has left must be gone before another takes its slot.
    UpdateData_App();
    for (CKernelSocketConnect* slot : m_slots) {
        if (!slot->IsConnect() && !m_waitingClients.empty()) {
            slot->Attach(m_waitingClients.front());
            m_waitingClients.pop_front();
        }
    }
    if (m_waitingClients.empty())
        m_listener->resumeAccepting();
    else
        m_listener->pauseAccepting();
    ShowConnectInfo();
}

void CKernelSocketThread::OnDisConnect_App(int socketId)
{
    m_slots[socketId]->RemoveAll();
    OnConnect_App();
}

void CKernelSocketThread::OnMessageReceive_App(int socketId)
{
    m_slots[socketId]->AfterDataRead(true);
    AddDataToFrame(m_slots[socketId]->GetData(1), socketId);
}

void CKernelSocketThread::ShowConnectInfo()
{
    QString text;
    int count = 0;
    for (const CKernelSocketConnect* slot : m_slots) {
        if (slot->IsConnect()) {
            text += slot->GetPeerAddress() + "<>";
            ++count;
        }
    }
    m_clientCount = count;
    SetConnectInfo_App(text);
}

}  // namespace vexo
