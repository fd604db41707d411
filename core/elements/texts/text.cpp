#include "core/elements/texts/text.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

CDrawText::CDrawText()
{
    m_variable.name = QStringLiteral("123456");
    m_designColors.fore = m_currentColors.fore = kBlack;
}

void CDrawText::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    {
        // A printer's font may run wider than the one that the rectangle was sized for.
        const Painter::Scope restore(painter);
        if (painter.Native().device()->devType() != QInternal::Printer)
            painter.Clip(rect.Normalized());
        DrawText(painter, rect, m_designColors.fore, GetVariableShow(), GetVariableShowReuse());
    }
    if (IsShowFrame())
        DrawFrame(painter, rect);
}

const KindRegistration kRegistration{KindRow<CDrawText>()};

}  // namespace vexo
