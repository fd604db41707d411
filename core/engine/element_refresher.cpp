#include "core/engine/element_refresher.h"

#include "core/elements/reports/report.h"
#include "core/engine/background_work.h"
#include "core/engine/database_dll.h"
#include "core/model/project.h"
#include "core/platform/clock.h"

namespace vexo {
namespace {

/// A real-time report shows the last 24 minutes, whatever the history's own period.
constexpr uint32_t kSamplePeriodMs = 60'000;
constexpr uint32_t kDayReportPeriodMs = 30 * 60'000;
constexpr uint32_t kMonthReportPeriodMs = 60 * 60'000;

/// When a report whose query has failed counts as refreshed: in an hour, or in the first hour of the next
/// day.
SYSTEMTIME RetryTime(const CDrawReport& report, const SYSTEMTIME& now)
{
    const std::chrono::hours pause(report.GetReportType() == kDayReport ? 1 : 24 - now.hour);
    return FromWallSeconds(ToWallSeconds(now) + pause);
}

std::vector<REPORTDATA> EmptyColumns(const CDrawReport& report)
{
    std::vector<REPORTDATA> columns;
    for (int i = 0; i < report.GetVariableCount(); ++i)
        columns.push_back({.index = i, .name = report.GetVariable(i)});
    return columns;
}

std::optional<std::vector<REPORTDATA>>
ReadColumns(const CDatabaseDLL& database, std::vector<REPORTDATA> columns, bool byHour, const SYSTEMTIME& now)
{
    for (REPORTDATA& column : columns) {
        if (column.name.isEmpty())
            continue;
        const HistoryResult history = byHour ? database.GetDayData(column.name, now.year, now.month, now.day)
                                             : database.GetMonthData(column.name, now.year, now.month);
        if (!history.complete)
            return std::nullopt;
        for (const CDataUnit& row : history.rows)
            column.Put(byHour ? row.time.hour : row.time.day - 1, row.value);
        column.count = static_cast<int>(history.rows.size());
    }
    return columns;
}

/// True when the report has changed.
bool Fill(CDrawReport& report, const std::optional<std::vector<REPORTDATA>>& columns, const SYSTEMTIME& now)
{
    report.SetFlashTime(columns ? now : RetryTime(report, now));
    if (!columns)
        return false;
    const bool changed = report.UpdateReportData(*columns);
    report.DoSomethingAfterUpdateValue();
    return changed;
}

}  // namespace

ElementRefresher::ElementRefresher(const CProjectObj& project, const CDatabaseDLL& database)
    : m_database(database)
    , m_read([&project](const QString& name) { return project.GetVariableValue(name); })
    , m_hasArrived([&project](const QString& name) { return project.GetArrivedValue(name).has_value(); })
    , m_startMs(GetMonotonicMs())
{}

bool ElementRefresher::Refresh(CDiagramEntity& element)
{
    if (element.IsSpecialProcessing())
        return false;
    bool changed = false;
    if (element.IsCanUpdate() && element.IsUseVariableValue()) {
        auto* report = dynamic_cast<CDrawReport*>(&element);
        changed = report ? Fresh_VariableValue_Report(*report) : Fresh_VariableValue(element);
    }
    changed |= element.RefreshLogic(m_read);
    changed |= element.RefreshDynamics(m_read);
    return changed;
}

bool ElementRefresher::Fresh_VariableValue(CDiagramEntity& element)
{
    bool changed = false;
    if (const int count = element.GetVariableCount(); count > 1) {
        std::vector<double> values(count);
        for (int i = 0; i < count; ++i) {
            if (const QString name = element.GetVariable(i); !name.isEmpty())
                values[i] = m_read(name);
        }
        changed = element.UpdateVariableValues(values);
    } else if (const QString name = element.GetVariable(); count == 1 && !name.isEmpty()) {
        const double value = m_read(name);
        const double shown = element.GetValue();
        const auto [given, isFirst] = m_given.try_emplace(&element, value);
        const bool isNew = std::exchange(given->second, value) != value || isFirst;
        changed = element.UpdateVariableValue(name, value) && (isNew || element.GetValue() != shown);
    }
    element.DoSomethingAfterUpdateValue();
    return changed;
}

bool ElementRefresher::IsDue(const CDrawReport& report, const SYSTEMTIME& now) const
{
    const SYSTEMTIME last = report.GetFlashTime();
    const auto hasPassed = [&](uint32_t periodMs) {
        return last <= now && GetSystemTimeSpan(now, last) >= periodMs;
    };
    switch (report.GetReportType()) {
    case kDayReport:
        return hasPassed(kDayReportPeriodMs);
    case kMonthReport:
        return hasPassed(kMonthReportPeriodMs);
    case kRealtimeReport:
        return hasPassed(kSamplePeriodMs);
    default:
        return false;
    }
}

bool ElementRefresher::Fresh_VariableValue_Report(CDrawReport& report)
{
    const SYSTEMTIME now = GetLocalTime();
    if (const auto asked = m_asked.find(&report); asked != m_asked.end())
        return IsReady(asked->second) && Fill(report, m_asked.extract(asked).mapped().get(), now);
    if (!IsDue(report, now))
        return false;
    if (report.GetReportType() == kRealtimeReport)
        return IsSampleReady(report) && Fill(report, Sample(report), now);

    const bool byHour = report.GetReportType() == kDayReport;
    m_asked[&report] = RunInBackground([&database = m_database, columns = EmptyColumns(report), byHour, now] {
        return ReadColumns(database, columns, byHour, now);
    });
    return false;
}

bool ElementRefresher::IsSampleReady(const CDrawReport& report) const
{
    if (GetMonotonicMs() - m_startMs >= kSamplePeriodMs)
        return true;
    for (int i = 0; i < report.GetVariableCount(); ++i) {
        if (const QString name = report.GetVariable(i); !name.isEmpty() && !m_hasArrived(name))
            return false;
    }
    return true;
}

ElementRefresher::Columns ElementRefresher::Sample(const CDrawReport& report) const
{
    std::vector<REPORTDATA> columns = EmptyColumns(report);
    for (REPORTDATA& column : columns) {
        if (!column.name.isEmpty())
            column.Put(column.count++, m_read(column.name));
    }
    return columns;
}

}  // namespace vexo
