#include "runtime/full_screen.h"

#include "core/platform/application.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QDockWidget>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

namespace vexo::station {
namespace {

constexpr QSize kWayBackIconSize(16, 16);

}  // namespace

FullScreenMode::FullScreenMode(WorkbenchFrame& frame)
    : m_frame(frame)
    , m_wayBack(new QToolBar(tr("FullScreen"), &frame))
    , m_escape(new QShortcut(Qt::Key_Escape, &frame, this, &FullScreenMode::LeaveFullScreen))
{
    QAction* leave = m_wayBack->addAction(Icon("leave-full-screen"), tr("Leave full screen (Esc)"), this,
                                          &FullScreenMode::LeaveFullScreen);
    leave->setObjectName("leave full screen");
    m_wayBack->setObjectName("full screen bar");
    m_wayBack->setMovable(false);
    m_wayBack->setAutoFillBackground(true);
    m_wayBack->setIconSize(kWayBackIconSize);
    m_wayBack->layout()->setContentsMargins({});
    m_wayBack->adjustSize();
    m_escape->setContext(Qt::ApplicationShortcut);  // the alarm window may have the keyboard
    SetOn(false);
}

void FullScreenMode::Toggle()
{
    if (m_isOn)
        LeaveFullScreen();
    else
        EnterFullScreen();
}

void FullScreenMode::EnterFullScreen()
{
    if (m_isOn)
        return;
    m_hiddenBars = {m_frame.menuBar(), m_frame.statusBar()};
    for (QToolBar* bar : m_frame.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        m_hiddenBars << bar;
    m_hiddenBars.removeIf([](const QWidget* bar) { return bar->isHidden(); });
    for (QWidget* bar : m_hiddenBars)
        bar->hide();
    // A docked window, such as that of the alarms, floats where it was over the screen.
    for (QDockWidget* dock : m_frame.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isVisible() && !dock->isFloating()) {
            m_floatedDocks << dock;
            dock->setFloating(true);
        }
    }

    m_normalState = m_frame.windowState();
    m_frame.setWindowState(m_normalState | Qt::WindowFullScreen);
    SetOn(true);
}

void FullScreenMode::LeaveFullScreen()
{
    if (!m_isOn)
        return;
    SetOn(false);
    m_frame.setWindowState(m_normalState);
    for (QWidget* bar : std::exchange(m_hiddenBars, {}))
        bar->show();
    for (QDockWidget* dock : std::exchange(m_floatedDocks, {})) {
        if (dock)
            dock->setFloating(false);
    }
}

void FullScreenMode::SetOn(bool on)
{
    m_isOn = on;
    m_escape->setEnabled(on);
    m_frame.Views().SetTabsVisible(!on);
    m_wayBack->setVisible(on);
    m_wayBack->raise();
}

}  // namespace vexo::station
