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
    /// Without `mayEdit` everything is allowed. It tells the user why when it refuses.
    CPropertyAlarmEvent_Alarm(CProjectObj& project, std::function<bool()> mayEdit);

    /// Replaces the project's definitions after an edit, unless its sheet has been told that a run is active.
    void OnOKSub(bool apply) override;

private:
    QString CellText(int row, int column) const override;
    bool MayEdit() const { return !m_mayEdit || m_mayEdit(); }
    void Add();
    void Edit();
    void Delete();

    CProjectObj& m_project;
    const std::function<bool()> m_mayEdit;
    AlarmEventList m_definitions;
    bool m_isEdited = false;
};

}  // namespace vexo
