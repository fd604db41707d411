#include "workbench/history/history_table.h"

#include "core/device/history_export.h"
#include "core/engine/database_dll.h"
#include "core/model/project.h"
#include "core/platform/numbers.h"
#include "core/platform/text.h"
#include "core/platform/value_text.h"

namespace vexo {
namespace {

constexpr size_t kRowsBetweenPauses = 1024;

/// Knows under which name a variable is stored, and takes its value out of a stored row.
class SeriesReader
{
public:
    SeriesReader(const CProjectObj& project, const CVariableObj& variable)
        : m_isGlobal(variable.IsGlobal())
        , m_storedName(m_isGlobal ? variable.GetName() : QString())
    {
        const CVexoDeviceV2Obj* device = project.GetDeviceObjByOnlyOneID(variable.GetDeviceID());
        if (m_isGlobal || !device)
            return;

        // Old bytes are decoded by a copy of the block, as they must not reach the running plant.
        const QString& item = variable.GetDataSubName();
        const ItemSource source = variable.GetUpdateDataType();
        m_scratch.RemoveAll();
        if (source == ItemSource::Upload)
            m_scratch.SetDatas_Upload(device->GetDatas_Upload(item));
        else
            m_scratch.SetDatas(device->GetDatas(item));
        m_storedName = device->GetCommandByVariant(item, source);
        m_item = m_scratch.FindItem(item, source);
    }

    /// Empty when the variable's device or block is gone.
    const QString& StoredName() const { return m_storedName; }

    std::optional<double> ValueOf(const CDataUnit& row)
    {
        if (m_isGlobal)
            return row.value;
        if (!m_item || !m_scratch.UpdateData(row.data))
            return std::nullopt;
        return m_item->GetValue();
    }

private:
    bool m_isGlobal;
    QString m_storedName;
    CVexoDeviceV2Obj m_scratch;
    ItemHandle m_item;
};

QByteArray CsvLine(QStringList fields)
{
    for (QString& field : fields)
        field = CsvField(field, QStringLiteral(";"));
    return EncodeText(fields.join(u" ; ")) + "\r\n";
}

}  // namespace

HistorySource HistorySource::Of(const CDatabaseDLL& database)
{
    return {std::bind_front(&CDatabaseDLL::GetDeviceTableName, &database),
            std::bind_front(&CDatabaseDLL::GetDeviceData, &database)};
}

bool HistoryTable::Append(const CProjectObj& project, const QString& variable, HistoryQuery range,
                          const HistorySource& source, const KeepGoing& keepGoing)
{
    const CVariableObj* found = project.GetVariableByName(variable);
    if (!found)
        return true;
    SeriesReader reader(project, *found);
    if (reader.StoredName().isEmpty())
        return true;
    m_series.push_back({variable, found->IsDigitalAnalog()});

    range.table = source.tableName(found->GetDeviceID());
    range.name = reader.StoredName();
    const HistoryResult result = QueryHistory(
        range, [&](const auto&... request) { return keepGoing() ? source.readPage(request...) : -1; });

    for (const CDataUnit& row : result.rows) {
        m_rows.push_back({row.time, reader.ValueOf(row), m_series.size() - 1});
        if (m_rows.size() % kRowsBetweenPauses == 0 && !keepGoing())
            return false;
    }
    return result.complete;
}

QString HistoryTable::CellText(int row, int column) const
{
    const Row& shown = m_rows[row];
    const Series& series = m_series[shown.series];
    switch (column) {
    case kIndex:
        return QString::number(row + 1);
    case kVariable:
        return series.name;
    case kTime:
        return shown.time.ToString();
    default:
        if (!shown.value)
            return {};
        return series.isDigital ? QString::number(Truncate(*shown.value))
                                : FormatStringDot(FormatFixed(*shown.value));
    }
}

std::optional<QByteArray> HistoryTable::ToCsv(const KeepGoing& keepGoing) const
{
    QByteArray csv = CsvLine({"Index", "Variable", "Time", "Data"});
    for (int row = 0; row < GetRowCount(); ++row) {
        if (row % kRowsBetweenPauses == 0 && !keepGoing())
            return std::nullopt;
        if (m_rows[row].value)
            csv += CsvLine({CellText(row, kIndex), CellText(row, kVariable), CellText(row, kTime),
                            CellText(row, kValue)});
    }
    return csv;
}

}  // namespace vexo
