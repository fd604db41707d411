// What the engine sends: packages and files, and the record of requests.
#include "core/net/engine/connection.h"
#include "core/net/engine/iocps.h"

#include <QFileInfo>

namespace vexo {
namespace {

constexpr int kNoSendCount = 255;

template <class Value>
Value Read(const ContextPtr& context, Value ClientContext::*field, Value fallback)
{
    if (!context)
        return fallback;
    const std::scoped_lock lock(context->m_Lock);
    return (*context).*field;
}

/// Runs `change` under the record's lock and passes on its answer; false without an open connection.
template <class Change>
bool Update(const ContextPtr& context, Change change)
{
    if (!context)
        return false;
    const std::scoped_lock lock(context->m_Lock);
    return context->IsOpen() && change();
}

}  // namespace

bool IOCPS::Enqueue(const ContextPtr& context, BufferPtr buffer)
{
    const auto held = std::make_shared<BufferPtr>(std::move(buffer));
    return *held && PostTo(context, [held](Connection& connection) { connection.Send(std::move(*held)); });
}

bool IOCPS::ASend(const ContextPtr& context, BufferPtr buffer)
{
    return Update(context, [&] {
        if (context->IsSendingFile() || !Enqueue(context, std::move(buffer)))
            return false;
        SetSendTime(context);
        return true;
    });
}

bool IOCPS::ASendToAll(BufferPtr buffer)
{
    if (!buffer)
        return false;
    bool sentToAll = true;
    for (const ContextPtr& context : GetAllClients()) {
        BufferPtr copy = AllocateBuffer();
        copy->AddData(buffer->GetBuffer());
        sentToAll &= ASend(context, std::move(copy));
    }
    ReleaseBuffer(std::move(buffer));
    return sentToAll;
}

bool IOCPS::PostPackage(uint32_t id, BufferPtr buffer)
{
    const auto held = std::make_shared<BufferPtr>(std::move(buffer));
    return *held && PostTo(FindClient(id), [held](Connection& connection) {
        const auto size = static_cast<int>((*held)->GetPackageSize());
        connection.Deliver(std::move(*held), size);
    });
}

bool IOCPS::PrepareSendFile(uint32_t id, const QString& path)
{
    const ContextPtr context = FindClient(id);
    return Update(context, [&] {
        const QFileInfo info(path);
        if (context->m_fileMode != ClientContext::FileMode::None || !info.isFile())
            return false;
        BufferPtr announcement = AllocateBuffer();
        const auto size = static_cast<uint32_t>(info.size());
        if (size != info.size() ||
            !announcement->CreatePackage(Job_SendFileInfo2Client, size, info.fileName())) {
            AppendLog("Error CreatePackage(1,iFileSize,sFileName) FAILED..");
            return false;
        }
        context->m_File.setFileName(path);
        if (!context->m_File.open(QIODevice::ReadOnly))
            return false;
        context->m_fileMode = ClientContext::FileMode::Announced;
        context->m_nFileSize = size;
        context->m_nFileDone = 0;
        return Enqueue(context, std::move(announcement));
    });
}

bool IOCPS::StartSendFile(uint32_t id)
{
    const ContextPtr context = FindClient(id);
    return Update(context, [&] {
        if (context->m_fileMode != ClientContext::FileMode::Announced)
            return false;
        context->m_fileMode = ClientContext::FileMode::Sending;
        return PostTo(context, [](Connection& connection) { connection.SendFile(); });
    });
}

bool IOCPS::DisableSendFile(uint32_t id)
{
    const ContextPtr context = FindClient(id);
    return Update(context, [&] {
        if (context->m_fileMode == ClientContext::FileMode::Announced)
            context->EndFile();
        return !context->IsSendingFile();
    });
}

bool IOCPS::PrepareReceiveFile(uint32_t id, const QString& path, uint32_t size)
{
    const ContextPtr context = FindClient(id);
    return Update(context, [&] {
        if (context->m_fileMode != ClientContext::FileMode::None)
            return false;
        context->m_File.setFileName(path);
        if (!context->m_File.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return false;
        context->m_fileMode = ClientContext::FileMode::Receiving;
        context->m_nFileSize = size;
        context->m_nFileDone = 0;
        // No byte will arrive to complete an empty file.
        return size > 0 || PostTo(context, [](Connection& connection) { connection.Receive(); });
    });
}

bool IOCPS::DisableReceiveFile(uint32_t id)
{
    const ContextPtr context = FindClient(id);
    return Update(context, [&] {
        context->DiscardFile();
        if (context->m_fileMode == ClientContext::FileMode::Receiving && context->m_nFileDone == 0)
            context->EndFile();
        return true;
    });
}

void IOCPS::SetSendTime(const ContextPtr& context)
{
    Update(context, [&] {
        context->m_SendTime = GetLocalTime();
        context->m_bWaitForRead = true;
        context->m_Data.clear();
        ++context->m_nSendCount;
        return true;
    });
}

SYSTEMTIME IOCPS::GetSendTime(const ContextPtr& context)
{
    return Read(context, &ClientContext::m_SendTime, {});
}

void IOCPS::SetWaitForRead(const ContextPtr& context, bool wait)
{
    Update(context, [&] {
        context->m_bWaitForRead = wait;
        return true;
    });
}

bool IOCPS::GetWaitForRead(const ContextPtr& context)
{
    return Read(context, &ClientContext::m_bWaitForRead, false);
}

int IOCPS::GetPlcAddress(const ContextPtr& context)
{
    return Read(context, &ClientContext::m_nPlcAddress, ClientContext::kNoPlcAddress);
}

int IOCPS::GetSendCount(const ContextPtr& context)
{
    return Read(context, &ClientContext::m_nSendCount, kNoSendCount);
}

QByteArray IOCPS::GetReceivedData(uint32_t id) const
{
    const ContextPtr context = FindClient(id);
    if (!context)
        return {};
    const std::scoped_lock lock(context->m_Lock);
    return std::exchange(context->m_Data, {});
}

}  // namespace vexo
