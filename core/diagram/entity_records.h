#pragma once

#include "core/platform/color.h"

#include <QString>

#include <array>
#include <bitset>
#include <functional>

// The plain records that every element embeds, and those that pass between elements and their users.
namespace vexo {

/// Gives the present value of the variable with that name.
using VariableReader = std::function<double(const QString& name)>;

/// The mouse gestures for which an element holds an action.
enum class ActionSlot { Press = 0, Release = 1, Drag = 2 };
inline constexpr std::array kActionSlots{ActionSlot::Press, ActionSlot::Release, ActionSlot::Drag};

/// What the designer lets the actions of a kind do.
enum class AllowedActions {
    None = 0,
    Navigation = 1,  ///< open a screen, end the program, run a task
    All = 2,         ///< also write values
};

enum class AlarmChange { None = 0, Began = 1, Ended = 2 };

/// The colours that a formula can switch. A kind may number further ones after these.
enum ColorKind : int { kLineColor = 0, kForeColor = 1, kBackColor = 2, kFillColor = 3 };
constexpr int kColorKinds = 4;

/// The four colours of an element, in the order of `SetColor`.
struct ElementColors {
    Color fore;
    Color back;
    Color fill;
    Color line;

    friend constexpr bool operator==(const ElementColors&, const ElementColors&) = default;
};

/// The variable that an element shows, with its range and its alarm.
struct VARIABLEINENTITY {
    bool useValue = true;
    QString name;
    double value = 0;
    QString valueText;
    float rangeHigh = 1000;
    float rangeLow = 0;
    bool alarmEnabled = false;
    float alarmHigh = 1000;
    float alarmLow = 0;
    bool alarmDigital = false;
    uint8_t alarmDigitalValue = 0;
    QString alarmSoundFile;
    QString alarmCaption;
};

struct DynamicFormula {
    bool enabled = false;
    QString formula;

    friend bool operator==(const DynamicFormula&, const DynamicFormula&) = default;
};

/// A colour that replaces a design colour while its formula is not 0.
struct DynamicColor {
    bool enabled = false;
    QString formula;
    Color color;

    friend bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

/// The formulas that size and place an element while it runs.
struct DYNAMICSIZEPOSITION {
    DynamicFormula width;
    DynamicFormula height;
    DynamicFormula left;
    DynamicFormula top;
    bool growsLeftwards = false;
    bool growsUpwards = false;

    friend bool operator==(const DYNAMICSIZEPOSITION&, const DYNAMICSIZEPOSITION&) = default;
};

/// The formulas that recolour an element while it runs.
struct DYNAMICSHOWCOLOR {
    DynamicFormula visibility;  ///< stored and edited; a run does not act on it
    DynamicColor fore{.color = kRed};
    DynamicColor back{.color = kGreen};
    DynamicColor line{.color = kBlue};
    DynamicColor fill{.color = kBlack};

    friend bool operator==(const DYNAMICSHOWCOLOR&, const DYNAMICSHOWCOLOR&) = default;
};

/// One colour that a formula can switch, and the colour that holds while the formula is 0.
struct ColorRule {
    const DynamicColor* dynamic = nullptr;
    Color design;
};

/// The values of one variable for a report, one for each hour or day.
struct REPORTDATA {
    int index = 0;  ///< of the variable in the element
    int count = 0;  ///< of the values that are filled
    QString name;
    std::array<double, 64> values{};
    /// Which values the history or a sample gave. The others are 0 and count in no statistic.
    std::bitset<64> filled;

    void Put(size_t n, double value)
    {
        values.at(n) = value;
        filled.set(n);
    }
};

/// One state of a picture element with several.
struct MULTILOGICBITMAP {
    QString logic;
    QString file;

    friend bool operator==(const MULTILOGICBITMAP&, const MULTILOGICBITMAP&) = default;
};

}  // namespace vexo
