#include "runtime/main_frame.h"

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/engine/win_app.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/widgets/window_placement.h"
#include "package/converter/prismaturnelle_dll.h"
#include "runtime/backdrop.h"
#include "runtime/device_list.h"
#include "workbench/device_settings/device_params_dialog.h"
#include "workbench/selection/window_dialog.h"
#include "workbench/shell/screen_view.h"
#include "workbench/shell/vexo_project.h"
#include "workbench/shell/view_area.h"
#include "workbench/users/login_dialog.h"
#include "workbench/users/privileges.h"

#include <QFileInfo>

namespace vexo::station {
namespace {

constexpr RunEngine::Options kEngineOptions{.scanPeriodMs = 100, .takesUploads = false};
constexpr QSize kNormalSize(1200, 800);

/// A screen that cannot be edited, and whose background fills a window larger than itself.
class OperatorScreenView : public ScreenView
{
public:
    explicit OperatorScreenView(RunEngine& engine)
        : ScreenView(engine)
    {
        GetCanvas().SetCanEdit(false);
    }

private:
    void InitialUpdate() override { GetCanvas().SetNonClientColor(GetCanvas().GetBackgroundColor()); }
};

/// The path of the project file that was made from the published one, or nothing and what the library said.
QString ConvertProjectFromBin(const QString& publishedPath, QString* reason)
{
    return publishedPath.isEmpty() ? QString() : CPrismaturnelleDll().ConvertFromBin(publishedPath, reason);
}

QString WhyNotConverted(const QString& publishedPath, const QString& reason)
{
    if (publishedPath.isEmpty())
        return CMainFrame::tr(
            "This station has no project. Name its published file, which lies in the folder "
            "\"Project\", under \"Project\" in the section [Default] of vexoRunstage.ini.");
    if (!QFileInfo::exists(publishedPath))
        return CMainFrame::tr("The station's project %1 is missing.").arg(publishedPath);
    if (!reason.isEmpty())
        return CMainFrame::tr("The station's project %1 cannot be read: %2.").arg(publishedPath, reason);
    return CMainFrame::tr(
               "The station's project %1 cannot be read: it is damaged or no published project, or the "
               "library Prismaturnelle is missing.")
        .arg(publishedPath);
}

}  // namespace

CMainFrame::CMainFrame(CVexoWinApp& app, QString projectFile)
    : WorkbenchFrame(app, kEngineOptions)
    , m_projectFile(std::move(projectFile))
    , m_fullScreen(*this)
{
    setObjectName("station");
    PlaceFirstWindow(*this, kNormalSize);
    Views().SetBackdrop(new CNewClientWnd);
    Engine().SetWritePermission([this] { return MayOperatorWrite(); });

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateOperatorMenu();
    UpdateCommands();
}

void CMainFrame::Init()
{
    WorkbenchFrame::Init();
    if (!OpenDefaultProject())
        close();
}

bool CMainFrame::OpenDefaultProject()
{
    const QString published = CVexoWinApp::GetDefaultProjectForRunstage();
    QString reason;
    const QString converted = ConvertProjectFromBin(published, &reason);
    if (!converted.isEmpty())
        return OpenProject(converted);
    if (!m_projectFile.isEmpty())
        return OpenProject(m_projectFile);
    ShowError(WhyNotConverted(published, reason));
    m_hasUnreadableProject = true;
    return false;
}

bool CMainFrame::OpenProject(const QString& path, bool isLoggedOut)
{
    if (!CloseProject(isLoggedOut))
        return false;
    if (!QFileInfo::exists(path)) {
        ShowError(tr("The project %1 is missing.").arg(path));
        m_hasUnreadableProject = true;
        return false;
    }
    auto project = std::make_unique<CVexoProjectObj>(*this);
    m_hasUnreadableProject = !project->Load(path);
    if (m_hasUnreadableProject)
        return false;
    DeviceList_Read(project->GetDeviceObjs());
    if (!LogInAndAdopt(std::move(project)))
        return false;
    ShowFirstScreen();
    return true;
}

bool CMainFrame::CloseProject(bool isLoggedOut)
{
    if (!isLoggedOut && !LogOut())
        return false;
    Engine().StopRunning();
    // Storing without need would put this station's device settings into an engineer's file.
    if (CProjectObj* project = GetProject(); project && project->IsModified())
        project->OnProjectClose();
    Engine().SetProject(nullptr);
    return true;
}

bool CMainFrame::KeepWorkUnasked()
{
    Engine().StopRunning();
    const CProjectObj* project = GetProject();
    return !project || !project->IsModified() || !project->IsStore() || GetProject()->Store();
}

void CMainFrame::ShowFirstScreen()
{
    const CProjectObj& project = Engine().Project();
    const QString name = project.GetDefaultViewerName();
    ShowViewer(project.GetViewObjByName(name.isEmpty() ? project.GetViewerNameArray().value(0) : name));
}

ScreenView* CMainFrame::CreateScreenView()
{
    return new OperatorScreenView(Engine());
}

QString CMainFrame::GetVersionText() const
{
    return WorkbenchFrame::GetVersionText().section('.', 0, 1);
}

bool CMainFrame::MayOperatorWrite()
{
    if (HasRightsOf(Engine().Project().GetLoginLevel(), UserLevel::Operator))
        return true;

    // One gesture may ask several times, as a button does when pressed and when released. It is told once.
    if (!std::exchange(m_isRefusing, true)) {
        QTimer::singleShot(0, this, [this] {
            ShowWarning(
                tr("A Watcher cannot send commands, or change parameters or alarms. Nothing was changed."));
            m_isRefusing = false;
        });
    }
    return false;
}

void CMainFrame::LoadProject()
{
    if (GetProject() && !LogOutToLoad())
        return;
    const QString path = CProjectObj::ChooseProjectFile(GetProgramFolder());
    if (!path.isEmpty())
        OpenProject(path, true);
}

bool CMainFrame::LogOutToLoad()
{
    // Else a Watcher could log out, load a project of its choice and log in there as its Admin. It is asked
    // again, as whoever is logged in may have left the station.
    CUserLoginDialog dialog(CUserLoginDialog::Mode::Logout, this);
    dialog.SetUsers(GetProject()->GetUserObjs());
    dialog.SetUserName(GetProject()->GetLoginUser());
    dialog.RequireRights(UserLevel::Operator,
                         tr("Loading another project needs an Operator or the Admin of this project."));
    return dialog.DoModal();
}

void CMainFrame::SelectWindow()
{
    const CProjectObj& project = Engine().Project();
    CSelectViewDevDialog dialog(project, CSelectViewDevDialog::Mode::Windows, this);
    if (const CViewerObj* shown = GetActiveViewer())
        dialog.SetName(shown->GetName());
    if (dialog.DoModal())
        ShowViewer(project.GetViewObjByName(dialog.GetName()));
}

void CMainFrame::SelectDevice()
{
    const CProjectObj& project = Engine().Project();
    CSelectViewDevDialog dialog(project, CSelectViewDevDialog::Mode::Devices, this);
    if (const CVexoDeviceV2Obj* shown = GetActiveDevice())
        dialog.SetName(shown->GetDeviceName());
    if (dialog.DoModal())
        ShowDevice(project.GetDeviceObjByDeviceName(dialog.GetName()));
}

void CMainFrame::ModifyDeviceParams()
{
    if (!Engine().MayWrite())
        return;
    const CProjectObj& project = Engine().Project();
    CDeviceParamsDialog dialog(project, App().GetProtocolNames(), this);
    if (!dialog.DoModal())
        return;
    if (!DeviceList_WriteAll(dialog.GetDevices())) {
        ShowError(
            tr("The device list %1 cannot be written. No device was changed.").arg(GetDeviceListPath()));
        return;
    }
    DeviceList_Read(project.GetDeviceObjs());
    RefreshDeviceView();
}

}  // namespace vexo::station
