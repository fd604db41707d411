#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/script.h"

class QCheckBox;
class QRadioButton;

namespace vexo {

class CProjectObj;

/// Asks for the name of a script and for when it runs. A new script is in use and runs once a second.
class CScriptSetDlg : public FormDialog
{
    Q_OBJECT

public:
    explicit CScriptSetDlg(const CProjectObj& project, QWidget* parent = nullptr);

    /// For a script that exists, whose name cannot be changed.
    void SetScript(const QString& name, const SCRIPTCONDITION& condition);
    QString GetName() const;
    SCRIPTCONDITION GetCondition() const;

private:
    bool Commit() override;
    bool CheckName();

    QLineEdit* m_name;
    QCheckBox* m_inUse;
    QRadioButton* m_periodic;
    QRadioButton* m_conditional;
    QLineEdit* m_period;
    QLineEdit* m_condition;
};

}  // namespace vexo
