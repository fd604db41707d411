#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/user.h"

class QComboBox;

namespace vexo {

/// Somebody whose password was right.
struct LoginUser {
    QString name;
    UserLevel level = UserLevel::Watcher;
};

/// Asks for a user and that user's password, to log in or out.
class CUserLoginDialog : public FormDialog
{
    Q_OBJECT

public:
    enum class Mode { Login, Logout };

    explicit CUserLoginDialog(Mode mode = Mode::Login, QWidget* parent = nullptr);

    /// Keeps copies.
    void SetUsers(const UserList& users);
    /// The user to offer, without regard to case; by default the first.
    void SetUserName(const QString& name);
    /// Refuses, with `refusal`, the users who lack the rights of `needed`, whatever their password.
    void RequireRights(UserLevel needed, const QString& refusal);
    /// Without users nothing is asked, and the answer is "Admin".
    bool DoModal() override;
    /// Nothing unless the dialog ended with OK.
    const std::optional<LoginUser>& GetLoginUser() const { return m_login; }

private:
    bool Commit() override;

    UserList m_users;
    QString m_offeredName;
    UserLevel m_neededLevel = UserLevel::Watcher;
    QString m_refusal;
    std::optional<LoginUser> m_login;
    QComboBox* m_names;
    QLineEdit* m_password;
};

}  // namespace vexo
