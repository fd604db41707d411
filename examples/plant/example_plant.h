#pragma once

#include <QRect>

namespace vexo {

class CProjectObj;

/// The port on which `vexoSimulator` listens unless it is told otherwise.
constexpr int kSimulatorPort = 15020;

/// Places on the first screen, for whoever operates or watches it in a test.
constexpr QPoint kExamplePumpSwitch{711, 128};
constexpr QPoint kExampleValveSwitch{811, 128};
constexpr QRect kExampleLevelReadout{490, 102, 110, 48};
constexpr QRect kExampleSightGlass{347, 162, 56, 164};
/// The buttons in the header of every screen that lead to the other two.
constexpr QPoint kExampleReportLink{564, 21};
constexpr QPoint kExampleTrendsLink{676, 21};

/// Fills an empty project with the example: a tank that a pump fills and a valve drains, as `TankProcess`
/// simulates it on that port of this machine.
void BuildExamplePlant(CProjectObj& project, int port = kSimulatorPort);

}  // namespace vexo
