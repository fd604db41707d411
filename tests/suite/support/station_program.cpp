#include "tests/suite/support/station_program.h"

#include "core/model/project.h"
#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "examples/plant/example_plant.h"
#include "package/converter/prismaturnelle_dll.h"
#include "tests/suite/support/desktop.h"

#include <QDir>

#include <stdexcept>
#include <unistd.h>

namespace vexo {
namespace {

/// Where a screen begins in the main window, below the menu, the tool bar and the tabs.
constexpr QPoint kScreenOrigin(0, 90);
/// A place on any screen at which the right button opens the operator's menu.
constexpr QPoint kAnywhere(300, 110);
/// Where the alarm window, docked at the bottom while a project runs, shows its rows, which are white, and
/// where without it the views show their grey.
constexpr QRect kAlarmRows(100, 820, 200, 20);

QByteArray ReadProcFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The station has ended");
    return file.readAll();
}

}  // namespace

void CopyProgramFolder(const QString& built, const QString& folder)
{
    QDir().mkpath(folder);
    for (const QFileInfo& entry : QDir(built).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = folder + '/' + entry.fileName();
        if (QFileInfo(target).isSymLink())
            QFile::remove(target);
        if (entry.isFile())
            QFile::copy(entry.filePath(), target);
        else if (entry.fileName() != "Project")
            CopyProgramFolder(entry.filePath(), target);
    }
}

void PublishExamplePlant(int port, const std::function<void(CProjectObj&)>& adjust)
{
    CProjectObj project;
    BuildExamplePlant(project, port);
    if (adjust)
        adjust(project);
    QDir().mkpath(ProgramPath("Project"));
    QFile::remove(ProgramPath("vexoRunstage_device.ini"));  // someone may have used the built station
    const QString source = ProgramPath("Project/example.vxpj");
    if (!project.Store(source) || CPrismaturnelleDll().ConvertToBin(source).isEmpty() ||
        !CIni("vexoRunstage.ini", "Default").WriteString("Project", "example.bin"))
        throw std::runtime_error("Cannot publish the example plant");
}

StationProgram::StationProgram(Desktop& desktop, const QString& folder)
    : m_desktop(desktop)
    , m_process(desktop.Start(folder + "/vexoRunstage"))
{
    m_desktop.Focus("User login");
    m_desktop.Press("Return");
    Focus();
    Click(kAnywhere, Qt::RightButton);
    m_desktop.Press("Down Return");
    Await("the run to open the alarm window",
          [this] { return Shows(kAlarmRows, [](QColor color) { return color == Qt::white; }); });
    Focus();
}

void StationProgram::Focus() const
{
    m_desktop.Focus("vexoRunstage - .*");
}

void StationProgram::Click(QPoint point, Qt::MouseButton button) const
{
    m_desktop.Click(kScreenOrigin + point, button);
}

bool StationProgram::Shows(const QRect& part, bool (*passes)(QColor)) const
{
    const QImage picture = m_desktop.Picture(part.translated(kScreenOrigin));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (passes(picture.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

void StationProgram::Exit() const
{
    Focus();
    m_desktop.Press("alt+p x");
    m_desktop.Focus("User logout");
    m_desktop.Press("Return");
    AwaitCleanEnd(m_process);
}

double StationProgram::ResidentMb() const
{
    constexpr double kBytesPerMb = 1024 * 1024;
    const double pages = ReadProcFile(ProcPath("statm")).split(' ').value(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMb;
}

double StationProgram::PrivateMb() const
{
    constexpr double kKibPerMb = 1024;
    double kib = 0;
    for (const QByteArray& line : ReadProcFile(ProcPath("status")).split('\n')) {
        if (line.startsWith("RssAnon:") || line.startsWith("RssShmem:"))
            kib += line.simplified().split(' ').value(1).toDouble();
    }
    return kib / kKibPerMb;
}

double StationProgram::CpuSeconds() const
{
    constexpr int kUserTicks = 13;
    constexpr int kSystemTicks = 14;
    const QByteArrayList fields = ReadProcFile(ProcPath("stat")).split(' ');
    const double ticks = fields.value(kUserTicks).toDouble() + fields.value(kSystemTicks).toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int StationProgram::OpenFileCount() const
{
    return static_cast<int>(
        QDir(ProcPath("fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

qint64 StationProgram::WrittenBytes() const
{
    for (const QByteArray& line : ReadProcFile(ProcPath("io")).split('\n')) {
        if (line.startsWith("write_bytes:"))
            return line.simplified().split(' ').value(1).toLongLong();
    }
    throw std::runtime_error("The station's writes can't be read");
}

QString StationProgram::ProcPath(const QString& name) const
{
    return QString("/proc/%1/%2").arg(m_process.processId()).arg(name);
}

void AwaitCleanEnd(QProcess& process)
{
    const QString name = QFileInfo(process.program()).fileName();
    Await(name + " to end", [&] { return process.state() == QProcess::NotRunning; });
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(QString("%1 ended with %2").arg(name).arg(process.exitCode()).toStdString());
}

}  // namespace vexo
