// The commands that create, open, save, publish and close the project.

#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "designer/editors/variables/variable_dialog.h"
#include "designer/shell/bars/workspace_bar.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/main_frame.h"
#include "designer/shell/waiting.h"
#include "workbench/settings/project_dialog.h"
#include "workbench/shell/vexo_project.h"

#include <QFileInfo>

namespace vexo::designer {
namespace {

/// A project whose variables can be edited.
class DesignerProject : public CVexoProjectObj
{
public:
    using CVexoProjectObj::CVexoProjectObj;

    void OnVariableDefine(QWidget* parent) override { DefineVariables(*this, parent); }
};

}  // namespace

void CMainFrame::NewProject()
{
    if (!CloseProject())
        return;
    auto project = std::make_unique<DesignerProject>(*this);
    project->OnProjectNew();
    const CUserObj& firstUser = *project->GetUserObjs().front();
    project->SetLoginUser(firstUser.GetName(), firstUser.GetLevel());
    project->SetLogin(true);
    Engine().SetProject(std::move(project));
    ShowOpenedProject();
}

void CMainFrame::OpenProject()
{
    if (!CloseProject())
        return;
    const QString path = CProjectObj::ChooseProjectFile(GetProgramFolder());
    if (!path.isEmpty())
        OpenProjectFile(path);
}

void CMainFrame::OpenProjectFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ShowError(tr("The project file %1 does not exist.").arg(path), kRefusalCaption);
        CVexoDraftorApp::RemoveFromRecentFileList(path);
        return;
    }
    if (!CloseProject())
        return;
    auto project = std::make_unique<DesignerProject>(*this);
    if (!project->Load(path) || !LogInAndAdopt(std::move(project)))
        return;
    RememberProjectFile();
    ShowOpenedProject();
}

void CMainFrame::ShowOpenedProject()
{
    const CProjectObj& project = *GetProject();
    ShowViewer(project.GetViewObjByName(project.GetDefaultViewerName()));
}

void CMainFrame::RememberProjectFile()
{
    if (const QString& path = GetProject()->GetProjectName(); !path.isEmpty())
        CVexoDraftorApp::AddToRecentFileList(QFileInfo(path).absoluteFilePath());
    m_workspace->SetProjectName(GetProject()->GetProjectName());
    UpdateCommands();
}

bool CMainFrame::SaveProject()
{
    if (!GetProject()->OnProjectSave())
        return false;
    RememberProjectFile();
    return true;
}

bool CMainFrame::SaveProjectAs()
{
    if (!GetProject()->OnProjectSaveAs())
        return false;
    RememberProjectFile();
    return true;
}

bool CMainFrame::CloseProject()
{
    return ReleaseProject(Saving::AskedIfUnnamed);
}

bool CMainFrame::CanClose()
{
    if (IsWaiting(*this))
        return false;
    if (m_isSessionSettled && !(GetProject() && GetProject()->IsModified()))
        return true;
    return ReleaseProject(Saving::Asked);
}

bool CMainFrame::CommitSession(bool mayAsk)
{
    CProjectObj* project = GetProject();
    if (!project || !project->IsModified())
        return true;
    Engine().StopRunning();
    // While the engineer works in another program this window cannot ask, but it can still keep the work.
    if (mayAsk && !IsWaiting(*this)) {
        const Answer answer = Ask(tr("Save current project?"), {}, Buttons::YesNoCancel);
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveProject()))
            return false;
    } else if (!StoreWithoutAsking()) {
        return false;
    }
    // Closing the window at the session's end then asks neither for the logout nor again for saving. Should
    // the session go on after all, the next change makes closing ask once more.
    project->SetModified(false);
    m_isSessionSettled = true;
    return true;
}

bool CMainFrame::StoreWithoutAsking()
{
    CProjectObj& project = *GetProject();
    if (project.GetProjectName().isEmpty()) {
        const QString folder = ResolvePath(project.GetAppPath(), "Project");
        QString path = folder + "/unsaved project.vxpj";
        for (int number = 2; QFileInfo::exists(path); ++number)
            path = folder + QString("/unsaved project %1.vxpj").arg(number);
        if (!project.Store(path))
            return false;
        project.SetProjectName(path);
    } else if (!project.Store()) {
        return false;
    }
    RememberProjectFile();
    return true;
}

bool CMainFrame::ReleaseProject(Saving saving)
{
    CProjectObj* project = GetProject();
    if (!project)
        return true;

    const QString user = project->GetLoginUser();
    const UserLevel level = project->GetLoginLevel();
    if (!LogOut())
        return false;
    Engine().StopRunning();
    if (!SaveBeforeClosing(saving)) {
        project->SetLoginUser(user, level);
        project->SetLogin(true);
        return false;
    }
    Engine().SetProject(nullptr);
    return true;
}

bool CMainFrame::SaveBeforeClosing(Saving saving)
{
    // A project counts as empty without screens and devices, but may still hold scripts and variables.
    if (GetProject()->IsProjectEmpty() && !GetProject()->IsModified())
        return true;
    if (saving == Saving::AskedIfUnnamed && GetProject()->IsStore())
        return SaveProject();
    const Answer answer = Ask(tr("Save current project?"), {}, Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && SaveProject());
}

void CMainFrame::CompileProject()
{
    if (!SaveProject())
        return;
    const Waiting waiting(*this, "Compile");
    CVexoWinApp::ExecuteCompile(GetProject()->GetProjectName());
}

void CMainFrame::EditProjectProperties()
{
    CProjectProperty dialog(*GetProject(), this);
    if (dialog.DoModal())
        GetProject()->SetProjectProperty(dialog.GetProperty());
}

void CMainFrame::ManageUsers()
{
    GetProject()->UserManage();
}

void CMainFrame::EditVariables()
{
    GetProject()->OnVariableDefine(this);
}

}  // namespace vexo::designer
