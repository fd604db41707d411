#pragma once

#include "workbench/shell/workbench_frame.h"

namespace vexo {
class CExtStatusControlBar;
}

namespace vexo::designer {

class CLibraryBar;
class CVexoDraftorApp;
class CvexoDraftorView_Win;
class CWorkspaceBar;
class CWorkspaceBarDebug;
class CWorkspaceBarGraph;
class WelcomePage;

/// The designer's main window: the bars around the views, and the life of the project.
/// Its commands are listed in commands.cpp, and arranged in menus.cpp.
class CMainFrame : public WorkbenchFrame
{
    Q_OBJECT

public:
    /// `projectFile` is opened as soon as the window is there.
    explicit CMainFrame(CVexoDraftorApp& app, QString projectFile = {});
    ~CMainFrame() override;

    /// The command of that name, which must exist.
    QAction& Action(const QString& name) const;
    /// Null unless the active view is a screen.
    CvexoDraftorView_Win* GetActiveEditor() const;
    CWorkspaceBar& Workspace() const { return *m_workspace; }
    CWorkspaceBarDebug& InfoBar() const { return *m_infoBar; }
    CLibraryBar& LibraryBar() const { return *m_libraryBar; }

    // The project (main_frame_project.cpp). Whatever would drop work stops when the user cancels or a save
    // fails.

    void NewProject();
    void OpenProject();
    void OpenProjectFile(const QString& path);
    /// True when no project is open afterwards.
    bool CloseProject();
    bool SaveProject();
    bool SaveProjectAs();
    /// As the desktop session ends: asks whether to save when `mayAsk`, else keeps modified work in a file.
    /// False when the session should not end.
    bool CommitSession(bool mayAsk);
    void CompileProject();
    void EditProjectProperties();
    void ManageUsers();
    void EditVariables();

    /// Puts the composite that is selected on the screen into the library.
    void AddLibraryElement();

protected:
    void Init() override;
    bool CanClose() override;
    bool KeepWorkUnasked() override { return CommitSession(false); }
    void UpdateCommands() override;
    ScreenView* CreateScreenView() override;
    bool IsForEngineers() const override { return true; }
    /// The designer only stops the run.
    void OnExitAction() override { Engine().StopRunning(); }

private:
    enum class Saving { Asked, AskedIfUnnamed };

    void CreateCommands();
    void CreateBars();
    void ShareTheBottomWithTheAlarmWindow();
    void CreateStatusBar();
    void UpdateStatus();
    void PopUp(const QStringList& commands, QPoint position);

    bool ReleaseProject(Saving saving);
    bool SaveBeforeClosing(Saving saving);
    /// Saves without asking: to the project's file, or to a new one in "Project/".
    bool StoreWithoutAsking();
    void ShowOpenedProject();
    void RememberProjectFile();

    /// The session's question was answered and the project not changed since, so closing need not ask.
    bool m_isSessionSettled = false;
    QString m_startProject;
    CWorkspaceBar* m_workspace;
    CWorkspaceBarDebug* m_infoBar;
    CWorkspaceBarGraph* m_palette;
    CLibraryBar* m_libraryBar;
    CExtStatusControlBar* m_status;
    WelcomePage* m_welcome = nullptr;
    QHash<QString, QAction*> m_actions;
};

}  // namespace vexo::designer
