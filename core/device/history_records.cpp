#include "core/device/history_records.h"

#include "core/device/byte_text.h"
#include "core/device/fixed_text.h"

namespace vexo {
namespace {

constexpr size_t kNameSize = 100;
constexpr size_t kDataSize = 4096;
constexpr size_t kTableNameSize = 260;
constexpr size_t kEventTextSize = 260;

void TransferWideTime(Archive& archive, SYSTEMTIME& time)
{
    for (uint16_t* part :
         {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second, &time.milliseconds})
        archive.TransferAs<int32_t>(*part);
}

}  // namespace

void CDataUnit::Serialize(Archive& archive)
{
    archive.Transfer(id, address);
    TransferWideTime(archive, time);
    archive.Transfer(value, kind);
    TransferFixedText<kNameSize>(archive, name);
    if (archive.IsStoring() && data.isEmpty())
        data = DataText();  // the stored form has only the text
    TransferFixedText<kDataSize>(archive, data);
    TransferFixedText<kNameSize>(archive, device);
    TransferFixedText<kTableNameSize>(archive, table);
}

QString CDataUnit::DataText() const
{
    return data.isEmpty() && !bytes.isEmpty() ? ConvertDataToString(bytes) : data;
}

bool CDataUnit::IsGlobal() const
{
    return kind == DataUnitKind::Value && EqualsNoCase(table, kGlobalTableName);
}

CSaveEvent::CSaveEvent(const SYSTEMTIME& eventTime, int eventType, const QString& eventText)
    : time(eventTime)
    , type(eventType)
    , text(LimitBytes(eventText, kEventTextSize - 1))
{}

void CSaveEvent::Serialize(Archive& archive)
{
    TransferWideTime(archive, time);
    archive.Transfer(type);
    TransferFixedText<kEventTextSize>(archive, text);
}

void CTableDatas::Serialize(Archive& archive)
{
    archive.Transfer(m_year, m_month, m_day, m_type, m_flag);
    TransferFixedText<kTableNameSize>(archive, m_name);
    archive.TransferObjects(m_rows, NullEntries::Drop);
}

void CTableDatas::Add(std::unique_ptr<CDataUnit> row)
{
    if (row)
        m_rows.push_back(std::move(row));
}

std::vector<const CDataUnit*> CTableDatas::Get(int start, int count) const
{
    std::vector<const CDataUnit*> rows;
    for (int i = std::max(start, 0); i < std::ssize(m_rows) && std::ssize(rows) < std::max(count, 1); ++i)
        rows.push_back(m_rows[static_cast<size_t>(i)].get());
    return rows;
}

void CTableDatas::SetTableName(const QString& name)
{
    m_name = LimitBytes(name, kTableNameSize - 1);
}

bool CTableDatas::FromTableName(const QString& name) const
{
    return EqualsNoCase(name, m_name);
}

void CTableDatas::SetTime(int year, int month, int day)
{
    m_year = year;
    m_month = month;
    m_day = day;
}

void CTableDatas::GetTime(int& year, int& month, int& day) const
{
    year = m_year;
    month = m_month;
    day = m_day;
}

}  // namespace vexo
