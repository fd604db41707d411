#include "examples/simulator/tank_process.h"

#include <algorithm>
#include <cmath>

namespace vexo {

using modbus::Table;

namespace {

enum Coil { kPumpOn, kValveOpen };
enum HoldingRegister { kPumpSpeed };
enum DiscreteInput { kPumpRunning, kValveIsOpen, kLevelHigh, kLevelLow };
enum InputRegister { kLevel, kInflow, kOutflow, kPressure, kInputRegisterCount };

constexpr double kFull = 100;
constexpr double kStartLevel = 40;
constexpr int kStartSpeed = 60;
constexpr int kHighLevel = 80;
constexpr int kLowLevel = 20;
constexpr double kPumpLagSeconds = 0.5;
constexpr double kOutflowWhenFull = 80;
constexpr double kLevelPerSecondAndFlow = 0.05;
constexpr double kPressurePerFlow = 5;

constexpr std::uint8_t kUploadDigitalInputs = 1;
constexpr std::uint8_t kUploadAnalogInputs = 11;

}  // namespace

TankProcess::TankProcess(SimulatedController& controller)
    : m_controller(controller)
    , m_level(kStartLevel)
{
    m_controller.Set(Table::HoldingRegisters, kPumpSpeed, kStartSpeed);
    Advance({});
}

void TankProcess::Advance(std::chrono::duration<double> elapsed)
{
    const bool pumpOn = m_controller.Get(Table::Coils, kPumpOn) != 0;
    const bool valveOpen = m_controller.Get(Table::Coils, kValveOpen) != 0;
    const double speed = std::clamp<double>(m_controller.Get(Table::HoldingRegisters, kPumpSpeed), 0, kFull);

    const double wantedInflow = pumpOn ? speed : 0;
    m_inflow += (wantedInflow - m_inflow) * (1 - std::exp(-elapsed.count() / kPumpLagSeconds));
    const double outflow = valveOpen ? kOutflowWhenFull * std::sqrt(m_level / kFull) : 0;
    m_level =
        std::clamp(m_level + (m_inflow - outflow) * kLevelPerSecondAndFlow * elapsed.count(), 0.0, kFull);

    const int level = qRound(m_level);
    m_controller.Set(Table::DiscreteInputs, kPumpRunning, pumpOn);
    m_controller.Set(Table::DiscreteInputs, kValveIsOpen, valveOpen);
    m_controller.Set(Table::DiscreteInputs, kLevelHigh, level >= kHighLevel);
    m_controller.Set(Table::DiscreteInputs, kLevelLow, level <= kLowLevel);
    m_controller.Set(Table::InputRegisters, kLevel, level);
    m_controller.Set(Table::InputRegisters, kInflow, qRound(m_inflow));
    m_controller.Set(Table::InputRegisters, kOutflow, qRound(outflow));
    m_controller.Set(Table::InputRegisters, kPressure, qRound(m_inflow * kPressurePerFlow + m_level));
}

QList<UploadRegister> TankProcess::UploadRegisters() const
{
    const auto read = [this](Table table, int count) {
        return m_controller.Answer(modbus::ReadRequest(0, table, 0, count)).data.mid(1);
    };
    return {{kUploadDigitalInputs, read(Table::DiscreteInputs, 8)},
            {kUploadAnalogInputs, read(Table::InputRegisters, kInputRegisterCount)}};
}

}  // namespace vexo
