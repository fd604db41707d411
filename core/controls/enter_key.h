#pragma once

#include <QKeyEvent>

namespace vexo {

inline bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// A widget that keeps the Enter key to itself, so that it does not press the default button of a dialog.
template <class Widget>
class KeepsEnter : public Widget
{
public:
    using Widget::Widget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        Widget::keyPressEvent(event);
        if (IsEnterKey(*event))
            event->accept();
    }
};

}  // namespace vexo
