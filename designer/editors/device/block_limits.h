#pragma once

#include "core/device/upload_block.h"

// Which blocks a controller has room for.
namespace vexo {

struct Area;

/// How many items an area has on a module, 0 being the controller itself.
int CountItems(const DLLFORMQUESTRA& model, const Area& area, int module);
/// How many extension modules can carry items of the area.
int CountModules(const DLLFORMQUESTRA& model, const Area& area);
/// How many items of an area that is on no module an upload can name.
int CountUploadItems(const Area& area);

/// Why a read block cannot be polled, for the user; empty when it can.
QString FindFault(const DEVICEDATAITEM& block, const QString& modelName);
/// The same for one register of an upload block.
QString FindFault(const GPRSCUSTOMREGISTER& definition, const QString& modelName);
/// Whether the frame of an upload block is short enough to be received.
bool FitsOneFrame(const QString& commId, const CDeviceDataUploadObj::Registers& registers);

}  // namespace vexo
