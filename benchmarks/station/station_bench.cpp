// What the real station costs while it shows the example plant with pump, valve and all pipes in motion.

#include "benchmarks/support/measure.h"
#include "core/platform/paths.h"
#include "examples/plant/example_plant.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/live_tank.h"
#include "tests/suite/support/station_program.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr auto kWarmUp = 5s;
constexpr auto kMeasuredTime = 30s;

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
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
