#include "core/elements/shapes/closed_shapes.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/elements/shapes/round.h"
#include "core/platform/painter.h"

namespace vexo {

void CaptionedShape::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    DrawFigure(painter, rect.Normalized());
    DrawText(painter, rect, m_currentColors.fore, GetVariableShow(), GetVariableShowReuse());
}

void CDrawRect::DrawFigure(Painter& painter, const Rect& rect) const
{
    if (IsShowFrame())
        PaintFilledRect(painter, rect, Fill::Of(*this));
}

void CDrawRoundRect::DrawFigure(Painter& painter, const Rect& rect) const
{
    constexpr QSize kCorner{20, 20};
    PaintFilledRoundRect(painter, rect, kCorner, Fill::Of(*this));
}

void CDrawOval::DrawFigure(Painter& painter, const Rect& rect) const
{
    PaintFilledEllipse(painter, rect, Fill::Of(*this));
}

void CDrawCylinder::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_radiusRate);
}

void CDrawCylinder::DrawFigure(Painter& painter, const Rect& rect) const
{
    PaintDisc(painter, rect, m_currentColors.back);
    if (m_radiusRate > 0 && m_radiusRate < 1) {
        const QSize size(Truncate(rect.Width() * m_radiusRate), Truncate(rect.Height() * m_radiusRate));
        const QPoint topLeft = rect.Center() - QPoint(size.width() / 2, size.height() / 2);
        PaintDisc(painter, Rect::FromSize(topLeft, size), m_currentColors.fill);
    }
}

const KindRegistration kRegistration{KindRow<CDrawRect>(), KindRow<CDrawRoundRect>(), KindRow<CDrawOval>(),
                                     KindRow<CDrawCylinder>()};

}  // namespace vexo
