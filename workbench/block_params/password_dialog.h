#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

/// Asks for a controller's parameter password.
class CPasswordDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit CPasswordDialog(QWidget* parent = nullptr);

    QString GetPassword() const;

private:
    QLineEdit* m_password;
};

}  // namespace vexo
