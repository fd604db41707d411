#include "designer/editors/variables/device_items.h"

namespace vexo {

const QStringList& DeviceItems::Names(const CVexoDeviceV2Obj& device, ItemSource source, bool digital) const
{
    return GroupOf(device, source, digital).names;
}

bool DeviceItems::Contains(const CVexoDeviceV2Obj& device, ItemSource source, bool digital,
                           const QString& item) const
{
    return GroupOf(device, source, digital).foldedNames.contains(item.toCaseFolded());
}

const DeviceItems::Group& DeviceItems::GroupOf(const CVexoDeviceV2Obj& device, ItemSource source,
                                               bool digital) const
{
    const bool isUpload = source == ItemSource::Upload;
    const auto [entry, isNew] = m_groups.try_emplace({&device, isUpload, digital});
    Group& group = entry->second;
    if (!isNew)
        return group;
    for (const QString& name :
         isUpload ? device.GetDataSubNameArray_Upload(digital) : device.GetDataSubNameArray(digital)) {
        const QString folded = name.toCaseFolded();
        if (name.isEmpty() || group.foldedNames.contains(folded))
            continue;
        group.names << name;
        group.foldedNames << folded;
    }
    return group;
}

}  // namespace vexo
