#include "workbench/shell/vexo_project.h"

#include "core/elements/alarm_icons.h"
#include "core/engine/frame_window.h"
#include "core/engine/win_app.h"
#include "core/platform/paths.h"
#include "workbench/users/login_dialog.h"
#include "workbench/users/user_manager.h"

namespace vexo {

CVexoProjectObj::CVexoProjectObj(CVexoMDIFrameWnd& frame)
    : m_window(&frame)
    , m_csvSeparator(frame.App().GetCsvFengefu())
{
    SetAppPath(GetProgramFolder());
}

QImage CVexoProjectObj::GetSoundIcon(int index) const
{
    return GetAlarmIcon(index);
}

bool CVexoProjectObj::Login()
{
    return AskForUser(true);
}

bool CVexoProjectObj::Logout()
{
    return !IsLogin() || AskForUser(false);
}

bool CVexoProjectObj::AskForUser(bool logsIn)
{
    using Mode = CUserLoginDialog::Mode;
    CUserLoginDialog dialog(logsIn ? Mode::Login : Mode::Logout, m_window);
    dialog.SetUsers(GetUserObjs());
    dialog.SetUserName(GetLoginUser());
    if (!dialog.DoModal())
        return false;
    SetLoginUser(dialog.GetLoginUser()->name, dialog.GetLoginUser()->level);
    SetLogin(logsIn);
    return true;
}

void CVexoProjectObj::UserManage()
{
    CUserManageDialog dialog(m_window);
    dialog.SetUsers(GetUserObjs());
    dialog.SetLoginUser(GetLoginUser(), GetLoginLevel());
    if (!dialog.DoModal())
        return;
    SetUserObjs(dialog.GetUsers());
    SetLoginUser(dialog.GetLoginName(), GetLoginLevel());
}

}  // namespace vexo
