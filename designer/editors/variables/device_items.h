#pragma once

#include "core/device/device.h"

#include <QSet>

#include <map>

namespace vexo {

/// The items of devices by source and kind, listed once and then found quickly. The devices must not change.
class DeviceItems
{
public:
    /// In the order of the blocks, each name once.
    const QStringList& Names(const CVexoDeviceV2Obj& device, ItemSource source, bool digital) const;
    /// Without regard to case.
    bool Contains(const CVexoDeviceV2Obj& device, ItemSource source, bool digital, const QString& item) const;

private:
    struct Group {
        QStringList names;
        QSet<QString> foldedNames;
    };

    const Group& GroupOf(const CVexoDeviceV2Obj& device, ItemSource source, bool digital) const;

    mutable std::map<std::tuple<const CVexoDeviceV2Obj*, bool, bool>, Group> m_groups;
};

}  // namespace vexo
