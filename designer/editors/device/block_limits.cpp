#include "designer/editors/device/block_limits.h"

#include "core/device/area.h"
#include "core/engine/formquestra_dll.h"
#include "core/platform/register_address.h"
#include "core/platform/text.h"

#include <QObject>

namespace vexo {
namespace {

bool Is(const Area& area, std::string_view name)
{
    return name == area.name;
}

bool IsKnown(const DLLFORMQUESTRA& model)
{
    return model != DLLFORMQUESTRA();
}

QString Overrun(const Area& area, int64_t room)
{
    return QObject::tr("The block overruns the area %1: from this address there is room for %2.")
        .arg(area.name)
        .arg(std::max<int64_t>(room, 0));
}

/// The address behind the last one that an upload register can have.
int64_t UploadEnd(const DLLFORMQUESTRA& model, const Area& area)
{
    if (area.naming != Area::Naming::ByModule)
        return CountUploadItems(area);
    const int last = CountModules(model, area);
    return GetRegAddressFromExtNum(area.uploadType, last, CountItems(model, area, last));
}

}  // namespace

int CountItems(const DLLFORMQUESTRA& model, const Area& area, int module)
{
    if (Is(area, "I"))
        return module == 0 ? model.digitalInputs : model.moduleDigitalInputs;
    if (Is(area, "Q"))
        return module == 0 ? model.digitalOutputs : model.moduleDigitalOutputs;
    if (Is(area, "AI"))
        return module == 0 ? model.analogInputs : model.moduleAnalogInputs;
    if (Is(area, "AQ"))
        return module == 0 ? model.analogOutputs : model.moduleAnalogOutputs;
    if (Is(area, "F"))
        return model.flags;
    if (Is(area, "AF"))
        return model.analogFlags;
    return area.naming == Area::Naming::AreaName ? 1 : model.memoryAddresses;
}

int CountModules(const DLLFORMQUESTRA& model, const Area& area)
{
    if (area.naming != Area::Naming::ByModule)
        return 0;
    return area.IsDigital() ? model.digitalModules : model.analogModules;
}

int CountUploadItems(const Area& area)
{
    if (Is(area, "F"))
        return 128;
    return Is(area, "AF") ? 256 : 512;
}

QString FindFault(const DEVICEDATAITEM& block, const QString& modelName)
{
    const Area* area = FindArea(block.area);
    if (!area)
        return QObject::tr("Choose a data type.");
    if (block.area == kStatusArea)
        return {};
    if (area->ByteCount(block.count) > kMaxReplyLength)
        return QObject::tr("The block does not fit one reply of %1 bytes.").arg(kMaxReplyLength);

    const CFormquestraDLL models;
    const DLLFORMQUESTRA model = models.GetConfigOrDefault(modelName);
    if (area->naming == Area::Naming::ByModule &&
        (block.module < 0 || block.module > CountModules(model, *area)))
        return QObject::tr("The controller has no such extension module.");
    const int items = CountItems(model, *area, block.module);
    if (items == 0 && !IsKnown(models.GetConfigFromModel(modelName)))
        return {};  // nothing tells how many flags an unknown model has
    const int64_t room = block.start < 0 ? 0 : int64_t{items} - block.start;
    return block.count > room ? Overrun(*area, room) : QString();
}

QString FindFault(const GPRSCUSTOMREGISTER& definition, const QString& modelName)
{
    const Area* area = FindUploadArea(definition.type);
    if (!definition.enabled || !area)
        return {};
    if (definition.count < 1)
        return QObject::tr("The count must be at least 1.");
    const int64_t end = UploadEnd(CFormquestraDLL().GetConfigOrDefault(modelName), *area);
    const int64_t room = definition.start < 0 ? 0 : end - definition.start;
    return definition.count > room ? Overrun(*area, room) : QString();
}

bool FitsOneFrame(const QString& commId, const CDeviceDataUploadObj::Registers& registers)
{
    constexpr int kFrameHeaderSize = 10;
    constexpr int kRegisterHeaderSize = 2;
    int64_t size = kFrameHeaderSize + EncodeText(commId).size();
    for (const GPRSCUSTOMREGISTER& definition : registers) {
        const Area* area = FindUploadArea(definition.type);
        if (definition.enabled)
            size += kRegisterHeaderSize + (area ? area->ByteCount(definition.count) : 0);
    }
    return size <= kMaxReplyLength;
}

}  // namespace vexo
