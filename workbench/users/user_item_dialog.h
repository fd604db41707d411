#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/user.h"

#include <functional>

class QComboBox;

namespace vexo {

/// Edits one user, who changes only on OK. The password stays as it is unless a new one is typed.
class CUserItemDialog : public FormDialog
{
    Q_OBJECT

public:
    using NameCheck = std::function<bool(const QString& name)>;

    CUserItemDialog(CUserObj& user, bool mayChoosePrivilege, NameCheck isNameTaken,
                    QWidget* parent = nullptr);

private:
    bool Commit() override;

    CUserObj& m_user;
    NameCheck m_isNameTaken;
    QLineEdit* m_name;
    QComboBox* m_privilege;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
};

}  // namespace vexo
