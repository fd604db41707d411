#pragma once

#include "core/net/engine/iocps.h"

#include <QObject>

namespace vexo {

/// The buffer that `MyIOCP` makes.
class CMyIOCPBuffer : public CIOCPBuffer
{
};

/// The ready-made host of the engine, for controllers and for peers of its own kind. It exchanges texts,
/// binary blocks and files, keeps what each peer sent last, and confirms controllers.
class MyIOCP : public QObject, public IOCPS
{
    Q_OBJECT

public:
    ~MyIOCP() override;

    // Set the texts before the engine starts; the rest may change at any time.
    std::atomic<bool> m_bAutoReply = false;
    QString m_sAutoReplyText;
    std::atomic<bool> m_bReconnect = false;
    QString m_sReconnectAddress;
    std::atomic<int> m_nReconnectPort = 0;
    /// Tells a window which of its servers a signal comes from.
    std::atomic<uint8_t> m_nServerIndex = 0;
    std::atomic<int> m_nReceivedTotal = 0;

    // Each sender takes the id of a connection or its record.
    bool BuildPackageAndSend(uint32_t id, const QString& text);
    bool BuildPackageAndSend(const ContextPtr& context, const QString& text);
    bool BuildBinaryPackageAndSend(uint32_t id, QByteArrayView bytes);
    bool BuildBinaryPackageAndSend(const ContextPtr& context, QByteArrayView bytes);
    bool BuildRawAndSend(uint32_t id, QByteArrayView bytes);
    bool BuildRawAndSend(const ContextPtr& context, QByteArrayView bytes);
    bool BuildFilePackageAndSend(uint32_t id, const QString& path);
    bool BuildFilePackageAndSend(const ContextPtr& context, const QString& path);
    bool BuildStartFileTransferPackageAndSend(uint32_t id);
    bool BuildStartFileTransferPackageAndSend(const ContextPtr& context);
    bool BuildPackageAndSendToAll(const QString& text);

    /// Admits a peer, which may then send files into the program folder.
    bool SetLogin(uint32_t id, bool admitted);
    int GetConfirmStep(const ContextPtr& context) const override;
    void ContextConfirm(const ContextPtr& context, bool confirmed) override;
    void SetContextConfirm_PlcAddress(const ContextPtr& context, int address) override;
    void SetContextConfirm_PlcID(const ContextPtr& context, const QString& id) override;
    void SetContextConfirm_PlcIP(const ContextPtr& context, const QString& address) override;
    /// Disconnects the other connections of the same controller.
    virtual void Replace(uint32_t id);

signals:
    // Emitted on the engine's threads.
    void NewConnection(int serverIndex, quint32 id);
    void Disconnected(int serverIndex, quint32 id);
    /// A package was handled, or found faulty. Raw reads are not reported.
    void Received(int serverIndex, quint32 id, int type);
    void Logged(int serverIndex, const QString& text);

protected:
    void NotifyNewClientContext(const ContextPtr& context) override;
    void NotifyNewConnection(const ContextPtr& context) override;
    void NotifyReceivedPackage(const CIOCPBuffer& buffer, int size, const ContextPtr& context) override;
    void NotifyDisconnectedClient(const ContextPtr& context) override;
    void ProcessJob(const JobItem& job) override;
    void AppendLog(const QString& text) override;
    BufferPtr NewIOCPBuffer() override { return std::make_unique<CMyIOCPBuffer>(); }

private:
    void Packagetext(const CIOCPBuffer& buffer, const ContextPtr& context);
    void PackageFileTransfer(const CIOCPBuffer& buffer, const ContextPtr& context);
    void PackageBin(const CIOCPBuffer& buffer, const ContextPtr& context);
    void PackageRaw(const CIOCPBuffer& buffer, const ContextPtr& context);
    void StoreData(const ContextPtr& context, QByteArray bytes);
    void CountMessage(ClientContext& context);
    /// Null, with `failure` logged, when `build` refuses.
    BufferPtr Build(const std::function<bool(CIOCPBuffer&)>& build, const char* failure);
};

}  // namespace vexo
