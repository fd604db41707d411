// What the real station costs while it shows the example plant with pump, valve and all pipes in motion; and
// while it runs the large plant, with a simulated controller for each device and every register changing.

#include "benchmarks/support/large_plant.h"
#include "benchmarks/support/measure.h"
#include "core/model/project.h"
#include "core/platform/paths.h"
#include "examples/plant/example_plant.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/live_tank.h"
#include "tests/suite/support/station_program.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr auto kWarmUp = 5s;
constexpr auto kMeasuredTime = 30s;
constexpr int kLargeDevices = 250;
constexpr int kLargeRegisters = 400;
constexpr auto kChangeEvery = 100ms;
constexpr auto kLargeWarmUp = 4s;
constexpr auto kLargeMeasuredTime = 10s;

void Measure(const QString& folder)
{
    CopyProgramFolder(QCoreApplication::applicationDirPath() + "/../bin", folder);
    SetProgramFolder(folder);
    LiveTank tank;
    PublishExamplePlant(tank.simulator.Listen());

    Desktop desktop;
    const StationProgram station(desktop, folder);
    station.Click(kExamplePumpSwitch);
    station.Click(kExampleValveSwitch);
    Await("pump and valve",
          [&] { return tank.IsOn(LiveTank::kPumpCoil) && tank.IsOn(LiveTank::kValveCoil); });
    LetTimePass(kWarmUp);

    const double cpuBefore = station.CpuSeconds();
    const double seconds = MeasureMs([] { LetTimePass(kMeasuredTime); }) / 1000;
    Report("station_rss_mb", station.ResidentMb());
    Report("station_cpu_percent", 100 * (station.CpuSeconds() - cpuBefore) / seconds);
}

/// The controllers of the large plant: every register takes a new value each 100 ms.
class LargePlantControllers
{
public:
    LargePlantControllers()
    {
        for (int i = 0; i < kLargeDevices; ++i) {
            Simulator& controller = *m_controllers.emplace_back(std::make_unique<Simulator>());
            controller.Observe(
                [this](const modbus::Frame&) { m_requests.fetch_add(1, std::memory_order_relaxed); });
            m_ports.push_back(controller.Listen());
        }
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Change(); });
        m_timer.start(kChangeEvery);
    }

    std::uint16_t Port(int device) const { return m_ports[static_cast<std::size_t>(device)]; }
    /// The requests that all of them have received so far.
    std::int64_t Requests() const { return m_requests.load(std::memory_order_relaxed); }

private:
    void Change()
    {
        ++m_tick;
        for (const auto& controller : m_controllers) {
            for (int i = 0; i < kLargeRegisters; ++i)
                controller->Controller().Set(modbus::Table::HoldingRegisters, kMemoryBase + i,
                                             (m_tick + i) % 30000);
        }
    }

    std::vector<std::unique_ptr<Simulator>> m_controllers;
    std::vector<std::uint16_t> m_ports;
    QTimer m_timer;
    int m_tick = 0;
    std::atomic<std::int64_t> m_requests = 0;
};

qint64 FolderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    return bytes;
}

/// The example's screen stays in front, so that the figures are those of polling, scan, alarms and history.
void MeasureLargePlant(const QString& folder, const LargePlantControllers& controllers, bool isPaced)
{
    const QByteArray cpuKey = isPaced ? "station_large_paced_cpu_percent" : "station_large_cpu_percent";
    Simulator example;
    PublishExamplePlant(example.Listen(), [&](CProjectObj& project) {
        const std::size_t exampleDevices = project.GetDeviceObjs().size();
        BuildLargePlant(project, kLargeDevices);
        for (std::size_t i = exampleDevices; i < project.GetDeviceObjs().size(); ++i) {
            CVexoDeviceV2Obj& device = *project.GetDeviceObjs()[i];
            DEVICEPARAM params = device.GetParams();
            params.port = controllers.Port(static_cast<int>(i - exampleDevices));
            params.specifiedSpeed = isPaced;
            params.period = isPaced ? 100 : 0;
            params.periodUnit = PeriodUnit::Millisecond;
            device.SetParams(params);
        }
    });

    Desktop desktop;
    const StationProgram station(desktop, folder);
    LetTimePass(kLargeWarmUp);
    const double cpuBefore = station.CpuSeconds();
    const qint64 historyBefore = FolderBytes(folder + "/Project/Data");
    const std::int64_t requestsBefore = controllers.Requests();
    const double seconds = MeasureMs([] { LetTimePass(kLargeMeasuredTime); }) / 1000;
    const double cpuPercent = 100 * (station.CpuSeconds() - cpuBefore) / seconds;
    const double requestsPerSecond = static_cast<double>(controllers.Requests() - requestsBefore) / seconds;
    Report(cpuKey.constData(), cpuPercent);
    if (!isPaced) {
        // The CPU figure at the fastest speed depends on how fast the controllers answer; these two tell it
        // apart.
        Report("station_large_polls_per_s", requestsPerSecond);
        Report("station_large_cpu_us_per_poll", 1e4 * cpuPercent / requestsPerSecond);
        Report("station_large_rss_mb", station.ResidentMb());
        Report("history_large_bytes_per_s",
               static_cast<double>(FolderBytes(folder + "/Project/Data") - historyBefore) / seconds);
    }
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    const QGuiApplication application(argc, argv);
    try {
        vexo::Measure(home.filePath("station"));
        const vexo::LargePlantControllers controllers;
        vexo::MeasureLargePlant(home.filePath("station"), controllers, false);
        vexo::MeasureLargePlant(home.filePath("station"), controllers, true);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
