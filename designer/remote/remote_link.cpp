#include "designer/remote/remote_link.h"

#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/net/transport/kernel_socket.h"
#include "core/net/transport/socket_thread.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

constexpr qsizetype kMaxTextPacketBytes = 260;
constexpr qsizetype kMaxDevicePacketBytes = 1024;
/// How often a server sends also what has not changed, for the clients that came later.
constexpr int64_t kSendAllPeriodMs = 180'000;
constexpr int kClientSocketId = -1;

QByteArray Join(std::initializer_list<QByteArrayView> fields)
{
    QByteArray packet;
    for (const QByteArrayView field : fields)
        packet.append(field).append(packets::kSeparator);
    return packet.chopped(packets::kSeparator.size());
}

}  // namespace

/// The socket server, which takes nothing from its clients but their actions.
class CKernelSocketThreadQv : public CKernelSocketThread
{
public:
    explicit CKernelSocketThreadQv(PacketInbox& inbox)
        : m_inbox(inbox)
    {}
    ~CKernelSocketThreadQv() override { End(); }

private:
    void AddDataToFrame(PacketList received, int socketId) override
    {
        // Clients do not log in. Their data would otherwise set the values and alarms of the real plant.
        std::erase_if(received, [](const PacketPtr& packet) {
            return !packet->GetData().toLower().startsWith(Join({packets::kAction, {}}));
        });
        m_inbox.OnSocketClientReceive(std::move(received), socketId);
    }

    PacketInbox& m_inbox;
};

RemoteLink::RemoteLink(RunEngine& engine)
    : m_engine(engine)
{
    engine.SetPacketLink(this);
    connect(&engine, &RunEngine::RunStateChanged, this, [this](bool running) { running ? Open() : Close(); });
}

RemoteLink::~RemoteLink()
{
    Close();
    m_engine.SetPacketLink(nullptr);
}

void RemoteLink::SetServer(const QString& address, int port)
{
    m_address = address;
    m_port = port;
}

int RemoteLink::GetPort() const
{
    return m_server ? m_server->GetPort_App() : 0;
}

int RemoteLink::GetClientCount() const
{
    return m_server ? m_server->GetAppCount() : 0;
}

void RemoteLink::Open()
{
    if (m_engine.App().GetCommMode() == CommMode::Server)
        StartServer();
    else if (m_engine.App().GetCommMode() == CommMode::Client)
        Connect();
}

void RemoteLink::Close()
{
    m_server.reset();
    m_clientThread.reset();
    m_client = nullptr;
    m_inbox.RemoveAll_SocketReceive();
}

void RemoteLink::StartServer()
{
    m_sentAllAtMs = GetMonotonicMs();
    m_server = std::make_unique<CKernelSocketThreadQv>(m_inbox);
    m_server->SetPort_App(m_port);
    if (m_server->StartServer())
        return;
    m_server.reset();
    m_engine.AddEvent(kActionEvent, QString("The port %1 for clients cannot be opened!").arg(m_port));
}

void RemoteLink::Connect()
{
    m_clientThread = std::make_unique<EventThread>();
    m_clientThread->Start();
    m_clientThread->Call([this] {
        m_client = new CKernelSocketConnect;
        m_client->setParent(m_clientThread->Owner());
        connect(m_client, &CKernelSocketConnect::Received, m_client, [this] {
            m_inbox.OnSocketClientReceive(m_client->GetData(), kClientSocketId);
            m_client->AfterDataRead(true);
        });
        m_client->Connect(m_address, static_cast<quint16>(m_port));
    });
}

bool RemoteLink::Scan_CS()
{
    return m_inbox.Scan_CS(m_engine);
}

void RemoteLink::SendToAll(std::initializer_list<QByteArrayView> fields, qsizetype maxBytes)
{
    const QByteArray packet = Join(fields);
    if (m_server && packet.size() <= maxBytes)
        m_server->SendToAll(packet);
}

void RemoteLink::AddEventToClient(int type, const QString& text, int value)
{
    const QByteArray head = Join({packets::kEvent, QByteArray::number(type), QByteArray::number(value)});
    const qsizetype room = kMaxTextPacketBytes - head.size() - packets::kSeparator.size();
    SendToAll({head, EncodeText(text, room)}, kMaxTextPacketBytes);
}

void RemoteLink::SendCommStatusToClient(QByteArrayView link, int address, const QString& text)
{
    SendToAll({packets::kLinkStatus, link, QByteArray::number(address), EncodeText(text)},
              kMaxTextPacketBytes);
}

void RemoteLink::SendBlocks(CVexoDeviceV2Obj& device, bool onlyIfChanged)
{
    for (const ItemSource source : {ItemSource::Scan, ItemSource::Upload}) {
        const QByteArrayView type = source == ItemSource::Scan ? packets::kScanData : packets::kUploadData;
        for (const QByteArray& block : device.GetUpdateDataForClient(source, onlyIfChanged))
            SendToAll({type, EncodeText(device.GetOnlyOneID()), block}, kMaxDevicePacketBytes);
    }
}

void RemoteLink::UpdateRealtimeDataToClient(std::span<CVexoDeviceV2Obj* const> changed)
{
    for (CVexoDeviceV2Obj* device : changed)
        SendBlocks(*device, true);
    if (GetMonotonicMs() - m_sentAllAtMs < kSendAllPeriodMs)
        return;
    m_sentAllAtMs = GetMonotonicMs();
    for (const auto& device : m_engine.Project().GetDeviceObjs())
        SendBlocks(*device, false);
}

void RemoteLink::PushCommondToCSServer(CAction& action)
{
    const std::shared_ptr<CDiagramEntity> element = action.GetOwner();
    if (!element || !m_clientThread)
        return;
    const QByteArray bytes =
        Join({packets::kAction, EncodeText(element->GetOnlyOneID()),
              QByteArray::number(action.GetActionTypeForEntity()), EncodeText(action.GetActionValue())});
    m_clientThread->Post([this, bytes] {
        auto packet = std::make_unique<CKernelSocketDataObj>();
        packet->SetNeedRead(false);
        if (m_client->IsConnect() && packet->SetData(bytes)) {
            m_client->AddData_Write(std::move(packet));
            m_client->SendOut();
        }
    });
}

}  // namespace vexo
