#pragma once

#include "workbench/alarms/grid_page.h"

namespace vexo {

class CProjectObj;

/// The "Comm state" page: how the link to each device is. It is empty while the project is stopped.
class CPropertyAlarmEvent_Comm : public AlarmSheetPage
{
    Q_OBJECT

public:
    explicit CPropertyAlarmEvent_Comm(const CProjectObj& project);

    void Refresh() override;

private:
    struct Row {
        QString device;
        QString status;

        bool operator==(const Row&) const = default;
    };

    QString CellText(int row, int column) const override;

    const CProjectObj& m_project;
    std::vector<Row> m_rows;
};

}  // namespace vexo
