#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vexo {

/// The real server, in a program folder of its own and on free loopback ports. It shares the caller's
/// registry and pipes, and is killed with this object.
class RelayProcess
{
public:
    explicit RelayProcess(const QString& builtFolder);
    ~RelayProcess();

    /// Waits until it relays, which needs a run type other than manual.
    [[nodiscard]] bool StartRelaying();
    void Start();

    QString Program() const { return m_folder.filePath("vexoRelayd"); }

    QProcess process;
    int scadaPort = 0;
    int controllerPort = 0;

private:
    void ChoosePorts();
    void Kill();

    QTemporaryDir m_folder;
};

}  // namespace vexo
