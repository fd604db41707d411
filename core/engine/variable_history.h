#pragma once

#include "core/device/history_query.h"

namespace vexo {

class CDatabaseDLL;
class CProjectObj;

/// The stored values of one variable, each row with its name and value. `query` gives the range, the step and
/// the number of rows; its table and name are filled in here.
HistoryResult SearchFromDatabase(const CProjectObj& project, const CDatabaseDLL& database,
                                 const QString& variableName, HistoryQuery query);

}  // namespace vexo
