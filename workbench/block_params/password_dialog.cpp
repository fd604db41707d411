#include "workbench/block_params/password_dialog.h"

#include <QLineEdit>

namespace vexo {

CPasswordDialog::CPasswordDialog(QWidget* parent)
    : FormDialog("parameter password", tr("Password"), parent)
    , m_password(MakeWidget<QLineEdit>("password", tr("The password that is set in the controller")))
{
    constexpr int kPasswordLength = 4;
    m_password->setMaxLength(kPasswordLength);
    m_password->setEchoMode(QLineEdit::Password);
    Rows().AddRow(tr("&Parameter password:"), m_password);
}

QString CPasswordDialog::GetPassword() const
{
    return m_password->text();
}

}  // namespace vexo
