#include "core/engine/variable_history.h"

#include "core/engine/database_dll.h"
#include "core/model/project.h"

namespace vexo {

VariableHistory::VariableHistory(const CProjectObj& project, const QString& variable)
{
    const CVariableObj* found = project.GetVariableByName(variable);
    if (!found)
        return;
    m_name = found->GetName();
    m_deviceId = found->GetDeviceID();
    m_isDigital = found->IsDigitalAnalog();
    if (m_deviceId.isEmpty()) {
        m_storedName = m_name;
        return;
    }

    const CVexoDeviceV2Obj* device = project.GetDeviceObjByOnlyOneID(m_deviceId);
    if (!device)
        return;
    const QString& item = found->GetDataSubName();
    const ItemSource source = found->GetUpdateDataType();
    m_decoder.RemoveAll();
    if (source == ItemSource::Upload)
        m_decoder.SetDatas_Upload(device->GetDatas_Upload(item));
    else
        m_decoder.SetDatas(device->GetDatas(item));
    m_storedName = device->GetCommandByVariant(item, source);
    m_item = m_decoder.FindItem(item, source);
}

std::optional<double> VariableHistory::ValueOf(const CDataUnit& row)
{
    if (m_deviceId.isEmpty())
        return row.value;
    if (!m_item || !m_decoder.UpdateData(row.data))
        return std::nullopt;
    return m_item->GetValue();
}

HistoryResult VariableHistory::SearchFromDatabase(const CDatabaseDLL& database, HistoryQuery query)
{
    if (!Exists())
        return {};
    query.table = database.GetDeviceTableName(m_deviceId);
    query.name = m_storedName;
    HistoryResult result = database.Query(query);
    result.rows.resize(ParseForDatabaseSearch(result.rows));
    return result;
}

bool VariableHistory::SearchPagesFromDatabase(const CDatabaseDLL& database, HistoryQuery query,
                                              const HistoryRowsTaker& take)
{
    if (!Exists())
        return true;
    query.table = database.GetDeviceTableName(m_deviceId);
    query.name = m_storedName;
    return database.QueryPages(query, [&](std::span<CDataUnit> rows) {
        if (const size_t kept = ParseForDatabaseSearch(rows))
            take(rows.first(kept));
    });
}

size_t VariableHistory::ParseForDatabaseSearch(std::span<CDataUnit> rows)
{
    size_t kept = 0;
    for (CDataUnit& row : rows) {
        const std::optional<double> value = ValueOf(row);
        if (!value)
            continue;
        row.value = *value;
        row.name = m_name;
        std::swap(rows[kept++], row);
    }
    return kept;
}

}  // namespace vexo
