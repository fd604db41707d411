#include "core/diagram/flowchart_entity.h"

#include "core/diagram/counters.h"
#include "core/diagram/element_kinds.h"
#include "core/diagram/line_style.h"

namespace vexo {

CFlowchartEntity::CFlowchartEntity()
{
    SetName(NextEntityName());
}

void CFlowchartEntity::Serialize(Archive& archive)
{
    CDiagramEntity::Serialize(archive);
    archive.Transfer(m_flowchartFlags);
}

HitCode CFlowchartEntity::GetHitCode(QPoint point) const
{
    return GetRect().Normalized().Contains(point) ? HitCode::Body : HitCode::None;
}

HitCode CFlowchartEntity::GetCursor(HitCode) const
{
    return HitCode::Body;
}

QPoint CFlowchartEntity::GetLinkPosition(LinkSide side) const
{
    const Rect rect = GetRect();
    const QPoint middle(rect.left + (rect.Width() + 1) / 2, rect.top + (rect.Height() + 1) / 2);
    switch (side) {
    case kLeftSide:
        return {rect.left, middle.y()};
    case kRightSide:
        return {rect.right, middle.y()};
    case kTopSide:
        return {middle.x(), rect.top};
    case kBottomSide:
        return {middle.x(), rect.bottom};
    default:
        return {-1, -1};
    }
}

float CFlowchartEntity::GetFillRate(float rate) const
{
    const double value = GetValue() * rate;
    const double low = GetRangeLow();
    const double high = GetRangeHigh();
    if (value <= low)
        return 0;
    if (value >= high)
        return 1;
    const double share = (value - low) / (high - low);
    return std::isnan(share) ? 0 : static_cast<float>(share);
}

void CFlowchartEntity::DrawFrame(Painter& painter, const Rect& rect) const
{
    const Painter::Scope restore(painter);
    painter.SetPen({m_designColors.line});
    const QPoint outline[] = {
        rect.TopLeft(), {rect.left, rect.bottom}, rect.BottomRight(), {rect.right, rect.top}, rect.TopLeft()};
    painter.Polyline(outline);
}

void CFlowchartEntity::DrawLine(Painter& painter, Color color, int width, const QString& style, QPoint from,
                                QPoint to)
{
    painter.SmoothLine(from, to, {color, width, GetPenStyle(style)});
}

const KindRegistration kRegistration{KindRow<CFlowchartEntity>()};

}  // namespace vexo
