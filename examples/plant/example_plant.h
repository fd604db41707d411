#pragma once

#include <QPoint>

namespace vexo {

class CProjectObj;

/// The port on which `vexoSimulator` listens unless it is told otherwise.
constexpr int kSimulatorPort = 15020;

/// Places on the first screen, for whoever operates it in a test.
constexpr QPoint kExamplePumpSwitch{815, 152};
constexpr QPoint kExampleValveSwitch{915, 152};

/// Fills an empty project with the example: a tank that a pump fills and a valve drains, as `TankProcess`
/// simulates it on that port of this machine.
void BuildExamplePlant(CProjectObj& project, int port = kSimulatorPort);

}  // namespace vexo
