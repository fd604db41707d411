#pragma once

#include "core/engine/packet_inbox.h"
#include "core/engine/packet_link.h"

#include <QObject>

namespace vexo {

class CKernelSocketConnect;
class CKernelSocketThreadQv;
class EventThread;

/// The connection of a run in server or client mode. In local mode, which the designer always selects, it
/// opens nothing.
class RemoteLink : public QObject, private PacketLink
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 9954;

    /// Follows the engine's runs. The engine must outlive it.
    explicit RemoteLink(RunEngine& engine);
    ~RemoteLink() override;

    /// For the next run. A server uses only the port, and with 0 lets the system choose.
    void SetServer(const QString& address, int port);
    /// Of a running server.
    int GetPort() const;
    int GetClientCount() const;

private:
    void Open();
    void Close();
    void StartServer();
    void Connect();
    void SendToAll(std::initializer_list<QByteArrayView> fields, qsizetype maxBytes);
    void SendBlocks(CVexoDeviceV2Obj& device, bool onlyIfChanged);

    bool Scan_CS() override;
    void AddEventToClient(int type, const QString& text, int value) override;
    void UpdateRealtimeDataToClient(std::span<CVexoDeviceV2Obj* const> changed) override;
    void SendCommStatusToClient(QByteArrayView link, int address, const QString& text) override;
    void PushCommondToCSServer(CAction& action) override;

    RunEngine& m_engine;
    QString m_address = QStringLiteral("127.0.0.1");
    int m_port = kDefaultPort;
    PacketInbox m_inbox;

    std::unique_ptr<CKernelSocketThreadQv> m_server;
    int64_t m_sentAllAtMs = 0;

    /// The transport does not frame, so a client reads on a thread that is never too busy for the next
    /// packet.
    std::unique_ptr<EventThread> m_clientThread;
    CKernelSocketConnect* m_client = nullptr;  ///< owned by that thread, and used on it alone
};

}  // namespace vexo
