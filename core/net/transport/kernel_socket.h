#pragma once

#include "core/net/transport/packet.h"

#include <QObject>

#include <deque>

class QTcpSocket;

namespace vexo {

/// A TCP connection that sends queued packets one at a time and waits for their replies. It does not frame:
/// whatever one read yields is a packet. It is used on one thread, whose owner calls `SendOut` periodically.
class KernelSocket : public QObject
{
public:
    ~KernelSocket() override;

    /// Starts to connect. `Notify_OnAccept` follows when it succeeds, `Notify_OnClose` when it does not.
    void Connect(const QString& address, quint16 port);
    /// Takes over an accepted connection.
    bool Attach(qintptr descriptor);
    /// Queued packets stay queued.
    void Close();
    bool IsConnect() const { return m_connected; }
    QString GetPeerAddress() const;
    /// This machine's name and IPv4 address; empty when the resolver does not know them.
    static QString GetLocalName();
    static QString GetLocalAddress();

    int GetSocketID() const { return m_socketId; }
    void SetSocketID(int id) { m_socketId = id; }
    int GetPlcAddress() const { return m_plcAddress; }
    void SetPlcAddress(int address) { m_plcAddress = address; }
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void SetNeedRepeat(bool repeat) { m_repeat = repeat; }

    void AddData_Write(PacketPtr packet);
    /// Sends the first queued packet, or repeats or gives up one whose reply is overdue.
    void SendOut();
    /// Ends the wait for a reply; an unconfirmed packet is sent again.
    virtual void AfterDataRead(bool confirmed);
    /// Take the oldest `count` received or unanswered packets; all of them for 0.
    PacketList GetData(int count = 0);
    PacketList GetData_Error(int count = 0);
    const QByteArray& GetWriteData() const { return m_lastSent; }
    int GetWriteAppID() const;
    /// Forgets every packet and the last bytes sent.
    void RemoveAll();

    // The write list.
    int GetSize() const { return static_cast<int>(m_writeList.size()); }
    CKernelSocketDataObj* GetAt(int index) const;
    int Find(const CKernelSocketDataObj* packet) const;
    void RemoveAt(int index);
    void Remove(const CKernelSocketDataObj* packet) { RemoveAt(Find(packet)); }
    void RemoveAllSelected();
    void Select(int index, bool selected);
    void Select(const CKernelSocketDataObj* packet, bool selected) { Select(Find(packet), selected); }
    void SelectAll(bool selected = true);
    void UnselectAll() { SelectAll(false); }

protected:
    /// Makes a new connection ready for use.
    virtual void Init();

    // An override may close the socket, but deletes it only with deleteLater().
    virtual void Notify_OnAccept() {}
    virtual void Notify_OnReceive() {}
    virtual void Notify_OnClose() {}
    virtual void Notify_CommError() {}

private:
    void OpenSocket();
    void OnReceive();
    void OnClose();
    void SendFirst();
    void CheckTimeout();

    QTcpSocket* m_socket = nullptr;
    int m_socketId = 0;
    int m_plcAddress = 0;
    int m_timeoutMs = 5000;
    bool m_connected = false;
    bool m_repeat = false;
    bool m_waiting = false;
    int64_t m_sentAtMs = 0;
    QByteArray m_lastSent;
    std::deque<PacketPtr> m_writeList;
    qint64 m_queuedBytes = 0;  ///< of the packets in the write list
    std::deque<PacketPtr> m_readList;
    std::deque<PacketPtr> m_errorList;
};

/// A `KernelSocket` that reports its events as signals.
class CKernelSocketConnect : public KernelSocket
{
    Q_OBJECT

signals:
    void Connected(int socketId);
    void Received(int socketId);
    void Closed(int socketId);
    void NoReply(int socketId);

protected:
    void Notify_OnAccept() override { emit Connected(GetSocketID()); }
    void Notify_OnReceive() override { emit Received(GetSocketID()); }
    void Notify_OnClose() override { emit Closed(GetSocketID()); }
    void Notify_CommError() override { emit NoReply(GetSocketID()); }
};

}  // namespace vexo
