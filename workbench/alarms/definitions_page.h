#pragma once

#include "core/model/alarm_event.h"
#include "workbench/alarms/grid_page.h"

namespace vexo {

class CProjectObj;

/// The "Alarm" page while the project is stopped: it edits copies of the alarm definitions.
class CPropertyAlarmEvent_Alarm : public AlarmSheetPage
{
    Q_OBJECT

public:
    explicit CPropertyAlarmEvent_Alarm(CProjectObj& project);

    /// Replaces the project's definitions, unless its sheet has been told that a run is active.
    void OnOKSub(bool apply) override;

private:
    QString CellText(int row, int column) const override;
    void Add();
    void Edit();
    void Delete();

    CProjectObj& m_project;
    AlarmEventList m_definitions;
};

}  // namespace vexo
