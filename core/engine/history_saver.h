#pragma once

#include "core/device/history_records.h"

#include <QHash>

#include <chrono>

namespace vexo {

class CDatabaseDLL;
class CProjectObj;
class CVexoDeviceV2Obj;
class DeviceBlock;
struct SHAREMEMORYDATA;

/// Decides which values of one run go into the history: a block when it changes and once a period, the global
/// variables once a period, and the analog variables at each change of hour and day.
class HistorySaver
{
public:
    /// Makes the devices in use known to the history.
    HistorySaver(CProjectObj& project, const CDatabaseDLL& database);
    /// Gives the devices the table names back that they are stored with, so that a run changes no design.
    ~HistorySaver();
    Q_DISABLE_COPY_MOVE(HistorySaver)

    /// Notes a row for the block that the record has just changed: the device's last taken block.
    void SaveRecordToHistory(const SHAREMEMORYDATA& record, CVexoDeviceV2Obj& device);
    /// Hands the noted rows and those that are due to the library, which does not keep the scan waiting.
    void Scan_DataToDatabase();

private:
    using Hour = std::chrono::local_time<std::chrono::hours>;

    void InitDatabaseTable();
    CDataUnit& AddBlockRow(const CVexoDeviceV2Obj& device, const QString& name, const QString& data);
    void AddDueBlocks();
    void AddHourRows(const SYSTEMTIME& now);
    void AddAnalogRows(DataUnitKind kind, const SYSTEMTIME& time);
    void AddDueGlobals();

    CProjectObj& m_project;
    const CDatabaseDLL& m_database;
    std::vector<CDataUnit> m_rows;
    QHash<QString, QString> m_storedTableNames;  ///< by the device's unique id
    Hour m_hour;
    /// No block is due before; a walk over all blocks of a large plant is not for every tick.
    int64_t m_blocksDueMs = 0;
    int64_t m_globalsDueMs = 0;
};

}  // namespace vexo
