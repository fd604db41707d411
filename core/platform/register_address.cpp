#include "core/platform/register_address.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

constexpr int kDigitalInputs = 1;
constexpr int kDigitalOutputs = 2;
constexpr int kAnalogInputs = 11;
constexpr int kAnalogOutputs = 12;
constexpr std::array kKindsWithoutModules{7, 13, 22, 23, 27, 161};

/// The CPU has more digital inputs than a module, which shifts the addresses of all modules.
constexpr uint32_t kExtraInputsOfCpu = 5;

/// 0 for a kind that no module has.
uint32_t PointsPerModule(int kind)
{
    if (kind == kDigitalInputs || kind == kDigitalOutputs || kind == kAnalogInputs)
        return 8;
    return kind == kAnalogOutputs ? 4 : 0;
}

}  // namespace

ModulePoint GetExtNumFromRegAddress(int kind, uint32_t address)
{
    const uint32_t points = PointsPerModule(kind);
    if (points == 0)
        return {-1, std::ranges::count(kKindsWithoutModules, kind) > 0 ? static_cast<int>(address) : 0};
    if (kind == kDigitalInputs) {
        if (address < points + kExtraInputsOfCpu)
            return {0, static_cast<int>(address)};
        address -= kExtraInputsOfCpu;
    }
    return {static_cast<int>(address / points), static_cast<int>(address % points)};
}

uint32_t GetRegAddressFromExtNum(int kind, int module, int index)
{
    const uint32_t shift = kind == kDigitalInputs && module != 0 ? kExtraInputsOfCpu : 0;
    return static_cast<uint32_t>(module) * PointsPerModule(kind) + shift + static_cast<uint32_t>(index);
}

}  // namespace vexo
