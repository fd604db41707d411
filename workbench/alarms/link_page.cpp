#include "workbench/alarms/link_page.h"

#include "core/model/project.h"

namespace vexo {

CPropertyAlarmEvent_Comm::CPropertyAlarmEvent_Comm(const CProjectObj& project)
    : AlarmSheetPage("links", {{tr("Device"), 280}, {tr("Status"), 300}})
    , m_project(project)
{}

void CPropertyAlarmEvent_Comm::Refresh()
{
    if (!IsRunning())
        return;
    std::vector<Row> rows;
    for (const auto& device : m_project.GetDeviceObjs())
        rows.push_back({device->GetDeviceName(), device->GetCommStatus()});
    if (rows == m_rows)
        return;

    m_rows = std::move(rows);
    if (std::ssize(m_rows) != Grid().GetRowCount())
        Grid().ResetRows(static_cast<int>(m_rows.size()));
    Grid().viewport()->update();
}

QString CPropertyAlarmEvent_Comm::CellText(int row, int column) const
{
    return column == 0 ? m_rows[row].device : m_rows[row].status;
}

}  // namespace vexo
