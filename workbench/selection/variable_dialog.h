#pragma once

#include "core/forms/form_dialog.h"

class QLabel;
class QRadioButton;

namespace vexo {

class CProjectObj;
class TextGrid;

enum class VariableKinds { Both, Digital, Analog };

/// Lets the user pick one variable of the project, or several of one kind.
class CSelectVariantDlg : public FormDialog
{
    Q_OBJECT

public:
    CSelectVariantDlg(const CProjectObj& project, VariableKinds allowed = VariableKinds::Both,
                      QWidget* parent = nullptr);

    void SetMultiple(bool multiple);
    /// Lists the analog variables, where they are allowed, until a name says otherwise.
    void ShowAnalogFirst();
    /// Shows the list of that variable's kind, where that is allowed, with the variable selected.
    void SetName(const QString& name);
    /// The variable picked last; until then the name that was set.
    const QString& GetName() const { return m_name; }
    /// The selected variables in the project's order.
    QStringList GetNames() const;

private:
    void ShowKind(bool digital);
    void TakeChosenName();

    const CProjectObj& m_project;
    QString m_name;
    QStringList m_listed;
    QRadioButton* m_digital;
    QRadioButton* m_analog;
    TextGrid* m_grid;
    QLabel* m_note;
};

/// Runs that dialog for one variable. Nothing when it is cancelled.
std::optional<QString> ChooseVariable(const CProjectObj& project, const QString& current,
                                      VariableKinds allowed = VariableKinds::Both, QWidget* parent = nullptr,
                                      bool analogFirst = false);

}  // namespace vexo
