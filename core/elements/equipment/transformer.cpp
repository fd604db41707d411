#include "core/elements/equipment/transformer.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/shapes/round.h"
#include "core/platform/painter.h"

namespace vexo {

void CDrawTransfer::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection, kHasColors});
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
    if (m_flags.Announces(kHasColors))
        archive.Transfer(m_upperOn, m_upperOff, m_lowerOn, m_lowerOff);
}

void CDrawTransfer::Draw(Painter& painter, const Rect& rect)
{
    const QPoint center = rect.Center();
    const int radius = InnerRadius(rect) / 2;
    const auto drawWinding = [&](double radii, Color color) {
        Pen pen = GetPen();
        pen.color = color;
        painter.SetPen(pen);
        painter.Ellipse(CircleBox({center.x(), Truncate(center.y() + radius * radii)}, radius));
    };

    painter.SetBkMode(BkMode::Transparent);
    painter.SetBrush(kNullBrush);
    drawWinding(-0.7, IsValuePositive() ? m_upperOn : m_upperOff);
    drawWinding(0.7, IsValuePositive() ? m_lowerOn : m_lowerOff);
}

const KindRegistration kRegistration{KindRow<CDrawTransfer>()};

}  // namespace vexo
