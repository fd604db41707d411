// The windows and dialogs that the shared commands open.

#include "core/engine/win_app.h"
#include "core/platform/module_version.h"
#include "core/platform/prompts.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/block_params/all_params_dialog.h"
#include "workbench/history/history_dialog.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QCoreApplication>

namespace vexo {
namespace {

constexpr QSize kAlarmWindowSize(760, 200);
/// Leaves room for the window's frame and title.
constexpr QPoint kAlarmWindowGap(12, 32);

}  // namespace

void WorkbenchFrame::ShowAlarmEvent()
{
    if (!IsRuning()) {
        CPropertyAlarmEvent(*GetProject(), false, this, [this] { return Engine().MayWrite(); }).DoModal();
        return;
    }
    if (m_alarmWindow) {
        m_alarmWindow->showNormal();
        m_alarmWindow->raise();
        return;
    }

    // It opens by itself with the run, so it keeps to a corner and leaves the keyboard where it is.
    auto* window = new CPropertyAlarmEvent(*GetProject(), true, this);
    m_alarmWindow = window;
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->resize(kAlarmWindowSize.expandedTo(window->minimumSizeHint()));
    const QPoint corner = m_views->mapToGlobal(m_views->rect().bottomRight());
    window->move(corner - window->rect().bottomRight() - kAlarmWindowGap);
    window->Create();
}

void WorkbenchFrame::ShowHistory()
{
    CDatabaseDialog(Engine().Project(), HistorySource::Of(App().Database()), this).DoModal();
}

void WorkbenchFrame::ShowAllBlockParams()
{
    CPropertyExtBlockParamAll(Engine(), this).DoModal();
}

QString WorkbenchFrame::GetVersionText() const
{
    CModuleVersion version;
    version.GetFileVersionInfo();
    return version.GetValue("FileVersion");
}

void WorkbenchFrame::ShowAbout()
{
    const QString program = QCoreApplication::applicationName();
    ShowInformation(tr("%1 Version %2").arg(program, GetVersionText()), tr("About %1").arg(program));
}

}  // namespace vexo
