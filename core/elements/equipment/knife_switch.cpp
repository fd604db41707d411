#include "core/elements/equipment/knife_switch.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

CDrawSwitch::CDrawSwitch()
{
    m_designColors.fore = m_currentColors.fore = kRed;
    m_designColors.back = m_currentColors.back = kGreen;
}

void CDrawSwitch::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection});
    archive.Transfer(m_reserved);
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
}

void CDrawSwitch::Draw(Painter& painter, const Rect& rect)
{
    const bool closed = IsValuePositive();
    Pen pen = GetPen();
    pen.color = closed ? m_designColors.fore : m_designColors.back;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(pen);

    const Axes axes{m_direction != Direction::Right && m_direction != Direction::Left};
    const Rect box = axes(rect.Normalized());
    const int middle = box.Center().y();
    const int first = box.left + box.Width() / 4;
    const int second = box.left + 3 * box.Width() / 4;
    const bool hingeFirst = m_direction == Direction::Left || m_direction == Direction::Down;
    const int contact = hingeFirst ? second : first;
    const int hinge = hingeFirst ? first : second;

    painter.Line(axes(box.left, middle), axes(first, middle));
    painter.Line(axes(second, middle), axes(box.right, middle));
    painter.Line(axes(contact, box.top + box.Height() / 4), axes(contact, box.bottom - box.Height() / 4));
    if (closed)
        painter.Line(axes(first, middle), axes(second, middle));
    else
        painter.Line(axes(contact, box.top), axes(hinge, middle));
}

const KindRegistration kRegistration{KindRow<CDrawSwitch>()};

}  // namespace vexo
