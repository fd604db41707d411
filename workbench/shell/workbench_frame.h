#pragma once

#include "core/engine/frame_window.h"
#include "workbench/script/script_host.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

namespace vexo {

class ScreenView;
class ViewArea;

/// What the main windows of the designer and the station share: the open views, the run with its scripts and
/// its alarm window, logging in and out, and the commands for these. A program adds its menus and bars, and
/// calls `UpdateCommands` at the end of its constructor.
class WorkbenchFrame : public CVexoMDIFrameWnd
{
    Q_OBJECT

public:
    /// For the program to place in its menus and bars. They work and enable themselves.
    struct SharedCommands {
        QAction* toggleRun = nullptr;
        QAction* alarmEvent = nullptr;
        QAction* history = nullptr;
        QAction* blockParams = nullptr;
        QAction* removeAllAlarms = nullptr;
        QAction* removeSoundAlarm = nullptr;
        QAction* about = nullptr;
        QAction* exit = nullptr;
    };

    WorkbenchFrame(CVexoWinApp& app, RunEngine::Options options);
    ~WorkbenchFrame() override;

    const SharedCommands& Commands() const { return m_commands; }
    ViewArea& Views() const { return *m_views; }

    // The views (workbench_frame_views.cpp). All of them close with the project. Null is ignored.

    /// Opens the screen or trend page, or brings its view to the front.
    void ShowViewer(CViewerObj* viewer);
    /// The one view of a controller's modules turns to this device.
    void ShowDevice(const CVexoDeviceV2Obj* device);
    /// After the settings or the kind of a viewer, or the settings of a device, have changed.
    void RefreshViewsOfViewer(CViewerObj* viewer);
    void RefreshDeviceView();
    /// Before a viewer or a device is deleted.
    void CloseViewsOfViewer(const CViewerObj* viewer);
    void CloseDeviceView();
    CViewerObj* SetViewName(int id, const QString& oldName, const QString& newName, QSize size) override;

    /// Each is null when the active view is of another kind.
    ScreenView* GetActiveScreen() const;
    CViewerObj* GetActiveViewer() const;
    const CVexoDeviceV2Obj* GetActiveDevice() const;

    /// "User: Ann,Privilege: Operator", or "Logout......".
    QString GetUserText() const;

protected:
    /// A command that also works while its menu is hidden. `icon` may be empty.
    QAction* AddCommand(const QString& name, const QString& text, const QString& icon, const QString& tip,
                        std::function<void()> run, const QKeySequence& key = {});

    /// Logs in to a `CVexoProjectObj` that was just loaded, and makes it the open project. False when the
    /// user cancels.
    bool LogInAndAdopt(std::unique_ptr<CProjectObj> project);
    /// True when there is no project, or its user has logged out.
    bool LogOut();

    /// Runs whenever the project, the run state or the active view changes. Call the base too. Run it before
    /// a context menu opens: alarms begin and end at any time.
    virtual void UpdateCommands();
    virtual ScreenView* CreateScreenView();
    /// Whether the panels of a trend page can be set up, and the front keys of a controller pressed.
    virtual bool IsForEngineers() const { return false; }
    /// For the About box. The base answers all four numbers.
    virtual QString GetVersionText() const;
    /// The operator has clicked an element that ends the program.
    virtual void OnExitAction() = 0;

private:
    void CreateSharedCommands();
    void FollowRunState(bool running);

    // workbench_frame_windows.cpp
    void ShowAlarmEvent();
    /// Gives the alarm window of a run a place where it hides none of the active screen, if there is one.
    void ShowHistory();
    void ShowAllBlockParams();
    void ShowAbout();

    void OpenScreen(CViewerObj& viewer);
    void OpenTrendPage(CViewerObj& viewer);
    void ReleaseView(QWidget* view);
    QWidget* FindView(const CViewerObj* viewer) const;

    ViewArea* m_views;
    SharedCommands m_commands;
    // Made once, as each new icon puts its pictures into Qt's pixmap cache again.
    const QIcon m_runIcon;
    const QIcon m_stopIcon;
    ScriptHost m_scripts;
    QPointer<QWidget> m_alarmWindow;
};

}  // namespace vexo
