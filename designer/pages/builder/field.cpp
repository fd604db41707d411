#include "designer/pages/builder/field.h"

#include <QHBoxLayout>

namespace vexo {

Field::Field(ElementDraft& draft)
    : m_draft(draft)
{
    (new QHBoxLayout(this))->setContentsMargins({});
}

void Field::AddControl(QWidget* control, int stretch)
{
    static_cast<QHBoxLayout*>(layout())->addWidget(control, stretch);
    if (!focusProxy())
        setFocusProxy(control);
}

}  // namespace vexo
