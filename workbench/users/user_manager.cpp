#include "workbench/users/user_manager.h"

#include "core/forms/list_buttons.h"
#include "core/forms/text_grid.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"
#include "workbench/users/privileges.h"
#include "workbench/users/user_item_dialog.h"

#include <QBoxLayout>

namespace vexo {
namespace {

enum UserColumn { kIndex, kName, kPassword, kPrivilege };

/// The same for everybody, so that it tells nothing about a password.
const QString kPasswordMask = QStringLiteral("********");

}  // namespace

CUserManageDialog::CUserManageDialog(QWidget* parent)
    : FormDialog("user manager", tr("User manage"), parent)
    , m_grid(new TextGrid("users",
                          {{tr("Index"), 55, TextGrid::Column::Look::Index},
                           {tr("User Name"), 150},
                           {tr("Password"), 110},
                           {tr("User Privilege"), 130}},
                          [this](int row, int column) { return CellText(row, column); }))
    , m_listButtons(new ListButtons)
{
    AllowResizing();
    Body().setDirection(QBoxLayout::LeftToRight);
    Body().addWidget(m_grid, 1);
    Body().addWidget(m_listButtons);
    SetLoginUser({}, UserLevel::Watcher);

    connect(m_listButtons, &ListButtons::AddClicked, this, &CUserManageDialog::Add);
    connect(m_listButtons, &ListButtons::EditClicked, this, &CUserManageDialog::Edit);
    connect(m_listButtons, &ListButtons::DeleteClicked, this, &CUserManageDialog::Delete);
    connect(m_grid, &TextGrid::doubleClicked, this, &CUserManageDialog::Edit);
}

void CUserManageDialog::SetUsers(const UserList& users)
{
    m_users = CloneUsers(users);
    m_grid->ResetRows(static_cast<int>(m_users.size()));
}

UserList CUserManageDialog::GetUsers() const
{
    return CloneUsers(m_users);
}

void CUserManageDialog::SetLoginUser(const QString& name, UserLevel level)
{
    m_loginName = name;
    m_isAdministrator = level == UserLevel::Admin;
    m_listButtons->EnableAddAndDelete(m_isAdministrator);
}

QString CUserManageDialog::CellText(int row, int column) const
{
    switch (column) {
    case kIndex:
        return QString::number(row + 1);
    case kName:
        return m_users[row]->GetName();
    case kPassword:
        return kPasswordMask;
    default:
        return GetPrivilegeName(m_users[row]->GetLevel());
    }
}

bool CUserManageDialog::RunItemDialog(CUserObj& user)
{
    const auto isNameTaken = [&](const QString& name) {
        return std::ranges::any_of(m_users, [&](const auto& other) {
            return other.get() != &user && EqualsNoCase(other->GetName(), name);
        });
    };
    return CUserItemDialog(user, m_isAdministrator, isNameTaken, this).DoModal();
}

void CUserManageDialog::Add()
{
    auto user = std::make_unique<CUserObj>();
    if (!RunItemDialog(*user))
        return;
    m_users.push_back(std::move(user));
    m_grid->GrowTo(static_cast<int>(m_users.size()));
    m_grid->ChooseRow(m_grid->GetRowCount() - 1);
}

void CUserManageDialog::Edit()
{
    const int row = m_grid->GetChosenRow();
    if (row < 0)
        return;
    CUserObj& user = *m_users[row];
    const bool isOwnEntry = user.GetName() == m_loginName;
    if ((!m_isAdministrator && !isOwnEntry) || !RunItemDialog(user))
        return;
    if (isOwnEntry)
        m_loginName = user.GetName();
    m_grid->RowChanged(row);
}

void CUserManageDialog::Delete()
{
    const int row = m_grid->GetChosenRow();
    if (row < 0) {
        ShowError(tr("Must select record to delete!"), kRefusalCaption);
        return;
    }
    if (!Confirm(
            tr("Delete [%1],[%2],[%3],[%4] ?")
                .arg(CellText(row, kIndex), CellText(row, kName), kPasswordMask, CellText(row, kPrivilege))))
        return;
    m_users.erase(m_users.begin() + row);
    m_grid->ResetRows(static_cast<int>(m_users.size()));
}

}  // namespace vexo
