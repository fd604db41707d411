#include "core/forms/field.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vexo {

Field::Field()
{
    (new QHBoxLayout(this))->setContentsMargins({});
}

QPushButton* Field::MakeButton(const QString& text, std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setObjectName(text.trimmed().toLower());
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

void Field::AddControl(QWidget* control, int stretch)
{
    static_cast<QHBoxLayout*>(layout())->addWidget(control, stretch);
    if (!focusProxy())
        setFocusProxy(control);
}

}  // namespace vexo
