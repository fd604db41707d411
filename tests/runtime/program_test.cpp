// The built program on a display of its own, worked with a real pointer and keyboard.

#include "examples/plant/example_plant.h"
#include "tests/runtime/station_fixture.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/station_program.h"

namespace vexo::station {
namespace {

using Program = InstalledPlant;

TEST_F(Program, LogsInStartsWorksThePumpAndEnds)
{
    CopyProgramFolder(BuiltProgramFolder(), m_folder.Path());
    Desktop desktop;
    const StationProgram station(desktop, m_folder.Path());

    station.Click(kExamplePumpSwitch);
    Await("the pump", [this] { return IsPumpOn(); });
    station.Exit();
}

}  // namespace
}  // namespace vexo::station
