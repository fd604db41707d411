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
#include <QTimer>

#include <functional>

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

/// Places the alarm window again whenever the views change their size, as when the designer docks the log of
/// the run below them, until somebody moves or resizes the window.
class FollowViews : public QObject
{
public:
    FollowViews(QWidget& views, QWidget& window, std::function<void()> place)
        : QObject(&window)
        , m_views(views)
        , m_window(window)
        , m_place(std::move(place))
        , m_placed(window.geometry())
    {
        views.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_views || event->type() != QEvent::Resize || !m_window.isVisible())
            return false;
        if (m_window.geometry() != m_placed) {
            deleteLater();
            return false;
        }
        m_place();
        m_placed = m_window.geometry();
        return false;
    }

private:
    QWidget& m_views;
    QWidget& m_window;
    std::function<void()> m_place;
    QRect m_placed;
};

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
        new FollowViews(*m_views, *window, [this, window] { PlaceBesideTheScreen(*window); });
    });
}

void WorkbenchFrame::PlaceBesideTheScreen(QWidget& window) const
{
    const QSize minimum = window.minimumSizeHint();
    // Docked windows, such as the designer's log of the run, are read while it runs: it covers the screen
    // rather than them.
    const QRect views(m_views->mapToGlobal(QPoint()), m_views->size());
    window.setGeometry(PlaceAlarmWindow({views}, ShownScreen(GetActiveScreen()),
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
