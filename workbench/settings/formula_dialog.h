#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

class CProjectObj;
enum class VariableKinds;

/// Edits a formula by typing or with buttons. It checks nothing: only the evaluator interprets the text.
class CLogicEditorDlg : public FormDialog
{
    Q_OBJECT

public:
    explicit CLogicEditorDlg(const CProjectObj& project, QWidget* parent = nullptr);

    void SetFormula(const QString& formula);
    QString GetFormula() const;

private:
    void AddVariableButtons();
    void AddKeypad();
    QPushButton* MakeTokenKey(const QString& token);
    void Append(const QString& token);
    void AppendVariable(VariableKinds kind);

    const CProjectObj& m_project;
    QLineEdit* m_formula;
};

/// Runs that dialog. Nothing when it is cancelled.
std::optional<QString> EditFormula(const CProjectObj& project, const QString& formula,
                                   QWidget* parent = nullptr);

}  // namespace vexo
