#pragma once

#include "core/diagram/entity_records.h"

#include <functional>
#include <future>
#include <optional>
#include <unordered_map>

namespace vexo {

class CDatabaseDLL;
class CDiagramEntity;
class CDrawReport;
class CProjectObj;
struct SYSTEMTIME;

/// Gives running elements the present values of their variables, formulas and reports. It serves one screen
/// for one run. A report asks the history in the background, and takes the answer at a later refresh.
class ElementRefresher
{
public:
    ElementRefresher(const CProjectObj& project, const CDatabaseDLL& database);

    /// True when the element must be painted again.
    bool Refresh(CDiagramEntity& element);

private:
    /// Nothing when the history cannot be read.
    using Columns = std::optional<std::vector<REPORTDATA>>;

    bool Fresh_VariableValue(CDiagramEntity& element);
    bool Fresh_VariableValue_Report(CDrawReport& report);
    bool IsDue(const CDrawReport& report, const SYSTEMTIME& now) const;
    /// A real-time report waits for the first values of its variables, at most for one sample period.
    bool IsSampleReady(const CDrawReport& report) const;
    Columns Sample(const CDrawReport& report) const;

    const CDatabaseDLL& m_database;
    const VariableReader m_read;
    const std::function<bool(const QString&)> m_hasArrived;
    const int64_t m_startMs;
    /// What each element with one variable was given last. Those elements ask to be painted for any value.
    std::unordered_map<const CDiagramEntity*, double> m_given;
    std::unordered_map<const CDrawReport*, std::future<Columns>> m_asked;
};

}  // namespace vexo
