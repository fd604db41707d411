#include "core/net/transport/kernel_socket.h"

#include "core/platform/native_socket.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace vexo {
namespace {

/// What may wait to be sent to a peer, in the queue and in the socket. A peer that lets more pile up has
/// stopped reading, and is let go before it takes the host's memory.
constexpr qint64 kMostQueuedBytes = 4 * 1024 * 1024;

PacketList TakeOldest(std::deque<PacketPtr>& list, int count)
{
    PacketList taken;
    while (!list.empty() && (count <= 0 || std::ssize(taken) < count)) {
        taken.push_back(std::move(list.front()));
        list.pop_front();
    }
    return taken;
}

}  // namespace

KernelSocket::~KernelSocket()
{
    Close();
}

void KernelSocket::Connect(const QString& address, quint16 port)
{
    OpenSocket();
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        Init();
        Notify_OnAccept();
    });
    m_socket->connectToHost(address, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

bool KernelSocket::Attach(qintptr descriptor)
{
    OpenSocket();
    if (m_socket->setSocketDescriptor(descriptor))
        Init();
    else
        CloseSocket(descriptor);
    return m_connected;
}

void KernelSocket::OpenSocket()
{
    Close();
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::readyRead, this, &KernelSocket::OnReceive);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &KernelSocket::OnClose);
    connect(m_socket, &QTcpSocket::disconnected, this, &KernelSocket::OnClose);
}

void KernelSocket::Init()
{
    // Nothing but the pause between two sends keeps their packets apart.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_connected = true;
    m_plcAddress = 0;
}

void KernelSocket::Close()
{
    if (QTcpSocket* socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        socket->flush();
        socket->abort();
        socket->deleteLater();
    }
    m_connected = false;
    m_waiting = false;
    m_plcAddress = 0;
}

void KernelSocket::OnClose()
{
    Close();
    Notify_OnClose();
}

void KernelSocket::OnReceive()
{
    while (m_socket) {
        auto packet = std::make_unique<CKernelSocketDataObj>();
        if (!packet->SetData(m_socket->read(CKernelSocketDataObj::kMaxSize)))
            return;
        packet->SetAppID(m_socketId);
        packet->SetNeedRead(false);
        m_readList.push_back(std::move(packet));
        Notify_OnReceive();
    }
}

QString KernelSocket::GetPeerAddress() const
{
    return m_connected ? m_socket->peerAddress().toString() : QString();
}

QString KernelSocket::GetLocalName()
{
    return ResolveLocalHost().name;
}

QString KernelSocket::GetLocalAddress()
{
    return ResolveLocalHost().address;
}

void KernelSocket::AddData_Write(PacketPtr packet)
{
    if (!packet)
        return;
    m_queuedBytes += packet->GetData().size();
    m_writeList.push_back(std::move(packet));
}

void KernelSocket::SendOut()
{
    if (!m_connected || m_writeList.empty())
        return;
    if (m_queuedBytes + m_socket->bytesToWrite() > kMostQueuedBytes) {
        qWarning("%s disconnected: more than %lld bytes wait to be sent to it.", qPrintable(GetPeerAddress()),
                 kMostQueuedBytes);
        RemoveAll();
        OnClose();
        return;
    }
    if (m_waiting)
        CheckTimeout();
    else if (m_writeList.front()->GetData().isEmpty())
        RemoveAt(0);
    else
        SendFirst();
}

void KernelSocket::SendFirst()
{
    CKernelSocketDataObj& packet = *m_writeList.front();
    m_lastSent = packet.GetData();
    m_socket->write(m_lastSent);
    packet.IncSendCount();
    packet.SetSendTime(GetLocalTime());
    m_sentAtMs = GetMonotonicMs();
    m_waiting = packet.IsNeedRead();
    if (!m_waiting)
        RemoveAt(0);
}

void KernelSocket::CheckTimeout()
{
    if (GetMonotonicMs() - m_sentAtMs < m_timeoutMs)
        return;
    if (m_repeat && m_writeList.front()->IsCanRepeat()) {
        SendFirst();
        return;
    }
    m_queuedBytes -= m_writeList.front()->GetData().size();
    m_errorList.push_back(std::move(m_writeList.front()));
    m_writeList.pop_front();
    m_waiting = false;
    Notify_CommError();
}

void KernelSocket::AfterDataRead(bool confirmed)
{
    if (std::exchange(m_waiting, false) && confirmed)
        RemoveAt(0);
}

PacketList KernelSocket::GetData(int count)
{
    return TakeOldest(m_readList, count);
}

PacketList KernelSocket::GetData_Error(int count)
{
    return TakeOldest(m_errorList, count);
}

int KernelSocket::GetWriteAppID() const
{
    return m_writeList.empty() ? CKernelSocketDataObj::kAllClients : m_writeList.front()->GetAppID();
}

void KernelSocket::RemoveAll()
{
    m_writeList.clear();
    m_queuedBytes = 0;
    m_readList.clear();
    m_errorList.clear();
    m_lastSent.clear();
    m_waiting = false;
}

CKernelSocketDataObj* KernelSocket::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_writeList[index].get() : nullptr;
}

int KernelSocket::Find(const CKernelSocketDataObj* packet) const
{
    int index = GetSize() - 1;
    while (index >= 0 && GetAt(index) != packet)
        --index;
    return index;
}

void KernelSocket::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_queuedBytes -= m_writeList[index]->GetData().size();
    m_writeList.erase(m_writeList.begin() + index);
    // The next packet must not inherit the wait, or a reply would confirm it unsent.
    if (index == 0)
        m_waiting = false;
}

void KernelSocket::RemoveAllSelected()
{
    for (int index = GetSize() - 1; index >= 0; --index) {
        if (GetAt(index)->IsSelected())
            RemoveAt(index);
    }
}

void KernelSocket::Select(int index, bool selected)
{
    if (CKernelSocketDataObj* packet = GetAt(index))
        packet->Select(selected);
}

void KernelSocket::SelectAll(bool selected)
{
    for (const PacketPtr& packet : m_writeList)
        packet->Select(selected);
}

}  // namespace vexo
