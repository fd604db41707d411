// How a device finds its blocks and items, and the commands that it formats from them.

#include "core/device/device.h"

#include "core/device/block_param.h"
#include "core/device/change_count.h"

#include <algorithm>

namespace vexo {
namespace {

template <class Block>
const Block* FirstHolding(const std::vector<Block>& blocks, const QString& itemName)
{
    const auto found =
        std::ranges::find_if(blocks, [&](const Block& block) { return block.IsContain(itemName); });
    return found == blocks.end() ? nullptr : &*found;
}

template <class Block>
std::vector<Block> AllHolding(const std::vector<Block>& blocks, const QString& itemName)
{
    std::vector<Block> copies;
    for (const Block& block : blocks) {
        if (block.IsContain(itemName))
            copies.push_back(block);
    }
    return copies;
}

template <class Block>
QStringList ItemNames(const std::vector<Block>& blocks, bool digital)
{
    QStringList names;
    for (const Block& block : blocks)
        names += block.GetDataSubNameArray(digital);
    return names;
}

}  // namespace

std::vector<CDeviceDataObj> CVexoDeviceV2Obj::GetDatas(const QString& itemName) const
{
    return AllHolding(m_readBlocks, itemName);
}

std::vector<CDeviceDataUploadObj> CVexoDeviceV2Obj::GetDatas_Upload(const QString& itemName) const
{
    return AllHolding(m_uploadBlocks, itemName);
}

void CVexoDeviceV2Obj::RemoveAll()
{
    m_run.takenBlock = nullptr;
    m_readBlocks.clear();
    m_uploadBlocks.clear();
    RouteCount::Advance();
}

QStringList CVexoDeviceV2Obj::GetDataSubNameArray(bool digital) const
{
    return ItemNames(m_readBlocks, digital);
}

QStringList CVexoDeviceV2Obj::GetDataSubNameArray_Upload(bool digital) const
{
    return ItemNames(m_uploadBlocks, digital);
}

const CDeviceDataObj* CVexoDeviceV2Obj::ReadBlockAt(int index) const
{
    return index >= 0 && index < std::ssize(m_readBlocks) ? &m_readBlocks[static_cast<size_t>(index)]
                                                          : nullptr;
}

const DeviceBlock* CVexoDeviceV2Obj::BlockHolding(const QString& itemName, ItemSource source) const
{
    if (source == ItemSource::Upload)
        return FirstHolding(m_uploadBlocks, itemName);
    return FirstHolding(m_readBlocks, itemName);
}

ItemHandle CVexoDeviceV2Obj::FindItem(const QString& itemName, ItemSource source) const
{
    const DeviceBlock* block = BlockHolding(itemName, source);
    return block ? block->FindItem(itemName) : nullptr;
}

double CVexoDeviceV2Obj::GetValue(const QString& itemName, ItemSource source) const
{
    const ItemHandle item = FindItem(itemName, source);
    return item ? item->GetValue() : 0;
}

void CVexoDeviceV2Obj::SetStartValue(const QString& itemName, double value)
{
    auto* block = const_cast<DeviceBlock*>(BlockHolding(itemName, ItemSource::Scan));
    if (const ItemHandle item = block ? block->FindItem(itemName) : nullptr) {
        item->SetValue(value);
        block->NoteItemOverwritten();
    }
}

bool CVexoDeviceV2Obj::IsDigital(int blockIndex) const
{
    const CDeviceDataObj* block = ReadBlockAt(blockIndex);
    return block && block->IsDigital();
}

bool CVexoDeviceV2Obj::IsDigitalVariable(const QString& itemName) const
{
    const ItemHandle item = FindItem(itemName);
    return item && item->IsDigital();
}

bool CVexoDeviceV2Obj::IsHavelVariableByType(int kind) const
{
    if (kind == 0)
        return std::ranges::any_of(m_readBlocks, &CDeviceDataObj::IsDigital);
    if (kind == 1)
        return std::ranges::any_of(m_readBlocks, &CDeviceDataObj::IsHavelVariableByType_Analog);
    return kind == 2 && !m_readBlocks.empty();
}

QString CVexoDeviceV2Obj::GetCommandByVariant(const QString& itemName, ItemSource source) const
{
    const DeviceBlock* block = BlockHolding(itemName, source);
    return block ? block->GetCommandToDatabase() : QString();
}

QString CVexoDeviceV2Obj::Addressed(const QString& command) const
{
    if (command.isEmpty())
        return {};
    return QStringLiteral("%1,%2,%3").arg(m_params.model, QString::number(m_params.address), command);
}

int CVexoDeviceV2Obj::GetCommandCount() const
{
    return static_cast<int>(m_readBlocks.size() + m_uploadBlocks.size());
}

QString CVexoDeviceV2Obj::GetCommand(int blockIndex) const
{
    const CDeviceDataObj* block = ReadBlockAt(blockIndex);
    return block && block->IsForComm() ? Addressed(block->GetCommand()) : QString();
}

bool CVexoDeviceV2Obj::IsCommandInUse(int blockIndex, const QString& itemName) const
{
    const CDeviceDataObj* block = ReadBlockAt(blockIndex);
    return block && block->IsContain(itemName);
}

QString CVexoDeviceV2Obj::FormatActionCommand(const QString& itemName, const QString& value,
                                              bool invert) const
{
    const CDeviceDataObj* block = FirstHolding(m_readBlocks, itemName);
    return block ? Addressed(block->FormatActionCommand(itemName, value, invert)) : QString();
}

QString CVexoDeviceV2Obj::FormatBlockParamCommand_Get(int block, int type, int parameter) const
{
    return Addressed(QStringLiteral("GetBlockParam,%1,%2,%3").arg(block).arg(type).arg(parameter));
}

QString CVexoDeviceV2Obj::FormatBlockParamCommand_Set(int block, int type, int parameter,
                                                      const QString& value) const
{
    if (!BlockParam_IsValueText(BlockParam_GetKind(type, parameter), value))
        return {};
    return Addressed(QStringLiteral("SetBlockParam,%1,%2,%3,").arg(block).arg(type).arg(parameter) + value);
}

QString CVexoDeviceV2Obj::FormatPasswordCommand_Get() const
{
    return Addressed(QStringLiteral("GetPassword,"));
}

}  // namespace vexo
