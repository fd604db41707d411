#include "services/history/batch.h"

#include "core/device/byte_text.h"
#include "core/device/history_query.h"
#include "core/platform/text.h"

#include <cmath>

namespace vexo {

QString ToColumn(const QString& text, qsizetype maxBytes)
{
    constexpr qsizetype kMaxBytesPerUnit = 3;
    static const QString kEmpty("");
    if (text.isEmpty())
        return kEmpty;
    return text.size() * kMaxBytesPerUnit <= maxBytes ? text : LimitBytes(text, maxBytes);
}

SeriesKey SeriesKey::Of(DataUnitKind kind, const QString& table, const QString& name)
{
    SeriesKey key{kind, ToColumn(table, kMaxTextBytes), ToColumn(name, kMaxNameBytes)};
    if (kind != DataUnitKind::Value)
        key.table = ToColumn({}, 0);  // reports ask by the variable alone
    // A name asked for without a table is taken as a global variable. The length comes first: comparing each
    // row's table without case was a sixth of what saving the row cost.
    else if (table.isEmpty() ||
             (table.size() == kGlobalTableName.size() && EqualsNoCase(table, kGlobalTableName)))
        key.table = kGlobalTableName;
    return key;
}

QString Sample::DataText() const
{
    return data.isEmpty() && !bytes.isEmpty() ? ConvertDataToString(bytes) : data;
}

Sample Sample::From(const CDataUnit& row, const SeriesKey& series, std::chrono::local_seconds wallTime)
{
    Sample sample{
        &series,  wallTime, 0, std::isfinite(row.value) ? row.value : 0, ToColumn(row.data, kMaxDataBytes),
        row.bytes};
    // Bytes whose text would not fit the column are cut as that text is, as when they come as text.
    if (!sample.data.isEmpty())
        sample.bytes.clear();
    else if (3 * sample.bytes.size() - 1 > kMaxDataBytes)
        sample.data = ToColumn(ConvertDataToString(std::exchange(sample.bytes, {})), kMaxDataBytes);
    if (row.kind == DataUnitKind::Day)
        sample.stamp = std::chrono::floor<std::chrono::hours>(sample.stamp);
    else if (row.kind == DataUnitKind::Month)
        sample.stamp = std::chrono::floor<std::chrono::days>(sample.stamp);
    else
        sample.milliseconds = row.time.milliseconds;
    return sample;
}

}  // namespace vexo
