#pragma once

#include "core/forms/form_dialog.h"

// The dialogs that ask for a value or two.
namespace vexo {

/// Asks the operator for the number that an action writes to a variable.
class CDataInputDlg : public FormDialog
{
    Q_OBJECT

public:
    CDataInputDlg(const QString& variable, const QString& currentValue, QWidget* parent = nullptr);

    /// After OK, one finite number without blanks.
    QString GetValue() const;

private:
    bool Commit() override;

    QLineEdit* m_value;
};

/// Asks for the grid spacing of a screen.
class CGridSizeDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit CGridSizeDialog(QSize gridSize, QWidget* parent = nullptr);

    QSize GetGridSize() const;

private:
    bool Commit() override;

    QLineEdit* m_width;
    QLineEdit* m_height;
};

/// Asks for the name of a new draw library.
class CDrawLibNameInputDlg : public FormDialog
{
    Q_OBJECT

public:
    explicit CDrawLibNameInputDlg(QWidget* parent = nullptr);

    QString GetName() const;

private:
    bool Commit() override;

    QLineEdit* m_name;
};

}  // namespace vexo
