#pragma once

#include "runtime/full_screen.h"
#include "workbench/shell/workbench_frame.h"

class QLabel;

namespace vexo::station {

/// The station's main window. It opens the published project for whoever logs in, and lets that operator
/// run it, but never edit its screens.
class CMainFrame : public WorkbenchFrame
{
    Q_OBJECT

public:
    /// `projectFile` is opened only when the station has no default project that it can read.
    explicit CMainFrame(CVexoWinApp& app, QString projectFile = {});

    /// Closes the open project, if its user logs out, and opens this one for whoever logs in. With
    /// `isLoggedOut` the logout has been asked for already.
    bool OpenProject(const QString& path, bool isLoggedOut = false);
    /// False when the logout is cancelled.
    bool CloseProject(bool isLoggedOut = false);
    /// Whether the project opened last, or the one that the station names, could not be read. The user
    /// has been told.
    bool HasUnreadableProject() const { return m_hasUnreadableProject; }

protected:
    /// Opens the station's project, or ends the program.
    void Init() override;
    bool CanClose() override { return CloseProject(); }
    /// Stops the run, and stores a changed project as closing it does, where that needs no question.
    bool KeepWorkUnasked() override;
    void UpdateCommands() override;
    ScreenView* CreateScreenView() override;
    QString GetVersionText() const override;
    void OnExitAction() override { ExitSystem(); }

private:
    bool OpenDefaultProject();
    void ShowFirstScreen();
    bool MayOperatorWrite();
    /// Asks for a user of the open project who may load another one, which logs the present one out.
    bool LogOutToLoad();

    void LoadProject();
    void SelectWindow();
    void SelectDevice();
    void ModifyDeviceParams();

    // main_frame_bars.cpp
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateOperatorMenu();

    const QString m_projectFile;
    FullScreenMode m_fullScreen;
    bool m_isRefusing = false;
    bool m_hasUnreadableProject = false;

    QAction* m_load = nullptr;
    QAction* m_start = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_toggleFullScreen = nullptr;
    QAction* m_selectWindow = nullptr;
    QAction* m_selectDevice = nullptr;
    QAction* m_deviceParams = nullptr;
    QLabel* m_userPane = nullptr;
};

}  // namespace vexo::station
