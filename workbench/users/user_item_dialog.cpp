#include "workbench/users/user_item_dialog.h"

#include "workbench/users/privileges.h"

#include <QComboBox>
#include <QLineEdit>

namespace vexo {

CUserItemDialog::CUserItemDialog(CUserObj& user, bool mayChoosePrivilege, NameCheck isNameTaken,
                                 QWidget* parent)
    : FormDialog("user", tr("User edit"), parent)
    , m_user(user)
    , m_isNameTaken(std::move(isNameTaken))
    , m_name(MakeWidget<QLineEdit>("name", {}, user.GetName()))
    , m_privilege(MakeWidget<QComboBox>("privilege", tr("A watcher can look, but cannot operate the plant")))
    , m_password(MakeWidget<QLineEdit>("password", tr("Upper and lower case differ")))
    , m_confirmation(MakeWidget<QLineEdit>("confirmation", tr("The same password again")))
{
    for (const UserLevel level : {UserLevel::Admin, UserLevel::Operator, UserLevel::Watcher})
        m_privilege->addItem(GetPrivilegeName(level), static_cast<int>(level));
    m_privilege->setCurrentText(GetPrivilegeName(user.GetLevel()));
    m_privilege->setEnabled(mayChoosePrivilege);

    for (QLineEdit* edit : {m_password, m_confirmation}) {
        edit->setEchoMode(QLineEdit::Password);
        if (!user.GetName().isEmpty())
            edit->setPlaceholderText(tr("unchanged"));
    }

    Rows()
        .AddRow(tr("User &name:"), m_name)
        .AddRow(tr("P&rivilege:"), m_privilege)
        .AddRow(tr("&Password:"), m_password)
        .AddRow(tr("Con&firm password:"), m_confirmation);
}

bool CUserItemDialog::Commit()
{
    const QString name = m_name->text();
    if (name.isEmpty())
        return Refuse(tr("The user name is empty!"), m_name);
    if (m_password->text() != m_confirmation->text())
        return Refuse(tr("The password and confirm password is not the same!"), m_confirmation);
    if (m_isNameTaken(name))
        return Refuse(tr("User name is exist,can't add it!"), m_name);

    m_user.SetName(name);
    if (m_privilege->isEnabled())
        m_user.SetLevel(static_cast<UserLevel>(m_privilege->currentData().toInt()));
    if (!m_password->text().isEmpty())
        m_user.SetPassword(m_password->text());
    return true;
}

}  // namespace vexo
