#pragma once

#include "core/net/engine/buffer.h"
#include "core/net/engine/client_context.h"
#include "core/net/engine/job_pool.h"
#include "core/net/sockets/event_thread.h"

#include <map>
#include <set>

namespace vexo {

/// The first byte of a package.
enum PackageType : uint8_t {
    Job_SendText2Client = 0,
    Job_SendFileInfo2Client = 1,
    Job_StartFileTransfer = 2,
    Job_RefuseFileTransfer = 3,
    Job_SendBin2Client = 4,
};

/// How a host confirms its controllers. The values are the host's own.
enum class ConnectionConfirmType : int {};

struct EngineSettings {
    int port = 999;  ///< 0 or less for an engine that only connects out
    int maxConnections = 1201;
    int ioWorkers = 1;
    int logicalWorkers = 2;
    int maxFreeBuffers = 0;  ///< 0 keeps them all
    // The rest asks for nothing that the engine would not do anyway: it never reuses a record, and it serves
    // each connection in order on one worker.
    int maxFreeContexts = 2;
    bool orderedSends = false;
    bool orderedReads = false;
    int pendingReads = 3;
};

/// A TCP engine that accepts and makes connections and serves them on a pool of threads. A host derives from
/// it, overrides the hooks, and calls `ShutDown` in its destructor.
///
/// The hooks of one connection run in order on one worker, with no lock held. They may call anything but
/// `Start`, `Startup`, `ShutDown`, `SetWorkers` and `ShutDownWorkers`, which belong to the host's own thread.
class IOCPS
{
public:
    static constexpr int kNoConfirmStep = 32767;

    IOCPS();
    virtual ~IOCPS();

    bool Start(const EngineSettings& settings);
    /// Starts with the last settings. After a failure the engine is not started.
    bool Startup();
    void ShutDown();
    bool IsStarted() const { return m_bStarted; }

    /// In raw mode there are no packages: each read is delivered as it came.
    void SetRaw(bool raw) { m_bRaw = raw; }
    bool IsRaw() const { return m_bRaw; }
    void OneIPPerConnection(bool on) { m_bOneIPPerConnection = on; }
    void SetConnectionConfirmType(ConnectionConfirmType type) { m_ConfirmType = type; }
    ConnectionConfirmType GetConnectionConfirmType() const { return m_ConfirmType; }
    static QString ErrorCode2Text(int code);
    /// The system's TCP settings are its administrator's business: this changes none, and says so.
    static bool XPNTSYNFloodProtection(int, int, int, int, int) { return false; }

    // Connections. An operation on a null or closed record fails.
    bool Connect(const QString& address, int port);
    ContextPtr FindClient(uint32_t id) const;
    void DisconnectClient(uint32_t id) { DisconnectClient(FindClient(id)); }
    void DisconnectClient(const ContextPtr& context);
    void DisconnectAll();
    int GetNumberOfConnections() const;
    QString GetHostKeyName(uint32_t id) const;
    QString GetHostAddress(uint32_t id) const;
    static QString GetHostIP() { return ResolveLocalHost().address; }
    void ClearBanList();

    // Sending. `ASend` is refused while the connection sends a file.
    BufferPtr AllocateBuffer();
    void ReleaseBuffer(BufferPtr buffer);
    bool ASend(uint32_t id, BufferPtr buffer) { return ASend(FindClient(id), std::move(buffer)); }
    bool ASend(const ContextPtr& context, BufferPtr buffer);
    bool ASendToAll(BufferPtr buffer);
    /// Delivers a package here, as if the peer had sent it.
    bool PostPackage(uint32_t id, BufferPtr buffer);

    // Files. A connection carries one at a time, and a received file never replaces an existing one.
    bool PrepareSendFile(uint32_t id, const QString& path);
    bool StartSendFile(uint32_t id);
    /// Withdraws an announced file; false once its bytes are under way.
    bool DisableSendFile(uint32_t id);
    bool PrepareReceiveFile(uint32_t id, const QString& path, uint32_t size);
    bool DisableReceiveFile(uint32_t id);

    bool AddJob(JobItem job) { return m_jobs.Add(std::move(job)); }
    bool SetWorkers(int count);
    /// Ends the logical workers and drops the jobs that wait. `AddJob` fails until the next `SetWorkers`.
    void ShutDownWorkers() { m_jobs.ShutDown(); }

    // Requests and their answers. Every `ASend` counts as a request.
    static void SetSendTime(const ContextPtr& context);
    static SYSTEMTIME GetSendTime(const ContextPtr& context);
    static void SetWaitForRead(const ContextPtr& context, bool wait);
    static bool GetWaitForRead(const ContextPtr& context);
    static int GetPlcAddress(const ContextPtr& context);
    static int GetSendCount(const ContextPtr& context);
    /// Takes the last block received; empty when there is none.
    QByteArray GetReceivedData(uint32_t id) const;

    // Confirming a controller.
    virtual int GetConfirmStep(const ContextPtr&) const { return kNoConfirmStep; }
    virtual void ContextConfirm(const ContextPtr& context, bool confirmed) = 0;
    virtual void SetContextConfirm_PlcAddress(const ContextPtr& context, int address) = 0;
    virtual void SetContextConfirm_PlcID(const ContextPtr& context, const QString& id) = 0;
    virtual void SetContextConfirm_PlcIP(const ContextPtr& context, const QString& address) = 0;
    /// The connections besides `id` whose controller has that address text.
    virtual std::vector<ContextPtr> GetContextByPlcID(uint32_t id, const QString& address) const;

protected:
    virtual void NotifyNewClientContext(const ContextPtr&) {}
    virtual void NotifyNewConnection(const ContextPtr&) {}
    virtual void NotifyReceivedPackage(const CIOCPBuffer&, int /*size*/, const ContextPtr&) {}
    virtual void NotifyWriteCompleted(const ContextPtr&, int /*size*/, const CIOCPBuffer&) {}
    virtual void NotifyFileCompleted(const ContextPtr&) {}
    virtual void NotifyDisconnectedClient(const ContextPtr&) {}
    virtual void NotifyContextRelease(const ContextPtr&) {}
    /// Runs on a logical worker.
    virtual void ProcessJob(const JobItem&) {}
    /// These two run on any thread, and must not call the engine.
    virtual void AppendLog(const QString&) {}
    virtual BufferPtr NewIOCPBuffer() { return std::make_unique<CIOCPBuffer>(); }

    /// Connects after a delay, without holding up the caller. `done` learns the outcome.
    void ConnectLater(const QString& address, int port, int delayMs, std::function<void(bool)> done = {});
    /// Sends also when a file has been announced; after the file, if it is under way.
    bool Enqueue(const ContextPtr& context, BufferPtr buffer);

    // Who is turned away. A ban does not end the connections that the address has.
    void AddToBanList(const QString& address);
    bool IsInBannedList(const QString& address) const;
    /// Always false unless `OneIPPerConnection` is on.
    bool IsAlreadyConnected(const QString& address) const;

private:
    friend class Connection;

    void LogSettings();
    bool SetupListner();
    void StopThreads();
    bool ConnectAcceptCondition(const QString& address) const;
    bool AssociateIncomingClientWithContext(qintptr descriptor);
    std::vector<ContextPtr> GetAllClients() const;
    /// Runs `task` on the connection's worker, after all that was posted for it before.
    static bool PostTo(const ContextPtr& context, std::function<void(Connection&)> task);

    EngineSettings m_settings;
    std::atomic<bool> m_bStarted = false;
    std::atomic<bool> m_bRaw = false;
    std::atomic<bool> m_bOneIPPerConnection = false;
    std::atomic<ConnectionConfirmType> m_ConfirmType{};

    // No record is ever locked while one of these two is held.
    mutable std::mutex m_tableMutex;
    std::map<uint32_t, ContextPtr> m_ClientMap;
    std::set<QString> m_BannedIPs;
    std::mutex m_bufferMutex;
    std::vector<BufferPtr> m_freeBuffers;
    int m_nMaxFreeBuffers = 0;

    /// Accepts and connects, and is the only thread that adds to the table.
    EventThread m_listenerThread;
    uint32_t m_lastId = 0;
    std::vector<std::unique_ptr<EventThread>> m_IOWorkerList;
    JobPool m_jobs;
};

}  // namespace vexo
