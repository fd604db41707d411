#pragma once

#include "core/platform/clock.h"
#include "core/platform/native_socket.h"

#include <QFile>

#include <atomic>
#include <memory>
#include <mutex>

namespace vexo {

class Connection;
class EventThread;

/// What the engine and its host know of one connection. A record serves one peer only, and lasts as long as
/// anybody holds it. `m_Lock` guards the public fields that can change.
class ClientContext
{
public:
    static constexpr int kNoPlcAddress = 255;
    static constexpr int kMaxPlcIdSize = 99;

    ClientContext(uint32_t id, SocketPeer peer, EventThread& worker)
        : m_ID(id)
        , m_Peer(std::move(peer))
        , m_worker(worker)
    {
        // Any thread uses the file under the lock, and it may outlive the one that made it.
        m_File.moveToThread(nullptr);
    }

    bool IsOpen() const { return m_open; }

    const uint32_t m_ID;
    const SocketPeer m_Peer;
    std::recursive_mutex m_Lock;

    // What was last received.
    QString m_sLastText;
    QByteArray m_Data;
    int m_nMessageCount = 0;
    bool m_bNewData = false;

    // The request that awaits its answer.
    SYSTEMTIME m_SendTime;
    int m_nSendCount = 0;
    bool m_bWaitForRead = false;

    // Who the peer is.
    bool m_bLogin = false;
    bool m_bConfirmed = false;
    int m_nConfirmStep = -1;
    int m_nPlcAddress = kNoPlcAddress;
    QString m_szPlcID;
    QString m_sPlcIP;

private:
    friend class Connection;
    friend class IOCPS;

    enum class FileMode { None, Announced, Sending, Receiving };

    bool IsSendingFile() const
    {
        return m_fileMode == FileMode::Announced || m_fileMode == FileMode::Sending;
    }

    void EndFile()
    {
        m_File.close();
        m_fileMode = FileMode::None;
    }

    /// Deletes the part of a file that has been received. What is still to come will be skipped.
    void DiscardFile()
    {
        if (m_fileMode == FileMode::Receiving && m_File.isOpen())
            m_File.remove();
    }

    FileMode m_fileMode = FileMode::None;
    QFile m_File;
    qint64 m_nFileSize = 0;
    qint64 m_nFileDone = 0;

    std::atomic<bool> m_open = true;     ///< changes under `m_Lock`
    EventThread& m_worker;               ///< valid while the connection is open
    Connection* m_connection = nullptr;  ///< used on the worker alone
};

using ContextPtr = std::shared_ptr<ClientContext>;

}  // namespace vexo
