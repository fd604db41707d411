// The windows and dialogs that the shared commands open.

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/engine/win_app.h"
#include "core/platform/module_version.h"
#include "core/platform/prompts.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/block_params/all_params_dialog.h"
#include "workbench/history/history_dialog.h"
#include "workbench/shell/alarm_window_place.h"
#include "workbench/shell/screen_view.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QCoreApplication>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>

namespace vexo {
namespace {

constexpr QSize kAlarmWindowSize(760, 200);

/// What of the active screen shows, in global coordinates; empty for a trend page or none.
QRect ShownScreen(const ScreenView* view)
{
    if (!view)
        return {};
    const CFlowchartEditor& canvas = view->GetCanvas();
    const QWidget& viewport = *canvas.viewport();
    const QRect paper = canvas.VirtualToScreen(Rect::FromSize({}, canvas.GetVirtualSize())).ToQRect();
    return QRect(viewport.mapToGlobal(paper.topLeft()), paper.size()) &
           QRect(viewport.mapToGlobal(QPoint()), viewport.size());
}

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

    // It opens by itself with the run, so it keeps out of the screen's way and leaves the keyboard where it
    // is.
    auto* window = new CPropertyAlarmEvent(*GetProject(), true, this);
    m_alarmWindow = window;
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    PlaceBesideTheScreen(*window);
    window->Create();
    // The designer makes room for the log of the run after this, and the window moves once that has its
    // place.
    QTimer::singleShot(0, window, [this, window] {
        layout()->activate();
        PlaceBesideTheScreen(*window);
    });
}

void WorkbenchFrame::PlaceBesideTheScreen(QWidget& window) const
{
    const QSize minimum = window.minimumSizeHint();
    const QRect views(m_views->mapToGlobal(QPoint()), m_views->size());
    // Below the views there may be docked windows, which it rather covers than the screen.
    const int above = statusBar()->isVisible() ? statusBar()->height() : 0;
    const QRect docks(views.topLeft(),
                      QPoint(views.right(), mapToGlobal(QPoint(0, height() - above)).y() - 1));
    window.setGeometry(PlaceAlarmWindow({views, docks}, ShownScreen(GetActiveScreen()),
                                        kAlarmWindowSize.expandedTo(minimum), minimum));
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
