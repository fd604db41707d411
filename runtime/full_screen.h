#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QDockWidget;
class QShortcut;
class QToolBar;

namespace vexo {
class WorkbenchFrame;
}

namespace vexo::station {

/// Lets the active view cover the whole display, with only a small bar on it that offers the way back.
/// Escape leaves the mode too.
class FullScreenMode : public QObject
{
    Q_OBJECT

public:
    explicit FullScreenMode(WorkbenchFrame& frame);

    bool IsOn() const { return m_isOn; }
    void Toggle();
    void EnterFullScreen();
    /// Puts the window and its bars back as they were.
    void LeaveFullScreen();

private:
    void SetOn(bool on);

    WorkbenchFrame& m_frame;
    QToolBar* m_wayBack;
    QShortcut* m_escape;
    QList<QWidget*> m_hiddenBars;
    QList<QPointer<QDockWidget>> m_floatedDocks;
    Qt::WindowStates m_normalState;
    bool m_isOn = false;
};

}  // namespace vexo::station
