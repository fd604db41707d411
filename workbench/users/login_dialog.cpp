#include "workbench/users/login_dialog.h"

#include "core/widgets/window_placement.h"
#include "workbench/users/privileges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vexo {

CUserLoginDialog::CUserLoginDialog(Mode mode, QWidget* parent)
    : FormDialog("login", mode == Mode::Login ? tr("User login") : tr("User logout"), parent)
    , m_names(MakeWidget<QComboBox>("user", tr("The users of this project")))
    , m_password(MakeWidget<QLineEdit>("password", tr("Upper and lower case differ")))
{
    const QString notKept = tr("The password is asked for every time");
    Rows()
        .AddRow(tr("&User:"), m_names)
        .AddRow(tr("&Password:"), m_password)
        .AddRow(nullptr, MakeFieldRow({MakeWidget<QCheckBox>("save password", notKept, tr("&Save password")),
                                       MakeWidget<QCheckBox>("auto login", notKept, tr("&Auto login"))}));

    OkButton().setText(mode == Mode::Login ? tr("Login") : tr("Logout"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setFocus();
}

void CUserLoginDialog::SetUsers(const UserList& users)
{
    m_users = CloneUsers(users);
    m_names->clear();
    for (const auto& user : m_users)
        m_names->addItem(user->GetName());
    SetUserName(m_offeredName);
}

void CUserLoginDialog::SetUserName(const QString& name)
{
    m_offeredName = name;
    m_names->setCurrentIndex(name.isEmpty() ? 0 : m_names->findText(name, Qt::MatchFixedString));
}

void CUserLoginDialog::RequireRights(UserLevel needed, const QString& refusal)
{
    m_neededLevel = needed;
    m_refusal = refusal;
}

bool CUserLoginDialog::DoModal()
{
    m_login.reset();
    if (m_users.empty())
        return Commit();
    // The first one comes before the window manager has put the program's window in its place.
    CentreOnParent(*this);
    return FormDialog::DoModal();
}

bool CUserLoginDialog::Commit()
{
    if (m_users.empty()) {
        m_login = LoginUser{"Admin", UserLevel::Admin};
        return true;
    }

    const QString password = m_password->text();
    m_password->clear();
    for (const auto& user : m_users) {
        const bool isChosen = m_names->currentIndex() >= 0 && user->GetName() == m_names->currentText();
        if (isChosen && user->CheckPassword(password)) {
            if (!HasRightsOf(user->GetLevel(), m_neededLevel))
                return Refuse(m_refusal, m_password);
            m_login = LoginUser{user->GetName(), user->GetLevel()};
            return true;
        }
    }
    m_login.reset();
    return Refuse(tr("Incorrect username or password, please enter again!"), m_password);
}

}  // namespace vexo
