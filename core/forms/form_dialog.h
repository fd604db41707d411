#pragma once

#include "core/forms/form_layout.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <memory>
#include <optional>

class QBoxLayout;
class QFormLayout;
class QLineEdit;

namespace vexo {

/// The caption of a message that refuses what the user entered.
inline const QString kRefusalCaption = QStringLiteral("ERR");

/// A new widget with its object name and tool tip. The layout that it joins gives it its parent.
template <class Widget, class... Arguments>
Widget* MakeWidget(const QString& name, const QString& toolTip, const Arguments&... arguments)
{
    auto* widget = new Widget(arguments...);
    widget->setObjectName(name);
    widget->setToolTip(toolTip);
    return widget;
}

/// Widgets side by side as one field of a form. The first takes the spare room and the label's mnemonic.
QWidget* MakeFieldRow(std::initializer_list<QWidget*> widgets);
/// The small "..." button that opens a dialog for the field beside it.
QAbstractButton* MakeBrowseButton(const QString& name, const QString& toolTip);
/// Says why a field is not taken and gives it the focus. Always false, for a check to return.
bool RefuseField(const QString& reason, QWidget* field);

/// The base of the small modal dialogs: a body above a row of buttons, and an OK that may be refused.
class FormDialog : public QDialog
{
    Q_OBJECT

public:
    /// True when the user chose OK.
    virtual bool DoModal();
    void accept() override;

protected:
    FormDialog(const QString& name, const QString& title, QWidget* parent,
               QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    QBoxLayout& Body() const { return *m_body; }
    /// For a dialog with a list or a text to read. The others keep the size of their fields.
    void AllowResizing() { m_keepsItsSize = false; }
    QPushButton& OkButton() const;
    /// The labelled rows, in groups. They go into the body where they are first asked for.
    FormLayout& Rows();

    /// Takes what was entered. False keeps the dialog open.
    virtual bool Commit() { return true; }
    /// Says why and selects the field. Always false, for `Commit` to return.
    static bool Refuse(const QString& reason, QLineEdit* field);
    /// Nothing, after refusing it, for a text that is not such a number.
    static std::optional<int> ReadInteger(QLineEdit* field, int minimum, int maximum);
    static std::optional<double> ReadNumber(QLineEdit* field);

    void showEvent(QShowEvent* event) override;

private:
    QBoxLayout* m_body;
    QDialogButtonBox* m_buttons;
    std::unique_ptr<FormLayout> m_rows;
    bool m_keepsItsSize = true;
};

}  // namespace vexo
