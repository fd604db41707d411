#pragma once

#include "server/relay/relay_status.h"

#include <QObject>

#include <mutex>
#include <thread>

namespace vexo {

class TraceLog;

/// Where and how the relay listens.
struct RelayOptions {
    int scadaPort = 6365;
    int controllerPort = 6364;
    QString bindAddress = {};  ///< IPv4; empty for all adapters
    bool tracesSockets = false;
};

/// Runs a `Relay` on TCP sockets in a thread of its own, so that no window can hold up a frame.
///
/// The thread waits on the sockets' descriptors itself and reads and writes them without waiting, as
/// nothing else runs there: an event loop would cost more for each frame than the relay's rules do.
class CSocketThread : public QObject
{
    Q_OBJECT

public:
    /// The name that the system's tools, such as top, show for the thread.
    static constexpr char kThreadName[] = "relay sockets";

    explicit CSocketThread(TraceLog& log);
    ~CSocketThread() override;

    /// Listens on both ports, or on neither and gives the reason. A port of 0 lets the system choose.
    [[nodiscard]] bool Start(const RelayOptions& options, QString* error = nullptr);
    /// Every socket is closed when it returns.
    void Stop();

    bool IsRunning() const { return m_service != nullptr; }
    /// Those of the latest start, with the ports that were bound.
    const RelayOptions& Options() const { return m_options; }
    RelayStatus Status() const;

signals:
    /// Comes on the thread of this object, once for changes in quick succession, and only while running.
    void StatusChanged();

private:
    class Service;

    void Publish(const RelayStatus& status);
    void Announce();

    TraceLog& m_log;
    RelayOptions m_options;
    std::unique_ptr<Service> m_service;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    RelayStatus m_status;
    bool m_isAnnouncementDue = false;
};

}  // namespace vexo
