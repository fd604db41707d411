#include "tests/server/support/relay_process.h"

#include "core/platform/ini.h"
#include "tests/server/support/peer.h"

#include <QDeadlineTimer>
#include <QDir>

namespace vexo {

RelayProcess::RelayProcess(const QString& builtFolder)
{
    // A program that is started through a link would take the built folder for its own.
    const QDir built(builtFolder);
    QFile::copy(built.filePath("vexoRelayd"), Program());
    for (const QFileInfo& entry : built.entryInfoList({"*.so", "Bitmap"}))
        QFile::link(entry.filePath(), m_folder.filePath(entry.fileName()));
    ChoosePorts();
}

RelayProcess::~RelayProcess()
{
    Kill();
}

bool RelayProcess::StartRelaying()
{
    constexpr int kAttempts = 3;  // somebody else may take a port first
    constexpr int kPatienceMs = 30'000;
    constexpr int kPauseMs = 10;

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Start();
        const QDeadlineTimer deadline(kPatienceMs);
        while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            if (Peer(controllerPort).IsOpen())  // it is the second to be opened
                return true;
            process.waitForFinished(kPauseMs);
        }
        Kill();
        ChoosePorts();
    }
    return false;
}

void RelayProcess::Start()
{
    process.start(Program(), {"-platform", "offscreen"});
    process.waitForStarted();
}

void RelayProcess::ChoosePorts()
{
    scadaPort = FreePort();
    do
        controllerPort = FreePort();
    while (controllerPort == scadaPort && scadaPort != 0);

    CIni ini(m_folder.filePath("svr_system.ini"), "Default");
    ini.WriteString("net_card_ip", "127.0.0.1");
    ini.WriteInt("app_net_port", scadaPort);
    ini.WriteInt("device_net_port", controllerPort);
}

void RelayProcess::Kill()
{
    process.kill();
    process.waitForFinished();
}

}  // namespace vexo
