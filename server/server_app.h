#pragma once

#include "core/platform/native_socket.h"
#include "server/relay/trace_log.h"
#include "server/server_settings.h"

namespace vexo {

/// Whatever the user's own programs write to it goes into the running server's log.
constexpr char kServerLogPipe[] = R"(\\.\pipe\vexoRelayd_Show3322)";

/// The server without its windows: the settings, the relay, its log, and the state that the windows show.
class CVexoRelaydApp : public QObject
{
    Q_OBJECT

public:
    CVexoRelaydApp();

    /// A failure is shown to the user, and the relay stays stopped.
    bool Start();
    void Stop();
    bool IsRunning() const { return m_thread.IsRunning(); }

    /// A change takes effect at the next start.
    ServerSettings& Settings() { return m_settings; }
    TraceLog& Log() { return m_log; }
    const DeviceTable& Devices() const { return m_devices; }
    /// Nobody is connected while it is stopped.
    RelayStatus Status() const { return m_status.value_or(RelayStatus()); }
    /// The state of the relay in one line.
    QString HeaderText() const;

signals:
    /// The relay has started or stopped, or somebody has come or gone.
    void StateChanged();

private:
    void SetStatus(const std::optional<RelayStatus>& status);

    ServerSettings m_settings;
    DeviceTable m_devices;
    TraceLog m_log;
    CSocketThread m_thread;
    LocalHost m_host;
    /// Nothing until the relay's first report after a start.
    std::optional<RelayStatus> m_status;
};

}  // namespace vexo
