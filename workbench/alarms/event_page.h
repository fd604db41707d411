#pragma once

#include "core/platform/clock.h"
#include "workbench/alarms/grid_page.h"

#include <QSet>

#include <deque>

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

    /// The same text shared by all rows that show it.
    QString Shared(const QString& text);

    CProjectObj& m_project;
    /// Grows and shrinks by blocks, not by doubling.
    std::deque<Row> m_rows;
    QSet<QString> m_texts;
};

}  // namespace vexo
