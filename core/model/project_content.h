#pragma once

#include "core/model/alarm_event.h"
#include "core/model/script.h"
#include "core/model/user.h"
#include "core/model/variable_set.h"
#include "core/model/viewer.h"

namespace vexo {

using DeviceList = std::vector<std::unique_ptr<CVexoDeviceV2Obj>>;

/// The first byte of a project file.
enum class ProjectFormat : uint8_t { Unknown = 0, Current = 2, Older = 0xAA };

/// All that a project file holds (docs/file-formats.md).
struct ProjectContent {
    /// In the current format.
    void Serialize(Archive& archive);
    bool IsEmpty() const { return viewers.empty() && devices.empty(); }

    FlagBlock<100> header{kFlagFill};
    int32_t nextVariableNumber = 1;
    PeriodUnit saveUnit = PeriodUnit::Second;
    float saveValue = 60;
    ViewerList viewers;
    DeviceList devices;
    VariableSet variables;
    ScriptList scripts;
    UserList users;
    AlarmEventList alarms;
};

ProjectFormat FormatOfProjectFile(const QByteArray& bytes);
/// Every class that a project file may name.
const ClassTable& ProjectClasses();

}  // namespace vexo
