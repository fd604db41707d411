// Starting and stopping the engine, and its buffers.
#include "core/net/engine/iocps.h"

namespace vexo {

IOCPS::IOCPS()
    : m_jobs([this](const JobItem& job) { ProcessJob(job); })
{}

IOCPS::~IOCPS()
{
    ShutDown();
}

bool IOCPS::Start(const EngineSettings& settings)
{
    if (!m_bStarted) {
        m_settings = settings;
        const std::scoped_lock lock(m_bufferMutex);
        m_nMaxFreeBuffers = settings.maxFreeBuffers;
    }
    return Startup();
}

bool IOCPS::Startup()
{
    {
        const std::scoped_lock lock(m_tableMutex);
        m_BannedIPs.clear();
    }
    AppendLog("Ganthorix connection engine");
    AppendLog("---------------------------------");
    AppendLog("Starting system..");
    AppendLog("Winsock 2.0 successfully loaded.");

    if (!m_bStarted) {
        LogSettings();
        if (m_settings.ioWorkers < 1 || m_settings.logicalWorkers < 0) {
            AppendLog("Error Couldnot start worker: " + ErrorCode2Text(EINVAL));
            return false;
        }
        for (int i = 0; i < m_settings.ioWorkers; ++i)
            m_IOWorkerList.emplace_back(std::make_unique<EventThread>())->Start();
        AppendLog("Completionport successfully created.");

        m_listenerThread.Start();
        if (m_settings.port > 0 && !SetupListner()) {
            StopThreads();
            return false;
        }
        AppendLog(
            QString("Successfully started %1 Input Output Worker thread(s).").arg(m_settings.ioWorkers));
        SetWorkers(m_settings.logicalWorkers);
        AppendLog(QString("Successfully started %1 logical Worker(s).").arg(m_settings.logicalWorkers));
        m_bStarted = true;
    }

    if (m_settings.port <= 0) {
        AppendLog("Client successfully started.");
    } else {
        AppendLog("Server successfully started.");
        AppendLog(
            QString("Waiting for clients on adress: %1, port:%2.").arg(GetHostIP()).arg(m_settings.port));
    }
    return true;
}

void IOCPS::LogSettings()
{
    const bool severalWorkers = m_settings.ioWorkers > 1;
    const int pendingReads = severalWorkers ? 1 : std::max(m_settings.pendingReads, 1);
    AppendLog(QString("Maximum nr of simultaneous connections: %1").arg(m_settings.maxConnections));
    AppendLog(QString("Number of pendling asynchronous reads: %1").arg(pendingReads));
    if (severalWorkers && m_settings.orderedSends)
        AppendLog("Send ordering initialized. (Decreases the performance by ~3%)");
    if (severalWorkers && m_settings.orderedReads)
        AppendLog("Read ordering initialized.(Decreases the performance by ~3%)");
}

void IOCPS::ShutDown()
{
    if (!m_bStarted) {
        ShutDownWorkers();
        return;
    }
    AppendLog("Shutdown initialized.");
    // First of all, so that no connection can join behind DisconnectAll.
    m_listenerThread.Stop();
    AppendLog("Sending shutdown signal to logical worker threads.");
    ShutDownWorkers();
    AppendLog("Disconnecting all the Connections...");
    DisconnectAll();
    AppendLog("Sending shutdown signal to IO worker threads.");
    StopThreads();
    AppendLog("Closing Completion port..");
    if (m_settings.port > 0)
        AppendLog("Closing listner thread.");
    AppendLog("Deallocate memory used for Clients. ");
    AppendLog("Deallocate memory used for Buffers. ");

    const std::scoped_lock lock(m_bufferMutex);
    m_freeBuffers.clear();
    m_bStarted = false;
}

void IOCPS::StopThreads()
{
    m_listenerThread.Stop();
    m_IOWorkerList.clear();
}

bool IOCPS::SetWorkers(int count)
{
    if (count >= 0)
        m_jobs.SetWorkers(count);
    return count >= 0;
}

BufferPtr IOCPS::AllocateBuffer()
{
    std::unique_lock lock(m_bufferMutex);
    if (m_freeBuffers.empty()) {
        lock.unlock();
        return NewIOCPBuffer();
    }
    BufferPtr buffer = std::move(m_freeBuffers.back());
    m_freeBuffers.pop_back();
    buffer->EmptyUsed();
    return buffer;
}

void IOCPS::ReleaseBuffer(BufferPtr buffer)
{
    const std::scoped_lock lock(m_bufferMutex);
    if (buffer && (m_nMaxFreeBuffers == 0 || std::ssize(m_freeBuffers) < m_nMaxFreeBuffers))
        m_freeBuffers.push_back(std::move(buffer));
}

}  // namespace vexo
