#include "core/net/engine/controller_server.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QRandomGenerator>

namespace vexo {
namespace {

constexpr int kReconnectSpreadMs = 79;
constexpr char kRawReply[] = {0x01, 0x40, 0x03, 0x04, 0x05, 0x06};

/// Stores what a controller answered, which also ends the request.
template <class Store>
void Confirm(const ContextPtr& context, Store store)
{
    if (!context)
        return;
    const std::scoped_lock lock(context->m_Lock);
    store();
    context->m_bWaitForRead = false;
    context->m_nSendCount = 0;
}

}  // namespace

MyIOCP::~MyIOCP()
{
    ShutDown();
}

void MyIOCP::AppendLog(const QString& text)
{
    emit Logged(m_nServerIndex, text);
}

void MyIOCP::ProcessJob(const JobItem&)
{
    AppendLog("MyIOCP::ProcessJob()");
}

void MyIOCP::NotifyNewClientContext(const ContextPtr&)
{
    AppendLog("MyIOCP::NotifyNewClientContext()");
}

void MyIOCP::NotifyNewConnection(const ContextPtr& context)
{
    AppendLog("MyIOCP::NotifyNewConnection()");
    emit NewConnection(m_nServerIndex, context->m_ID);
}

void MyIOCP::NotifyDisconnectedClient(const ContextPtr& context)
{
    AppendLog("MyIOCP::NotifyDisconnectedClient()");
    emit Disconnected(m_nServerIndex, context->m_ID);
    if (m_bReconnect)
        ConnectLater(m_sReconnectAddress, m_nReconnectPort,
                     QRandomGenerator::system()->bounded(kReconnectSpreadMs));
}

void MyIOCP::NotifyReceivedPackage(const CIOCPBuffer& buffer, int, const ContextPtr& context)
{
    AppendLog("MyIOCP::NotifyReceivedPackage()---接收到数据之后,被通知执行到这里");
    if (IsRaw()) {
        PackageRaw(buffer, context);
        return;
    }
    const uint8_t type = buffer.GetPackageType();
    switch (type) {
    case Job_SendText2Client:
        Packagetext(buffer, context);
        break;
    case Job_SendFileInfo2Client:
        PackageFileTransfer(buffer, context);
        break;
    case Job_StartFileTransfer:
        StartSendFile(context->m_ID);
        break;
    case Job_RefuseFileTransfer:
        DisableSendFile(context->m_ID);
        break;
    case Job_SendBin2Client:
        PackageBin(buffer, context);
        break;
    default:
        break;
    }
    emit Received(m_nServerIndex, context->m_ID, type);
}

void MyIOCP::Packagetext(const CIOCPBuffer& buffer, const ContextPtr& context)
{
    AppendLog("MyIOCP::Packagetext(CIOCPBuffer *pOverlapBuff,int nSize,ClientContext *pContext)");
    {
        const std::scoped_lock lock(context->m_Lock);
        uint8_t type = 0;
        if (!buffer.GetPackageInfo(type, context->m_sLastText))
            return;
        context->m_bNewData = true;
        CountMessage(*context);
    }
    if (m_bAutoReply)
        BuildPackageAndSend(context, m_sAutoReplyText);
}

void MyIOCP::PackageFileTransfer(const CIOCPBuffer& buffer, const ContextPtr& context)
{
    uint8_t type = 0;
    uint32_t size = 0;
    QString name;
    if (!buffer.GetPackageInfo(type, size, name))
        return;
    // Resolved without regard to case, since that is how stored names find their files.
    const QString path = IsBareFileName(name) && !IsAbsolutePath(name) ? ProgramPath(name) : QString();

    const std::scoped_lock lock(context->m_Lock);
    const bool accepted =
        context->m_bLogin && !path.isEmpty() && PrepareReceiveFile(context->m_ID, path, size);
    BufferPtr answer = AllocateBuffer();
    answer->CreatePackage(accepted ? Job_StartFileTransfer : Job_RefuseFileTransfer);
    // Not ASend: when two announcements cross, each side must still get its refusal.
    if (Enqueue(context, std::move(answer)))
        SetSendTime(context);
    context->m_sLastText = path;
    CountMessage(*context);
}

void MyIOCP::PackageBin(const CIOCPBuffer& buffer, const ContextPtr& context)
{
    AppendLog("MyIOCP::PackageBin(CIOCPBuffer *pOverlapBuff,int nSize,ClientContext *pContext)");
    uint8_t type = 0;
    QByteArray bytes;
    if (buffer.GetBinaryInfo(type, bytes))
        StoreData(context, std::move(bytes));
}

void MyIOCP::PackageRaw(const CIOCPBuffer& buffer, const ContextPtr& context)
{
    QByteArray bytes = buffer.GetBuffer().toByteArray();
    AppendLog("接收到的原始数据: " + QString::fromLatin1(bytes.toHex(' ').toUpper()));
    StoreData(context, std::move(bytes));
    if (m_bAutoReply)
        BuildRawAndSend(context, QByteArrayView::fromArray(kRawReply));
}

void MyIOCP::StoreData(const ContextPtr& context, QByteArray bytes)
{
    const std::scoped_lock lock(context->m_Lock);
    context->m_Data = std::move(bytes);
    context->m_bNewData = true;
    CountMessage(*context);
}

void MyIOCP::CountMessage(ClientContext& context)
{
    ++context.m_nMessageCount;
    ++m_nReceivedTotal;
}

BufferPtr MyIOCP::Build(const std::function<bool(CIOCPBuffer&)>& build, const char* failure)
{
    BufferPtr buffer = AllocateBuffer();
    if (build(*buffer))
        return buffer;
    AppendLog(failure);
    return nullptr;
}

bool MyIOCP::BuildPackageAndSend(uint32_t id, const QString& text)
{
    AppendLog("MyIOCP::BuildPackageAndSend(int ClientID, CString sText)");
    const ContextPtr context = FindClient(id);
    return context && BuildPackageAndSend(context, text);
}

bool MyIOCP::BuildPackageAndSend(const ContextPtr& context, const QString& text)
{
    AppendLog("MyIOCP::BuildPackageAndSend(ClientContext *pContext, CString sText)");
    const auto build = [&](CIOCPBuffer& buffer) { return buffer.CreatePackage(Job_SendText2Client, text); };
    return ASend(context, Build(build, "CreatePackage(0,sText) Failed in BuildPackageAndSend"));
}

bool MyIOCP::BuildBinaryPackageAndSend(uint32_t id, QByteArrayView bytes)
{
    AppendLog("MyIOCP::BuildPackageAndSend(int ClientID, UINT nData,const char* data)");
    const ContextPtr context = FindClient(id);
    return context && BuildBinaryPackageAndSend(context, bytes);
}

bool MyIOCP::BuildBinaryPackageAndSend(const ContextPtr& context, QByteArrayView bytes)
{
    const auto build = [&](CIOCPBuffer& buffer) {
        return buffer.CreateBinaryPackage(Job_SendBin2Client, bytes);
    };
    return ASend(context,
                 Build(build, "CreatePackage(Job_SendBin2Client,nData,data) Failed in BuildPackageAndSend"));
}

bool MyIOCP::BuildRawAndSend(uint32_t id, QByteArrayView bytes)
{
    AppendLog("MyIOCP::BuildRawAndSend(int ClientID, UINT nData,const char* data)");
    const ContextPtr context = FindClient(id);
    return context && BuildRawAndSend(context, bytes);
}

bool MyIOCP::BuildRawAndSend(const ContextPtr& context, QByteArrayView bytes)
{
    AppendLog("MyIOCP::BuildRawAndSend(ClientContext *pContext, UINT nData, const char* data)");
    const auto build = [&](CIOCPBuffer& buffer) { return buffer.CreateRawPackage(bytes); };
    return ASend(context, Build(build, "CreatePackage(0,sText) Failed in BuildRawAndSend"));
}

bool MyIOCP::BuildPackageAndSendToAll(const QString& text)
{
    AppendLog("MyIOCP::BuildPackageAndSendToAll(CString sText)");
    const auto build = [&](CIOCPBuffer& buffer) { return buffer.CreatePackage(Job_SendText2Client, text); };
    return ASendToAll(Build(build, "CreatePackage(0,sText) Failed in BuildPackageAndSendToAll"));
}

bool MyIOCP::BuildFilePackageAndSend(uint32_t id, const QString& path)
{
    AppendLog("MyIOCP::BuildFilePackageAndSend(int ClientID,CString sFile)");
    const ContextPtr context = FindClient(id);
    return context && BuildFilePackageAndSend(context, path);
}

bool MyIOCP::BuildFilePackageAndSend(const ContextPtr& context, const QString& path)
{
    AppendLog("MyIOCP::BuildFilePackageAndSend(ClientContext *pContext,CString sFile)");
    return context && PrepareSendFile(context->m_ID, path);
}

bool MyIOCP::BuildStartFileTransferPackageAndSend(uint32_t id)
{
    return BuildStartFileTransferPackageAndSend(FindClient(id));
}

bool MyIOCP::BuildStartFileTransferPackageAndSend(const ContextPtr& context)
{
    AppendLog("MyIOCP::BuildStartFileTransferPackageAndSend()");
    BufferPtr buffer = AllocateBuffer();
    buffer->CreatePackage(Job_StartFileTransfer);
    return ASend(context, std::move(buffer));
}

bool MyIOCP::SetLogin(uint32_t id, bool admitted)
{
    const ContextPtr context = FindClient(id);
    if (!context)
        return false;
    const std::scoped_lock lock(context->m_Lock);
    context->m_bLogin = admitted;
    return true;
}

int MyIOCP::GetConfirmStep(const ContextPtr& context) const
{
    if (!context)
        return kNoConfirmStep;
    const std::scoped_lock lock(context->m_Lock);
    return context->m_nConfirmStep;
}

void MyIOCP::ContextConfirm(const ContextPtr& context, bool confirmed)
{
    Confirm(context, [&] { context->m_bConfirmed = confirmed; });
}

void MyIOCP::SetContextConfirm_PlcAddress(const ContextPtr& context, int address)
{
    Confirm(context, [&] {
        context->m_nPlcAddress = address;
        context->m_nConfirmStep = std::max(context->m_nConfirmStep, 0) + 1;
    });
}

void MyIOCP::SetContextConfirm_PlcID(const ContextPtr& context, const QString& id)
{
    Confirm(context, [&] {
        context->m_szPlcID = LimitBytes(id, ClientContext::kMaxPlcIdSize);
        ++context->m_nConfirmStep;
    });
}

void MyIOCP::SetContextConfirm_PlcIP(const ContextPtr& context, const QString& address)
{
    Confirm(context, [&] {
        context->m_sPlcIP = address;
        ++context->m_nConfirmStep;
    });
}

void MyIOCP::Replace(uint32_t id)
{
    const ContextPtr context = FindClient(id);
    if (!context)
        return;
    std::unique_lock lock(context->m_Lock);
    const QString address = context->m_sPlcIP;
    lock.unlock();
    if (address.isEmpty())
        return;
    for (const ContextPtr& older : GetContextByPlcID(id, address))
        DisconnectClient(older);
}

}  // namespace vexo
