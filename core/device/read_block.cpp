#include "core/device/read_block.h"

#include "core/device/area.h"
#include "core/device/change_count.h"
#include "core/device/fixed_text.h"
#include "core/platform/numbers.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr size_t kStoredCommandSize = 50;

/// "area,module,start,count": the middle of every command.
QString RangeText(const DEVICEDATAITEM& range)
{
    return range.area + QStringLiteral(",%1,%2,%3").arg(range.module).arg(range.start).arg(range.count);
}

QString CommandText(const char* verb, const DEVICEDATAITEM& range)
{
    return QString::fromLatin1(verb) + u',' + RangeText(range) + u',' + QString::number(range.priority);
}

/// Empty for a value that must not be sent.
QString ValueToSend(const DeviceItem& item, const QString& value, bool invert)
{
    if (item.IsDigital() && invert)
        return QString::number(item.GetValue() == 0 ? 1 : 0);
    const std::optional<double> number = ParseWholeReal(value);
    if (!number)
        return {};
    return item.IsDigital() ? QString::number(Truncate(*number)) : value.trimmed();
}

}  // namespace

CDeviceDataObj::CDeviceDataObj()
    : CDeviceDataObj(DEVICEDATAITEM{QStringLiteral("I"), 0, 0, 8})
{}

CDeviceDataObj::CDeviceDataObj(const DEVICEDATAITEM& definition)
{
    SetData(definition);
}

void CDeviceDataObj::Serialize(Archive& archive)
{
    DEVICEDATAITEM stored = m_definition;
    QString command = GetCommand();
    archive.Transfer(m_flags, stored.area, stored.module, stored.start, stored.count, stored.priority);
    // The stored command only repeats the definition, which is what counts.
    TransferFixedText<kStoredCommandSize>(archive, command);
    Define(stored);
    TransferItems(archive);
}

void CDeviceDataObj::SetData(const DEVICEDATAITEM& definition)
{
    Define(definition);
    DataParse();
    ForgetData();
}

void CDeviceDataObj::Define(const DEVICEDATAITEM& definition)
{
    m_definition = definition;
    m_area = FindArea(definition.area);
    m_command = EncodeText(CommandText("Get", definition));
    m_databaseName = RangeText(definition);
}

std::vector<ItemHandle> CDeviceDataObj::MakeItems() const
{
    std::vector<ItemHandle> items;
    const int count = m_area ? std::min(m_definition.count, kMaxItemsInRun) : 0;
    for (int i = 0; i < count; ++i) {
        const int64_t position = int64_t{m_definition.start} + i;
        if (position >= 0 && std::in_range<int32_t>(position)) {
            items.push_back(std::make_shared<CDeviceDataSubObj>(
                m_area->ItemName(m_definition.module, position), i, m_area->IsDigital()));
        }
    }
    return items;
}

bool CDeviceDataObj::IsForComm() const
{
    return !m_area || m_area->naming != Area::Naming::AreaName;
}

bool CDeviceDataObj::IsDigital() const
{
    return m_area && m_area->IsDigital();
}

bool CDeviceDataObj::IsHavelVariableByType_Analog() const
{
    return m_area && m_area->width == Area::Width::Word;
}

QString CDeviceDataObj::GetCommand() const
{
    return QString::fromUtf8(m_command);
}

QString CDeviceDataObj::FormatActionCommand(const QString& itemName, const QString& value, bool invert) const
{
    const ItemHandle item = FindItem(itemName);
    if (!item || !IsForComm())
        return {};
    const QString sent = ValueToSend(*item, value, invert);
    if (sent.isEmpty())
        return {};

    DEVICEDATAITEM target = m_definition;
    target.start += item->GetIndex();
    target.count = 1;
    return CommandText("Set", target) + u',' + sent;
}

bool CDeviceDataObj::IsAnsweredBy(const SHAREMEMORYDATA& record) const
{
    return IsCommand(BlockCommandOf(record));
}

QByteArrayView CDeviceDataObj::BlockCommandOf(const SHAREMEMORYDATA& record)
{
    // Every record of a tick is matched by it; a search for one character costs Qt's search for a text.
    const QByteArrayView command = record.Command();
    const auto first = std::find(command.begin(), command.end(), ',');
    const auto second = first == command.end() ? first : std::find(first + 1, command.end(), ',');
    return second == command.end() ? QByteArrayView() : QByteArrayView(second + 1, command.end());
}

BlockUpdate CDeviceDataObj::UpdateData(QByteArrayView bytes)
{
    if (!IsForComm())
        return bytes.isEmpty() ? BlockUpdate::NotTaken : UpdateStatus(bytes.front());

    const BlockUpdate update = KeepBytes(bytes);
    if (update == BlockUpdate::NotTaken || (update == BlockUpdate::Unchanged && ItemsShowBytes()))
        return update;
    ShowBytes(*m_area);
    return update;
}

BlockUpdate CDeviceDataObj::UpdateStatus(int status)
{
    if (IsForComm())
        return BlockUpdate::NotTaken;
    m_status = status;
    const char working = status == kLinkWorking ? 1 : 0;
    KeepBytes({&working, 1});
    if (!GetItems().empty())
        GetItems().front()->Report(working);
    ChangeCount::Advance();
    return BlockUpdate::Changed;
}

void CDeviceDataObj::ClearDatasForCommError()
{
    if (!IsForComm())
        return;
    ForgetData();
    for (const ItemHandle& item : GetItems())
        item->Clear();
}

QString CDeviceDataObj::GetCommandToDatabase() const
{
    return m_databaseName;
}

QString CDeviceDataObj::GetDataToDatabase() const
{
    return IsForComm() ? DeviceBlock::GetDataToDatabase() : QString::number(m_status);
}

}  // namespace vexo
