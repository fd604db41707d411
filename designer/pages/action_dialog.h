#pragma once

#include "core/device/action.h"
#include "core/diagram/entity_records.h"
#include "core/forms/form_dialog.h"

class QComboBox;
class QRadioButton;

namespace vexo {

class CProjectObj;

/// Edits a copy of one action: its kind, its target, its value and its caption. It checks nothing.
class CActionDlg : public FormDialog
{
    Q_OBJECT

public:
    CActionDlg(const CProjectObj& project, const CAction& action, AllowedActions allowed,
               QWidget* parent = nullptr);

    const CAction& GetAction() const { return m_action; }

private:
    bool Commit() override;

    void ConnectControls();
    void ShowKind();
    void ShowValueMode();
    void TakeTarget(const QString& name);

    const CProjectObj& m_project;
    CAction m_action;
    QComboBox* m_kinds;
    QComboBox* m_targets;
    QRadioButton* m_fixed;
    QRadioButton* m_inverted;
    QLineEdit* m_value;
    QLineEdit* m_caption;
};

}  // namespace vexo
