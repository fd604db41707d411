#include "core/forms/form_dialog.h"

#include "core/platform/numbers.h"
#include "core/platform/prompts.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vexo {
namespace {

constexpr int kNarrowestBody = 300;

}  // namespace

QWidget* MakeFieldRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->setStretch(0, 1);
    row->setFocusProxy(*widgets.begin());
    return row;
}

QAbstractButton* MakeBrowseButton(const QString& name, const QString& toolTip)
{
    auto* button = MakeWidget<QToolButton>(name, toolTip);
    button->setText("...");
    return button;
}

bool RefuseField(const QString& reason, QWidget* field)
{
    ShowError(reason, kRefusalCaption);
    field->setFocus();
    return false;
}

FormDialog::FormDialog(const QString& name, const QString& title, QWidget* parent,
                       QDialogButtonBox::StandardButtons buttons)
    : QDialog(parent)
    , m_body(new QVBoxLayout)
    , m_buttons(MakeWidget<QDialogButtonBox>("buttons", {}, buttons))
{
    setObjectName(name);
    setWindowTitle(title);

    auto* layout = new QVBoxLayout(this);
    layout->addStrut(kNarrowestBody);
    layout->addLayout(m_body, 1);
    layout->addWidget(m_buttons);

    OkButton().setObjectName("ok");
    if (QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel))
        cancel->setObjectName("cancel");
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool FormDialog::DoModal()
{
    return RunDialog(*this);
}

void FormDialog::accept()
{
    if (Commit())
        QDialog::accept();
}

QPushButton& FormDialog::OkButton() const
{
    return *m_buttons->button(QDialogButtonBox::Ok);
}

FormLayout& FormDialog::Rows()
{
    if (!m_rows) {
        auto* columns = new QHBoxLayout;
        m_body->addLayout(columns);
        m_rows = std::make_unique<FormLayout>(*columns);
    }
    return *m_rows;
}

bool FormDialog::Refuse(const QString& reason, QLineEdit* field)
{
    RefuseField(reason, field);
    field->selectAll();
    return false;
}

std::optional<int> FormDialog::ReadInteger(QLineEdit* field, int minimum, int maximum)
{
    bool isInteger = false;
    const int value = field->text().toInt(&isInteger);
    if (isInteger && value >= minimum && value <= maximum)
        return value;
    Refuse(tr("Enter an integer between %1 and %2.").arg(minimum).arg(maximum), field);
    return std::nullopt;
}

std::optional<double> FormDialog::ReadNumber(QLineEdit* field)
{
    const std::optional<double> value = ParseWholeReal(field->text());
    if (!value)
        Refuse(tr("Enter a number."), field);
    return value;
}

void FormDialog::showEvent(QShowEvent* event)
{
    // A window manager draws no handle to resize a window that keeps its size, nor a button to maximize it.
    if (m_keepsItsSize) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    }
    QDialog::showEvent(event);

    // The buttons were made before the body, so they would come first in the tab order and take the focus.
    if (focusWidget() && !m_buttons->isAncestorOf(focusWidget()))
        return;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        const bool takesFocus = next->isEnabled() && (next->focusPolicy() & Qt::TabFocus);
        if (takesFocus && next->isVisibleTo(this) && !m_buttons->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace vexo
