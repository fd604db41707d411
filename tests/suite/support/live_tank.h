#pragma once

#include "examples/simulator/simulator.h"
#include "examples/simulator/tank_process.h"

#include <QTimer>

namespace vexo {

/// The simulated controller with the example's tank, which moves in real time while the event loop runs.
class LiveTank
{
public:
    static constexpr int kPumpCoil = 0;
    static constexpr int kValveCoil = 1;

    LiveTank()
    {
        constexpr std::chrono::milliseconds kStep(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this, kStep] { m_tank.Advance(kStep); });
        m_timer.start(kStep);
    }

    bool IsOn(int coil) { return simulator.Controller().Get(modbus::Table::Coils, coil) != 0; }

    Simulator simulator;

private:
    TankProcess m_tank{simulator.Controller()};
    QTimer m_timer;
};

}  // namespace vexo
