// The model library: how many points of each area a controller model has.

#include "core/device/controller_model.h"
#include "core/device/device_param.h"
#include "core/platform/shared_library.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

/// A model belongs to the family whose name it contains, so "model.ini" may list further variants.
struct Family {
    QStringView namePart;
    IoCount analog;
    int modules;  ///< of each kind, digital and analog
    int flags;
    int analogFlags;
    /// Only for the families that `GetCpuIoCountFromModel` does not know.
    IoCount digital = {};
};

constexpr Family kFamilies[] = {
    {u"JRX-6", {4, 0}, 0, 32, 32},
    {u"JRX-12", {4, 2}, 8, 128, 256},
    {u"JRX-14", {2, 2}, 8, 128, 256, {6, 4}},
    {u"JRX-18", {6, 2}, 8, 128, 256},
    {u"JRX-22", {8, 2}, 8, 128, 256},
    {u"JRX-26", {8, 2}, 8, 128, 256},
    {u"JRX-RVMC", {4, 2}, 8, 128, 256, {8, 4}},
    {u"KVZ-2", {1, 0}, 0, 32, 32},
    {u"KVZ-3", {2, 0}, 0, 32, 32},
    {u"KVZ-6", {4, 0}, 0, 32, 32},
    {u"KVZ-8", {4, 0}, 0, 32, 32},
    {u"KVZ-12", {4, 0}, 0, 32, 32},
};

constexpr IoCount kAnalogModule{4, 2};
constexpr int kMemoryAddresses = 512;

DLLFORMQUESTRA Describe(const Family& family, const QString& model)
{
    const IoCount digital = GetCpuIoCountFromModel(model).value_or(family.digital);
    const IoCount digitalModule = GetExtIoCountFromModel(model);
    return {
        .digitalInputs = digital.inputs,
        .digitalOutputs = digital.outputs,
        .analogInputs = family.analog.inputs,
        .analogOutputs = family.analog.outputs,
        .digitalModules = family.modules,
        .analogModules = family.modules,
        .moduleDigitalInputs = digitalModule.inputs,
        .moduleDigitalOutputs = digitalModule.outputs,
        .moduleAnalogInputs = kAnalogModule.inputs,
        .moduleAnalogOutputs = kAnalogModule.outputs,
        .flags = family.flags,
        .analogFlags = family.analogFlags,
        .memoryAddresses = kMemoryAddresses,
    };
}

}  // namespace

/// Fills `config` and returns 1 for a known model; otherwise leaves it alone and returns 0.
VEXO_EXPORT int GetConfigFromModel(const char* model, DLLFORMQUESTRA* config) noexcept
try {
    if (!model || !config)
        return 0;
    const QString name = DecodeText(model).toUpper();
    for (const Family& family : kFamilies) {
        if (name.contains(family.namePart)) {
            *config = Describe(family, name);
            return 1;
        }
    }
    return 0;
} catch (...) {
    return 0;
}

}  // namespace vexo
