#include "core/engine/variable_history.h"

#include "core/engine/database_dll.h"
#include "core/model/project.h"

namespace vexo {
namespace {

/// The history holds the bytes of whole blocks. They are decoded in a copy of the variable's block, which
/// leaves the present values alone. A row that the block refuses has no value, and goes.
void ParseForDatabaseSearch(const CVariableObj& variable, std::vector<CDataUnit>& rows)
{
    const CVexoDeviceV2Obj& device = *variable.GetDeviceObj();
    const QString& itemName = variable.GetDataSubName();
    CVexoDeviceV2Obj decoder;
    decoder.RemoveAll();
    if (variable.GetUpdateDataType() == ItemSource::Upload)
        decoder.SetDatas_Upload(device.GetDatas_Upload(itemName));
    else
        decoder.SetDatas(device.GetDatas(itemName));
    const ItemHandle item = decoder.FindItem(itemName, variable.GetUpdateDataType());

    std::vector<CDataUnit> decoded;
    decoded.reserve(rows.size());
    for (CDataUnit& row : rows) {
        if (!item || !decoder.UpdateData(row.data))
            continue;
        row.value = item->GetValue();
        row.name = variable.GetName();
        decoded.push_back(std::move(row));
    }
    rows = std::move(decoded);
}

}  // namespace

HistoryResult SearchFromDatabase(const CProjectObj& project, const CDatabaseDLL& database,
                                 const QString& variableName, HistoryQuery query)
{
    const CVariableObj* variable = project.GetVariableByName(variableName);
    if (!variable || (!variable->IsGlobal() && !variable->GetDeviceObj()))
        return {};

    const CVexoDeviceV2Obj* device = variable->GetDeviceObj();
    query.table = database.GetDeviceTableName(variable->GetDeviceID());
    query.name = device
                     ? device->GetCommandByVariant(variable->GetDataSubName(), variable->GetUpdateDataType())
                     : variable->GetName();
    HistoryResult result = database.Query(query);
    if (device)
        ParseForDatabaseSearch(*variable, result.rows);
    return result;
}

}  // namespace vexo
