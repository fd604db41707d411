#include "core/model/project_content.h"

#include "core/diagram/element_kinds.h"

namespace vexo {

void ProjectContent::Serialize(Archive& archive)
{
    header[0] = static_cast<uint8_t>(ProjectFormat::Current);
    archive.Transfer(header, nextVariableNumber, saveUnit, saveValue);
    archive.TransferObjects(viewers, NullEntries::Drop);
    archive.TransferObjects(devices, NullEntries::Drop);
    archive.Transfer(variables);
    archive.TransferObjects(scripts, NullEntries::Drop);
    archive.TransferObjects(users, NullEntries::Drop);
    archive.TransferObjects(alarms, NullEntries::Drop);
}

ProjectFormat FormatOfProjectFile(const QByteArray& bytes)
{
    constexpr qsizetype kShortestFile = 10;
    if (bytes.size() < kShortestFile)
        return ProjectFormat::Unknown;
    const auto format = static_cast<ProjectFormat>(static_cast<uint8_t>(bytes.front()));
    return format == ProjectFormat::Current || format == ProjectFormat::Older ? format
                                                                              : ProjectFormat::Unknown;
}

const ClassTable& ProjectClasses()
{
    static const ClassTable kClasses = [] {
        ClassTable classes;
        AddDeviceClasses(classes);
        AddElementClasses(classes);
        classes
            .Add<CViewerObj, CVexoViewerObj, CViewObj, CVariableObj, CScriptObj, CUserObj, CAlarmEventObj>();
        return classes;
    }();
    return kClasses;
}

}  // namespace vexo
