#pragma once

#include <QRect>

#include <span>

namespace vexo {

/// The front keys of a controller, as bits of a mask.
enum ModuleKey : int {
    kEscapeKey = 1,
    kOkKey = 2,
    kDownKey = 4,
    kRightKey = 8,
    kLeftKey = 16,
    kUpKey = 32,
    kF1Key = 64,
    kF2Key = 128,
    kF3Key = 256,
    kF4Key = 512,
};

struct KeyPlace {
    ModuleKey key;
    QRect rect;
};

/// Where the parts of one kind of module lie, from its top-left corner.
struct ModuleLayout {
    static constexpr int kHeight = 250;
    static constexpr int kLampSide = 14;

    QRect PowerLamp(int index) const;
    QRect InputLamp(int index) const;
    QRect OutputLamp(int index) const;
    bool HasDisplay() const { return !display.isEmpty(); }

    int width = 0;
    int firstPowerX = 16;
    int firstInputX = 0;
    QPoint firstOutput;
    int outputPitch = 57;
    int outputsPerRow = 64;
    bool countsInDecimal = false;  ///< outputs, and inputs from the 14th on; all others count in hexadecimal

    // A module with a display
    QRect display = {};
    int displayColumns = 0;
    std::span<const KeyPlace> keys = {};
    int firstKeyHitCode = 0;

    // A module without one
    QRect linkLamp = {};
    QPoint labelEnd = {};
};

extern const ModuleLayout kModuleLayout8;
extern const ModuleLayout kModuleLayout12;
extern const ModuleLayout kModuleLayout16;
extern const ModuleLayout kModuleLayout18;
extern const ModuleLayout kModuleLayout26;

}  // namespace vexo
