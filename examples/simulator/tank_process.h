#pragma once

#include "examples/simulator/simulated_controller.h"

#include <chrono>

namespace vexo {

/// The example plant: a tank that a pump fills and a valve drains, wired to a simulated controller.
///
/// | output | meaning               | input | meaning                  | input | meaning                    |
/// |--------|-----------------------|-------|--------------------------|-------|----------------------------|
/// | Q001   | pump on               | I001  | pump running             | AI001 | level, 0 to 100 %          |
/// | Q002   | valve open            | I002  | valve open               | AI002 | inflow, 0 to 100 l/min     |
/// | AQ001  | pump speed, 0 to 100  | I003  | level at or above 80 %   | AI003 | outflow, 0 to 100 l/min    |
/// |        |                       | I004  | level at or below 20 %   | AI004 | pump pressure, 0 to 600 kPa|
///
/// It starts at 40 % with the pump off, its speed at 60 and the valve shut. At that speed the level rises by
/// 3 % a second; with the valve open as well it settles at 56 %.
class TankProcess
{
public:
    explicit TankProcess(SimulatedController& controller);

    /// Lets a short time pass: reads the outputs and sets the inputs.
    void Advance(std::chrono::duration<double> elapsed);

    /// The inputs as upload registers: "I" from 0, count 8, and "AI" from 0, count 4.
    QList<UploadRegister> UploadRegisters() const;

private:
    SimulatedController& m_controller;
    double m_level;
    double m_inflow = 0;
};

}  // namespace vexo
