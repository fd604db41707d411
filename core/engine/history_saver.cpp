#include "core/engine/history_saver.h"

#include "core/device/byte_text.h"
#include "core/engine/database_dll.h"
#include "core/model/project.h"

#include <limits>

namespace vexo {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;

HistorySaver::HistorySaver(CProjectObj& project, const CDatabaseDLL& database)
    : m_project(project)
    , m_database(database)
    // A run that starts in the first second of an hour still writes that hour's rows.
    , m_hour(floor<hours>(ToWallSeconds(GetLocalTime()) - std::chrono::seconds(1)))
{
    if (project.IsStandalone() || project.IsCSServer())
        InitDatabaseTable();
    for (const auto& device : project.GetDeviceObjs())
        device->SetSaveDatabaseOffset(project.GetTimeSaveDatabase());
}

HistorySaver::~HistorySaver()
{
    for (const auto& device : m_project.GetDeviceObjs()) {
        if (const auto name = m_storedTableNames.find(device->GetOnlyOneID());
            name != m_storedTableNames.end())
            device->SetTableNameInDatabase(*name);
    }
}

void HistorySaver::InitDatabaseTable()
{
    const SYSTEMTIME today = GetLocalTime();
    m_database.CreateDayTable(today.year, today.month, today.day);
    m_database.CreateMonthTable(today.year, today.month);
    for (const auto& device : m_project.GetDeviceObjs()) {
        if (!device->IsUse())
            continue;
        const QString table = m_database.CreateDeviceTable(device->GetAddress(), device->GetOnlyOneID(),
                                                           device->GetDeviceName());
        m_storedTableNames.insert(device->GetOnlyOneID(), device->GetTableNameInDatabase());
        if (!table.isEmpty())
            device->SetTableNameInDatabase(table);
    }
}

void HistorySaver::SaveRecordToHistory(const SHAREMEMORYDATA& record, CVexoDeviceV2Obj& device)
{
    if (record.kind == RecordKind::Status) {
        for (const CDeviceDataObj& block : device.GetDatas()) {
            if (!block.IsForComm() && block.IsHaveData())
                AddBlockRow(device, block.GetCommandToDatabase(), block.GetDataToDatabase());
        }
    } else if (DeviceBlock* block = device.GetTakenBlock()) {
        AddBlockRow(device, block->GetCommandToDatabase(), {}).bytes = record.Data().toByteArray();
        block->SetSaveToDatabaseTime();
    }
    // Only a record that changes a device gives a block its first bytes.
    m_blocksDueMs = std::min(m_blocksDueMs, device.GetNextSaveToDatabaseTime());
}

CDataUnit& HistorySaver::AddBlockRow(const CVexoDeviceV2Obj& device, const QString& name, const QString& data)
{
    CDataUnit& row = m_rows.emplace_back();
    row.address = device.GetAddress();
    row.name = name;
    row.data = data;
    row.device = device.GetDeviceName();
    row.table = device.GetTableNameInDatabase();
    return row;
}

void HistorySaver::Scan_DataToDatabase()
{
    const SYSTEMTIME now = GetLocalTime();
    AddDueBlocks();
    AddDueGlobals();
    for (CDataUnit& row : m_rows)
        row.time = now;
    AddHourRows(now);

    if (!m_rows.empty())
        m_database.SaveDeviceData(m_rows);
    m_rows.clear();
}

void HistorySaver::AddDueBlocks()
{
    if (GetMonotonicMs() < m_blocksDueMs)
        return;
    m_blocksDueMs = std::numeric_limits<int64_t>::max();
    for (const auto& device : m_project.GetDeviceObjs()) {
        for (CDeviceDataObj* block : device->GetSaveToDatabaseOnTimer()) {
            AddBlockRow(*device, block->GetCommandToDatabase(), block->GetDataToDatabase());
            block->SetSaveToDatabaseTime();
        }
        m_blocksDueMs = std::min(m_blocksDueMs, device->GetNextSaveToDatabaseTime());
    }
}

void HistorySaver::AddDueGlobals()
{
    const int64_t now = GetMonotonicMs();
    if (now < m_globalsDueMs)
        return;  // which spares most ticks the walk over all variables

    const int64_t period = m_project.GetTimeSaveDatabase();
    m_globalsDueMs = now + period;
    m_project.GetVariables().ForEach([&](CVariableObj& variable) {
        if (!variable.IsGlobal())
            return;
        if (now - variable.GetSaveToDatabaseTime() >= period) {
            CDataUnit& row = m_rows.emplace_back();
            row.name = variable.GetName();
            row.value = variable.GetRealtimeValue();
            row.table = kGlobalTableName;
            variable.SetSaveToDatabaseTime(now);
        }
        m_globalsDueMs = std::min(m_globalsDueMs, variable.GetSaveToDatabaseTime() + period);
    });
}

void HistorySaver::AddHourRows(const SYSTEMTIME& now)
{
    const Hour hour = floor<hours>(ToWallSeconds(now));
    const Hour before = std::exchange(m_hour, hour);
    // A clock that is set back must not overwrite the rows of the hour that it lands in.
    if (hour <= before || m_project.GetDeviceObjs().empty())
        return;

    if (const auto day = floor<days>(hour); day != floor<days>(before)) {
        m_database.CreateDayTable(now.year, now.month, now.day);
        m_database.CreateMonthTable(now.year, now.month);
        AddAnalogRows(DataUnitKind::Month, FromWallSeconds(day));
    }
    AddAnalogRows(DataUnitKind::Day, FromWallSeconds(hour));
}

void HistorySaver::AddAnalogRows(DataUnitKind kind, const SYSTEMTIME& time)
{
    for (const auto& variable : m_project.GetAnalogVarObjs()) {
        const CVexoDeviceV2Obj* device = variable->GetDeviceObj();
        CDataUnit& row = m_rows.emplace_back();
        row.kind = kind;
        row.time = time;
        row.value = variable->GetRealtimeValue();
        row.name = variable->GetName();
        row.address = device ? device->GetAddress() : -1;
        row.device = variable->GetDeviceID();
    }
}

}  // namespace vexo
