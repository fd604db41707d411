#pragma once

#include <cstdint>

// How a controller numbers its registers and the points of its expansion modules.
namespace vexo {

/// A point by its place in the rack. Module 0 is the CPU; -1 stands for a register that is on no module.
struct ModulePoint {
    int module = -1;
    int index = 0;

    friend bool operator==(const ModulePoint&, const ModulePoint&) = default;
};

/// `kind` is the register kind of the controller's frames: 1 and 2 are digital inputs and outputs, 11 and 12
/// analog ones.
ModulePoint GetExtNumFromRegAddress(int kind, uint32_t address);
uint32_t GetRegAddressFromExtNum(int kind, int module, int index);

/// The 32-bit value of four bytes, the most significant first.
constexpr int32_t HexToInt(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return static_cast<int32_t>(uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{c} << 8 | d);
}

}  // namespace vexo
