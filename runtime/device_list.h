#pragma once

#include "core/model/project_content.h"

// The station's own settings of the project's devices, in "vexoRunstage_device.ini" (docs/station.md).
// Entries and devices are matched by their unique ids, never by position or name.
namespace vexo::station {

QString GetDeviceListPath();

/// Gives each listed device every setting of its entry, a missing key as zero, but leaves its reply time-out.
void DeviceList_Read(const DeviceList& devices);
/// All of it or nothing.
[[nodiscard]] bool DeviceList_WriteAll(const DeviceList& devices);
/// Null when none has that id.
CVexoDeviceV2Obj* DeviceList_FindDevice(const DeviceList& devices, const QString& uniqueId);

}  // namespace vexo::station
