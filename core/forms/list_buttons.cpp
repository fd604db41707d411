#include "core/forms/list_buttons.h"

#include "core/forms/form_dialog.h"

#include <QBoxLayout>
#include <QPushButton>

namespace vexo {

ListButtons::ListButtons(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("list buttons");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    m_add = AddButton("add", tr("&Add"), tr("Add an entry"), &ListButtons::AddClicked);
    AddButton("edit", tr("&Edit"), tr("Change the selected entry"), &ListButtons::EditClicked);
    m_delete =
        AddButton("delete", tr("&Delete"), tr("Remove the selected entry"), &ListButtons::DeleteClicked);
    column->addStretch();
}

void ListButtons::EnableAddAndDelete(bool enabled)
{
    m_add->setEnabled(enabled);
    m_delete->setEnabled(enabled);
}

QPushButton* ListButtons::AddButton(const QString& name, const QString& text, const QString& toolTip,
                                    void (ListButtons::*signal)())
{
    auto* button = MakeWidget<QPushButton>(name, toolTip, text);
    button->setAutoDefault(false);
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, signal);
    return button;
}

}  // namespace vexo
