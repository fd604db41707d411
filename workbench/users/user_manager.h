#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/user.h"

namespace vexo {

class ListButtons;
class TextGrid;

/// Edits copies of the project's users. An administrator may do everything; others only edit their own entry.
class CUserManageDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit CUserManageDialog(QWidget* parent = nullptr);

    void SetUsers(const UserList& users);
    UserList GetUsers() const;
    void SetLoginUser(const QString& name, UserLevel level);
    /// Follows when the user who is logged in is renamed.
    const QString& GetLoginName() const { return m_loginName; }

private:
    QString CellText(int row, int column) const;
    bool RunItemDialog(CUserObj& user);
    void Add();
    void Edit();
    void Delete();

    UserList m_users;
    QString m_loginName;
    bool m_isAdministrator = false;
    TextGrid* m_grid;
    ListButtons* m_listButtons;
};

}  // namespace vexo
