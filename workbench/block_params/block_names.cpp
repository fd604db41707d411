#include "workbench/block_params/block_names.h"

#include "core/device/block_param.h"

namespace vexo {
namespace {

constexpr int kMaxParameters = 9;

struct BlockNames {
    const char* type;
    const char* parameters[kMaxParameters];
};

/// In the order of `BlockParam_GetIndex`.
constexpr BlockNames kNames[] = {
    {"On-Delay", {"On-Delay"}},
    {"Off-Delay", {"Off-Delay"}},
    {"On-/Off-Delay", {"On Time (TH)", "Off Time (TL)"}},
    {"Retentive on-Delay", {"On-Delay"}},
    {"Wiping relay (pulse output)", {"Off-Time(TL)"}},
    {"Edge triggered wiping relay", {"Pulse width (TH)", "Interpulse width (TL)"}},
    {"Asynchronous Pulse Generator", {"Pulse width (TH)", "Interpulse width (TL)"}},
    {"Random Generator", {"Max.On Delay (TH)", "Max.Off Delay (TH)"}},
    {"Stairway lighting switch", {"Off-Delay", "Pre-warning time (T!)", "Pre-warning period (T!L)"}},
    {"Multiple function switch",
     {"Off-Delay Time (T)", "Permanent Light (TL)", "Pre-warning time (T!)", "Pre-warning period (T!L)"}},
    {"Weekly Timer",
     {"Cams 1 On Time", "Cams 1 Off Time", "Cams 2 On Time", "Cams 2 Off Time", "Cams 3 On Time",
      "Cams 3 Off Time", "Cams 1 Weekday", "Cams 2 Weekday", "Cams 3 Weekday"}},
    {"Yearly Timer", {"On Time", "Off Time", "On/Off Year"}},
    {"Up/Down counter", {"On Threshold", "Off Threshold", "Start Value"}},
    {"Hours Counter", {"Maintenance interval (MI)", "Start time for OT"}},
    {"Threshold trigger", {"On Threshold", "Off Threshold", "Gate time"}},
    {"Analog comparator", {"On Threshold", "Off Threshold"}},
    {"Analog threshold trigger", {"On Threshold", "Off Threshold"}},
    {"Analog watchdog", {"Threshold(upper +)", "Threshold(lower -)"}},
    {"Analog differential trigger", {"Threshold(upper +)", "Differential"}},
    {"Analog MUX", {"V1(S1=0,S2=0)", "V2(S1=0,S2=1)", "V3(S1=1,S2=0)", "V4(S1=1,S2=1)"}},
    {"PI controller",
     {"Set value(SP)", "Manual output(Mq)", "Controller amplification(KC)", "Integration time (TI)"}},
    {"Analog Ramp",
     {"Speed of Change", "Largest output value", "Start/Stop Offset", "Level 1(L1)", "Level 2(L2)"}},
    {"Analog Math", {"V1", "V2", "V3", "V4"}},
};
static_assert(std::size(kNames) == kBlockTypeCount);

}  // namespace

QString GetBlockTypeName(int type)
{
    const int index = BlockParam_GetIndex(type);
    return index < 0 ? QString() : kNames[index].type;
}

QString GetBlockParamName(int type, int parameter)
{
    const int index = BlockParam_GetIndex(type);
    return index < 0 || parameter < 0 || parameter >= kMaxParameters ? QString()
                                                                     : kNames[index].parameters[parameter];
}

}  // namespace vexo
