#include "core/controls/numeric_spinner.h"

#include <QBoxLayout>
#include <QToolButton>

namespace vexo {

CNumSpinCtrl3::CNumSpinCtrl3(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    AddButton(Qt::UpArrow, "Increase", 1);
    AddButton(Qt::DownArrow, "Decrease", -1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CNumSpinCtrl3::AddButton(Qt::ArrowType arrow, const QString& name, long steps)
{
    auto* button = new QToolButton;
    button->setObjectName(name.toLower());
    button->setToolTip(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, fontMetrics().height() / 2 + 5);
    connect(button, &QToolButton::clicked, this, [this, steps] { Step(steps); });
    layout()->addWidget(button);
}

void CNumSpinCtrl3::SetBuddy(CNumEdit2* edit)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = edit;
    if (!edit)
        return;
    edit->installEventFilter(this);
    edit->SetValue(0);
}

void CNumSpinCtrl3::SetRange(long minimum, long maximum)
{
    if (m_buddy)
        m_buddy->SetRange_Long(minimum, maximum);
}

std::pair<long, long> CNumSpinCtrl3::GetRange() const
{
    return m_buddy ? m_buddy->GetRange_Long() : std::pair(0L, -1L);
}

void CNumSpinCtrl3::SetDelta(double delta)
{
    if (m_buddy)
        m_buddy->SetDelta(delta);
}

bool CNumSpinCtrl3::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isEnabled())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    Step(key == Qt::Key_Up ? 1 : -1);
    return true;
}

void CNumSpinCtrl3::Step(long steps)
{
    if (m_buddy)
        m_buddy->ChangeAmount(steps);
}

}  // namespace vexo
