#include "core/diagram/line.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

void CDiagramLine::Serialize(Archive& archive)
{
    CDiagramEntity::Serialize(archive);
    archive.Transfer(m_lineFlags);
}

void CDiagramLine::Draw(Painter& painter, const Rect& rect)
{
    painter.SetPen({kBlack});
    painter.Line(rect.TopLeft(), rect.BottomRight());
}

void CDiagramLine::DrawSelectionMarkers(Painter& painter, const Rect& rect) const
{
    DrawMarkers(painter, rect, kEnds, kBlack);
}

const KindRegistration kRegistration{KindRow<CDiagramLine>(kWithTextForm)};

}  // namespace vexo
