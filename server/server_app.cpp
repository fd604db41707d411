#include "server/server_app.h"

#include "core/platform/net_server.h"
#include "core/platform/prompts.h"

#include <cstdio>

namespace vexo {

CVexoRelaydApp::CVexoRelaydApp()
    : m_settings(ServerSettings::Load())
    , m_devices(m_settings.devices)
    , m_thread(m_log)
    , m_host(ResolveLocalHost())
{
    connect(&m_thread, &CSocketThread::StatusChanged, this, [this] { SetStatus(m_thread.Status()); });
}

bool CVexoRelaydApp::Start()
{
    if (IsRunning())
        return true;

    m_log.ResetLog();
    const RelayOptions& options = m_settings.relay;
    QString error = ServerSettings::CheckPorts(options.scadaPort, options.controllerPort);
    if (!error.isEmpty() || !m_thread.Start(options, &error)) {
        // Where there is no window to see it, as in a session without a display, the terminal has it.
        std::fprintf(stderr, "%s: %s\n", kNetServerProgram, qUtf8Printable(error));
        m_log.TraceText(error.toUtf8());
        ShowError(error, "ERR");
        return false;
    }
    SetStatus(std::nullopt);
    return true;
}

void CVexoRelaydApp::Stop()
{
    m_thread.Stop();
    m_log.ResetLog();
    SetStatus(std::nullopt);
}

QString CVexoRelaydApp::HeaderText() const
{
    const QString subject = "vexoRelayd: " + m_host.name + ", @Address: ";
    if (!IsRunning())
        return subject + m_host.address + " is stop";

    const RelayOptions& options = m_thread.Options();
    QString text = subject + (options.bindAddress.isEmpty() ? m_host.address : options.bindAddress);
    text += QString(" is running on port app/plc: %1,%2").arg(options.scadaPort).arg(options.controllerPort);
    if (m_status)
        text += QString(" Connected:%1, %2").arg(m_status->clients.size()).arg(m_status->controllerCount);
    return text;
}

void CVexoRelaydApp::SetStatus(const std::optional<RelayStatus>& status)
{
    m_status = status;
    m_devices.SetOnlineDevices(Status().confirmedAddresses);
    emit StateChanged();
}

}  // namespace vexo
