#pragma once

#include "core/diagram/property_sheet.h"

#include <functional>

namespace vexo {

class CProjectObj;

/// The window of alarms, events and link states. While the project is stopped it is run with `DoModal` and
/// edits the alarm definitions. For a run it is made once, shown with `Create` and deleted at the stop: it
/// then follows the project every second, changes nothing, and only hides when it is closed.
class CPropertyAlarmEvent : public CDiagramPropertyDlg
{
    Q_OBJECT

public:
    /// The project must outlive the sheet. `mayEdit` is asked before each change of a definition.
    CPropertyAlarmEvent(CProjectObj& project, bool running, QWidget* parent = nullptr,
                        std::function<bool()> mayEdit = {});

    /// Brings every page up to date at once.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace vexo
