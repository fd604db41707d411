#include "core/device/upload_block.h"

#include "core/device/area.h"
#include "core/device/change_count.h"
#include "core/platform/register_address.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

// A frame: eight bytes that are not examined, the number of bytes behind that number, the length of the
// sender's text, the text, and then for each register its type, its length and its data.
constexpr qsizetype kFrameLengthAt = 8;
constexpr qsizetype kSenderLengthAt = 9;
constexpr qsizetype kSenderAt = 10;
constexpr qsizetype kRegisterHeaderSize = 2;

qsizetype ByteAt(QByteArrayView frame, qsizetype offset)
{
    return static_cast<uint8_t>(frame[offset]);
}

qsizetype DataLength(const GPRSCUSTOMREGISTER& definition)
{
    const Area* area = FindUploadArea(definition.type);
    return area ? area->ByteCount(definition.count) : 0;
}

}  // namespace

CDeviceDataUploadObj::CDeviceDataUploadObj()
{
    constexpr uint8_t kTypes[] = {1, 2, 11, 12, 22, 23, 7, 13};
    for (size_t i = 0; i < std::size(kTypes); ++i)
        m_registers[i].type = kTypes[i];
}

void CDeviceDataUploadObj::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, m_commId);
    for (GPRSCUSTOMREGISTER& definition : m_registers)
        archive.Transfer(definition.enabled, definition.start, definition.count, definition.type);
    archive.Transfer(m_spare);
    TransferItems(archive);
}

bool CDeviceDataUploadObj::FromCommID(const QString& id) const
{
    return !id.isEmpty() && EqualsNoCase(id, m_commId);
}

void CDeviceDataUploadObj::SetData(const Registers& registers)
{
    m_registers = registers;
    for (GPRSCUSTOMREGISTER& definition : m_registers)
        definition.valueIndex = -1;
    DataParse();
    ForgetData();
}

QString CDeviceDataUploadObj::FormatSubDataName(int registerNumber, int point) const
{
    if (registerNumber < 0 || registerNumber >= std::ssize(m_registers))
        return {};
    const GPRSCUSTOMREGISTER& definition = m_registers[static_cast<size_t>(registerNumber)];
    const uint32_t address = static_cast<uint32_t>(definition.start) + static_cast<uint32_t>(point);
    const ModulePoint place = GetExtNumFromRegAddress(definition.type, address);
    const int64_t channel = static_cast<uint32_t>(place.index);
    const Area* area = FindUploadArea(definition.type);
    return area ? area->ItemName(place.module, channel) : QString::number(channel + 1);
}

QString CDeviceDataUploadObj::GetDataString() const
{
    QStringList parts;
    for (int number = 0; const GPRSCUSTOMREGISTER& definition : m_registers) {
        if (definition.enabled)
            parts.append(FormatSubDataName(number, 0) + u',' + QString::number(definition.count));
        ++number;
    }
    return parts.join(u';');
}

bool CDeviceDataUploadObj::FromDataString(const QString& text) const
{
    return !text.isEmpty() && EqualsNoCase(text, GetDataString());
}

QString CDeviceDataUploadObj::GetCommandToDatabase() const
{
    return m_commId + u',' + GetDataString();
}

std::vector<ItemHandle> CDeviceDataUploadObj::MakeItems() const
{
    std::vector<ItemHandle> items;
    for (int number = 0; const GPRSCUSTOMREGISTER& definition : m_registers) {
        const Area* area = FindUploadArea(definition.type);
        const bool digital = !area || area->IsDigital();
        const int count = definition.enabled ? std::min(definition.count, kMaxItemsInRun) : 0;
        for (int point = 0; point < count; ++point)
            items.push_back(
                std::make_shared<CDeviceDataUploadSubObj>(FormatSubDataName(number, point), number, digital));
        ++number;
    }
    return items;
}

bool CDeviceDataUploadObj::IsAnsweredBy(const SHAREMEMORYDATA& record) const
{
    return Locate(record.Data()).has_value();
}

BlockUpdate CDeviceDataUploadObj::UpdateData(QByteArrayView frame)
{
    const std::optional<Registers> located = Locate(frame);
    if (!located)
        return BlockUpdate::NotTaken;
    m_registers = *located;
    const BlockUpdate update = KeepBytes(frame);
    DeriveValues();
    return update;
}

std::optional<CDeviceDataUploadObj::Registers> CDeviceDataUploadObj::Locate(QByteArrayView frame) const
{
    if (frame.size() <= kSenderAt || frame.size() > kMaxReplyLength)
        return std::nullopt;
    const qsizetype senderLength = ByteAt(frame, kSenderLengthAt);
    qsizetype position = kSenderAt + senderLength;
    if (position > frame.size() || !EqualsNoCase(DecodeText(frame.sliced(kSenderAt, senderLength)), m_commId))
        return std::nullopt;

    Registers located = m_registers;
    for (GPRSCUSTOMREGISTER& definition : located) {
        definition.valueIndex = 0;
        if (!definition.enabled)
            continue;
        const qsizetype length = DataLength(definition);
        const qsizetype end = position + kRegisterHeaderSize + length;
        if (end > frame.size() || ByteAt(frame, position) != definition.type ||
            ByteAt(frame, position + 1) != length)
            return std::nullopt;
        definition.valueIndex = static_cast<int32_t>(position);
        position = end;
    }
    if (ByteAt(frame, kFrameLengthAt) != position - kSenderLengthAt)
        return std::nullopt;
    return located;
}

void CDeviceDataUploadObj::DeriveValues()
{
    std::array<int, std::tuple_size_v<Registers>> nextPoint{};
    for (const ItemHandle& item : GetItems()) {
        const auto number = static_cast<size_t>(item->GetIndex());
        const GPRSCUSTOMREGISTER& definition = m_registers[number];
        const QByteArrayView data =
            QByteArrayView(Bytes()).sliced(definition.valueIndex + kRegisterHeaderSize);
        if (const Area* area = FindUploadArea(definition.type))
            item->Report(area->ValueAt(data, nextPoint[number]++));
    }
    ChangeCount::Advance();
}

}  // namespace vexo
