#include "core/net/engine/connection.h"

#include "core/net/engine/iocps.h"

#include <QtEndian>

namespace vexo {
namespace {

/// How much a socket holds in each direction, so that a file never sits in memory whole.
constexpr qint64 kWindowSize = 64 * 1024;
/// What may wait to be sent to a peer: 8,192 packages of the largest size. A peer that lets more pile up has
/// stopped reading, and is let go before it takes the host's memory.
constexpr qint64 kMostQueuedBytes = 8192 * MAXIMUMPACKAGESIZE;
constexpr int kMessageTooLarge = 10040;
constexpr int kConnectionDropped = 10054;

}  // namespace

Connection::Connection(IOCPS& engine, ContextPtr context, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_context(std::move(context))
{
    m_context->m_connection = this;
}

void Connection::Open(qintptr descriptor)
{
    m_engine.NotifyNewClientContext(m_context);
    m_engine.NotifyNewConnection(m_context);
    if (!m_socket.setSocketDescriptor(descriptor)) {
        CloseSocket(descriptor);
        Fail("AssociateSocketWithCompletionPort Failed: " + m_socket.errorString());
        return;
    }
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.setReadBufferSize(kWindowSize);
    connect(&m_socket, &QTcpSocket::readyRead, this, &Connection::Receive);
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &Connection::Write);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &Connection::OnError);
}

void Connection::Close()
{
    m_socket.disconnect(this);
    if (m_socket.isValid())
        ResetSocketOnClose(m_socket.socketDescriptor());
    m_socket.flush();
    m_socket.abort();
    {
        const std::scoped_lock lock(m_context->m_Lock);
        m_context->DiscardFile();
        m_context->EndFile();
    }
    m_context->m_connection = nullptr;
    m_engine.NotifyDisconnectedClient(m_context);
    m_engine.NotifyContextRelease(m_context);
    deleteLater();
}

void Connection::OnError()
{
    const bool wasWriting = !m_toWrite.empty() || !m_written.empty();
    if (wasWriting)
        m_engine.AppendLog("The whole message was not Sent.: " + m_socket.errorString());

    if (m_socket.error() == QAbstractSocket::RemoteHostClosedError) {
        Fail("Disconnection in OnReadCompleted (dwIoSize == 0||pOverlapBuff==NULL) errcode: " +
             IOCPS::ErrorCode2Text(kConnectionDropped));
    } else {
        const char* place =
            wasWriting ? "Error in OnWrite..: " : "Disconnect in Onread Possible Socket Error: ";
        Fail(place + m_socket.errorString());
    }
}

void Connection::Fail(const QString& message)
{
    m_engine.AppendLog(message);
    m_engine.DisconnectClient(m_context);
}

void Connection::Receive()
{
    for (bool more = true; more && m_context->IsOpen();) {
        if (IsReceivingFile())
            more = AddToFile();
        else
            more = m_engine.IsRaw() ? ReceiveRaw() : ReceivePackage();
    }
}

bool Connection::ReceivePackage()
{
    char prefix[MINIMUMPACKAGESIZE];
    if (m_socket.peek(prefix, sizeof prefix) < MINIMUMPACKAGESIZE)
        return false;
    const qint64 size = qFromLittleEndian<uint32_t>(prefix);
    if (size > kMaxPayloadSize) {
        const char* fault = size > MAXIMUMPACKAGESIZE
                                ? "Messagesize error: "
                                : "Package size error > MAXIMUMPACKAGESIZE-MINIMUMPACKAGESIZE: ";
        m_engine.AppendLog(fault + IOCPS::ErrorCode2Text(kMessageTooLarge));
        m_engine.AddToBanList(m_context->m_Peer.address);
        m_engine.DisconnectClient(m_context);
        return false;
    }
    if (m_socket.bytesAvailable() < MINIMUMPACKAGESIZE + size)
        return false;
    DeliverBytes(MINIMUMPACKAGESIZE + size, static_cast<int>(size));
    return true;
}

bool Connection::ReceiveRaw()
{
    const qint64 count = std::min<qint64>(m_socket.bytesAvailable(), MAXIMUMPACKAGESIZE);
    if (count > 0)
        DeliverBytes(count, static_cast<int>(count));
    return count > 0;
}

void Connection::DeliverBytes(qint64 count, int size)
{
    BufferPtr buffer = m_engine.AllocateBuffer();
    buffer->AddData(m_socket.read(count));
    Deliver(std::move(buffer), size);
}

void Connection::Deliver(BufferPtr buffer, int size)
{
    m_engine.NotifyReceivedPackage(*buffer, size, m_context);
    m_engine.ReleaseBuffer(std::move(buffer));
}

bool Connection::IsReceivingFile() const
{
    const std::scoped_lock lock(m_context->m_Lock);
    return m_context->m_fileMode == ClientContext::FileMode::Receiving;
}

bool Connection::AddToFile()
{
    ClientContext& record = *m_context;
    std::unique_lock lock(record.m_Lock);
    if (!IsReceivingFile())
        return true;
    const QByteArray bytes = m_socket.read(std::min(record.m_nFileSize - record.m_nFileDone, kWindowSize));
    record.m_nFileDone += bytes.size();
    if (record.m_File.isOpen() && record.m_File.write(bytes) != bytes.size()) {
        m_engine.AppendLog("Error writing " + record.m_File.fileName() + ": " + record.m_File.errorString());
        record.DiscardFile();
    }
    if (record.m_nFileDone < record.m_nFileSize)
        return !bytes.isEmpty();

    const bool intact = record.m_File.isOpen();
    record.EndFile();
    lock.unlock();
    if (intact)
        m_engine.NotifyFileCompleted(m_context);
    return true;
}

void Connection::Send(BufferPtr buffer)
{
    if (buffer)
        m_queuedBytes += buffer->GetUsed();
    m_toWrite.push_back(std::move(buffer));
    Write();
    if (m_queuedBytes > kMostQueuedBytes) {
        Fail(QString("%1 disconnected: more than %2 bytes wait to be sent to it.")
                 .arg(m_context->m_Peer.address)
                 .arg(kMostQueuedBytes));
    }
}

void Connection::Write()
{
    while (!m_toWrite.empty() && m_socket.isValid() && m_socket.bytesToWrite() < kWindowSize) {
        BufferPtr& buffer = m_toWrite.front();
        if (buffer) {
            m_streamSize += buffer->GetUsed();
            m_queuedBytes -= buffer->GetUsed();
            m_socket.write(buffer->GetBuffer().data(), buffer->GetUsed());
        } else if (!WriteFilePiece()) {
            break;
        }
        m_written.push_back({std::move(buffer), m_streamSize});
        m_toWrite.pop_front();
    }
    OnWriteCompleted();
}

bool Connection::WriteFilePiece()
{
    ClientContext& record = *m_context;
    const std::scoped_lock lock(record.m_Lock);
    if (!record.IsOpen())
        return false;
    const qint64 wanted = std::min(record.m_nFileSize - record.m_nFileDone, kWindowSize);
    const QByteArray bytes = record.m_File.read(wanted);
    if (bytes.size() != wanted) {
        // The peer counts on the announced size; only the end of the connection can tell it otherwise.
        Fail("Error in On TransmitFile..: " + record.m_File.errorString());
        return false;
    }
    m_socket.write(bytes);
    m_streamSize += wanted;
    record.m_nFileDone += wanted;
    return record.m_nFileDone == record.m_nFileSize;
}

void Connection::OnWriteCompleted()
{
    const qint64 sent = m_streamSize - m_socket.bytesToWrite();
    while (m_socket.isValid() && !m_written.empty() && m_written.front().end <= sent) {
        BufferPtr buffer = std::move(m_written.front().buffer);
        m_written.pop_front();
        if (buffer) {
            m_engine.NotifyWriteCompleted(m_context, buffer->GetUsed(), *buffer);
            m_engine.ReleaseBuffer(std::move(buffer));
        } else {
            std::unique_lock lock(m_context->m_Lock);
            m_context->EndFile();
            lock.unlock();
            m_engine.NotifyFileCompleted(m_context);
        }
    }
}

}  // namespace vexo
