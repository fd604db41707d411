#pragma once

#include "core/platform/clock.h"
#include "workbench/alarms/grid_page.h"

namespace vexo {

class CProjectObj;

/// The "Event" page. It empties the project's queue of event texts, and stamps each as it takes it.
class CPropertyAlarmEvent_Event : public AlarmSheetPage
{
    Q_OBJECT

public:
    explicit CPropertyAlarmEvent_Event(CProjectObj& project);

    void Refresh() override;

private:
    struct Row {
        SYSTEMTIME time;
        QString text;
    };

    QString CellText(int row, int column) const override;

    CProjectObj& m_project;
    std::vector<Row> m_rows;
};

}  // namespace vexo
