#include "workbench/alarms/event_page.h"

#include "core/model/project.h"

namespace vexo {

CPropertyAlarmEvent_Event::CPropertyAlarmEvent_Event(CProjectObj& project)
    : AlarmSheetPage("events", {{tr("Time"), 160}, {tr("Caption"), 450}})
    , m_project(project)
{}

void CPropertyAlarmEvent_Event::Refresh()
{
    const SYSTEMTIME now = GetLocalTime();
    for (const QString& text : m_project.GetRunningAlarmEventObj())
        m_rows.push_back({now, text});
    ShowNewRows(m_rows.size());
}

QString CPropertyAlarmEvent_Event::CellText(int row, int column) const
{
    return column == 0 ? m_rows[row].time.ToString() : m_rows[row].text;
}

}  // namespace vexo
