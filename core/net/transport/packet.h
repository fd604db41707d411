#pragma once

#include "core/platform/clock.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace vexo {

/// One packet of the queued transport, with the state of its delivery.
class CKernelSocketDataObj
{
public:
    static constexpr int kMaxSize = 4095;
    static constexpr int kMaxSends = 3;
    /// The app ID that addresses every connected client.
    static constexpr int kAllClients = 0xFFFF;

    /// Changes nothing and answers false unless there are 1 to `kMaxSize` bytes.
    bool SetData(QByteArrayView bytes);
    const QByteArray& GetData() const { return m_data; }

    /// Takes the bytes and the addressing, but not the selection or the record of sends.
    void Copy(const CKernelSocketDataObj& other);
    std::unique_ptr<CKernelSocketDataObj> Clone() const;

    /// The client slot that a packet goes to, or the socket that it came from.
    int GetAppID() const { return m_appId; }
    void SetAppID(int id) { m_appId = id; }
    int GetDevID() const { return m_deviceId; }
    void SetDevID(int id) { m_deviceId = id; }
    bool IsSelected() const { return m_selected; }
    void Select(bool selected) { m_selected = selected; }
    bool IsConfirm() const { return m_confirm; }
    void SetConfirm(bool confirm) { m_confirm = confirm; }
    /// Whether the packet expects a reply.
    bool IsNeedRead() const { return m_needRead; }
    void SetNeedRead(bool needRead) { m_needRead = needRead; }
    SYSTEMTIME GetSendTime() const { return m_sendTime; }
    void SetSendTime(const SYSTEMTIME& time) { m_sendTime = time; }
    void IncSendCount() { ++m_sendCount; }
    bool IsCanRepeat() const { return m_sendCount < kMaxSends; }

private:
    QByteArray m_data;
    int m_appId = 0;
    int m_deviceId = 0;
    bool m_selected = false;
    bool m_confirm = false;
    bool m_needRead = true;
    SYSTEMTIME m_sendTime = GetLocalTime();
    int m_sendCount = 0;
};

using PacketPtr = std::unique_ptr<CKernelSocketDataObj>;
using PacketList = std::vector<PacketPtr>;

}  // namespace vexo
