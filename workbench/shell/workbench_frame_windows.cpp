// The windows and dialogs that the shared commands open.

#include "core/engine/win_app.h"
#include "core/platform/module_version.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/block_params/all_params_dialog.h"
#include "workbench/history/history_dialog.h"
#include "workbench/shell/about_dialog.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QCoreApplication>
#include <QDockWidget>

namespace vexo {
namespace {

/// The least height of its rows, and what comes above them.
constexpr int kAlarmRowsShown = 5;
constexpr int kAlarmRowHeight = 18;
constexpr int kAlarmWindowChrome = 90;

}  // namespace

void WorkbenchFrame::ShowAlarmEvent()
{
    if (!IsRuning()) {
        CPropertyAlarmEvent(*GetProject(), false, this, [this] { return Engine().MayWrite(); }).DoModal();
        return;
    }
    if (m_alarmWindow) {
        m_alarmWindow->show();
        m_alarmWindow->raise();
        return;
    }

    // Docked below the views, it covers neither a screen nor a trend page, which shrink or scroll to make
    // room, nor the designer's log of the run, beside which it goes.
    auto* window = new CPropertyAlarmEvent(*GetProject(), true);
    auto* dock = new QDockWidget(window->windowTitle(), this);
    dock->setObjectName("alarm window");
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setWidget(window);
    m_alarmWindow = dock;
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->show();
    window->Create();
    resizeDocks({dock}, {kAlarmWindowChrome + kAlarmRowsShown * kAlarmRowHeight}, Qt::Vertical);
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
    CAboutDlg(QCoreApplication::applicationName(), GetVersionText(), this).DoModal();
}

}  // namespace vexo
