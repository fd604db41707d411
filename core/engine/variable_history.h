#pragma once

#include "core/device/device.h"
#include "core/device/history_query.h"

namespace vexo {

class CDatabaseDLL;
class CProjectObj;

/// Knows under which name one variable is stored, and takes its value out of a stored row. It keeps nothing
/// of the project, so it can be handed to another thread.
class VariableHistory
{
public:
    VariableHistory(const CProjectObj& project, const QString& variable);
    Q_DISABLE_COPY_MOVE(VariableHistory)

    /// False when the variable, its device or its block is gone.
    bool Exists() const { return !m_storedName.isEmpty(); }
    bool IsDigital() const { return m_isDigital; }
    /// Empty for a global variable.
    const QString& GetDeviceID() const { return m_deviceId; }
    const QString& GetStoredName() const { return m_storedName; }

    /// Nothing when the row's bytes do not fit the variable's block.
    std::optional<double> ValueOf(const CDataUnit& row);
    /// The rows that have a value, each with that and the variable's name. `query` gives the range, the step
    /// and the number of rows. It waits for the store.
    HistoryResult SearchFromDatabase(const CDatabaseDLL& database, HistoryQuery query);
    /// The same rows a page at a time. False when the store failed.
    bool SearchPagesFromDatabase(const CDatabaseDLL& database, HistoryQuery query,
                                 const HistoryRowsTaker& take);

private:
    /// Moves the rows that have a value to the front, and returns their number.
    size_t ParseForDatabaseSearch(std::span<CDataUnit> rows);

    QString m_name;
    QString m_deviceId;
    QString m_storedName;
    bool m_isDigital = false;
    /// Holds a copy of the variable's block, since old bytes must not reach the running plant.
    CVexoDeviceV2Obj m_decoder;
    ItemHandle m_item;
};

}  // namespace vexo
