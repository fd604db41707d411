#pragma once

#include "core/diagram/entity_records.h"

#include <optional>
#include <unordered_map>

namespace vexo {

class CDatabaseDLL;
class CDiagramEntity;
class CDrawReport;
class CProjectObj;
struct SYSTEMTIME;

/// Gives running elements the present values of their variables, formulas and reports. It serves one screen
/// for one run.
class ElementRefresher
{
public:
    ElementRefresher(const CProjectObj& project, const CDatabaseDLL& database);

    /// True when the element must be painted again.
    bool Refresh(CDiagramEntity& element);

private:
    bool Fresh_VariableValue(CDiagramEntity& element);
    bool Fresh_VariableValue_Report(CDrawReport& report) const;
    bool IsDue(const CDrawReport& report, const SYSTEMTIME& now) const;
    /// Nothing when the history cannot be asked.
    std::optional<REPORTDATA> ReadColumn(const CDrawReport& report, int index, const SYSTEMTIME& now) const;

    const CDatabaseDLL& m_database;
    const VariableReader m_read;
    const uint32_t m_samplePeriodMs;
    /// What each element with one variable was given last. Those elements ask to be painted for any value.
    std::unordered_map<const CDiagramEntity*, double> m_given;
};

}  // namespace vexo
