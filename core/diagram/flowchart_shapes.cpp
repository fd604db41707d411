#include "core/diagram/flowchart_shapes.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

void SelectOutline(Painter& painter)
{
    painter.SetPen({kBlack});
    painter.SetBrush({kWhite});
}

/// How far the pixels of `area` stay from the centre of `shape`, in units of its half width and half height.
QPointF DistanceFromCenter(const Rect& shape, const Rect& area)
{
    const auto along = [](int start, int end, int areaStart, int areaEnd) {
        const double center = (start + end) / 2.0;
        const double gap = std::max({0.0, areaStart + 0.5 - center, center - (areaEnd - 0.5)});
        return gap / std::max(0.5, (end - start) / 2.0);
    };
    return {along(shape.left, shape.right, area.left, area.right),
            along(shape.top, shape.bottom, area.top, area.bottom)};
}

HitCode HitOfPixel(const CDiagramEntity& element, QPoint point)
{
    return element.BodyInRect(Rect::FromSize(point, {1, 1})) ? HitCode::Body : HitCode::None;
}

}  // namespace

void SelectTitleFont(Painter& painter, double zoom)
{
    painter.SetFont(LOGFONT::Make(u"Courier New", -std::max(1, Zoomed(12, zoom))));
    painter.SetTextColor(kBlack);
    painter.SetBkMode(BkMode::Transparent);
}

void FlowchartShape::Serialize(Archive& archive)
{
    CFlowchartEntity::Serialize(archive);
    archive.Transfer(m_shapeFlags);
}

QSize FlowchartShape::GetInset() const
{
    return {Zoomed(GetMarkerSize().width(), GetZoom()), Zoomed(GetMarkerSize().height(), GetZoom())};
}

void FlowchartShape::DrawWrappedTitle(Painter& painter, const Rect& rect) const
{
    SelectTitleFont(painter, GetZoom());
    painter.DrawText(GetTitle(), rect, Qt::AlignHCenter | Qt::TextWordWrap);
}

void FlowchartShape::DrawCenteredTitle(Painter& painter, const Rect& rect) const
{
    SelectTitleFont(painter, GetZoom());
    painter.DrawText(GetTitle(), rect, Qt::AlignCenter | Qt::TextSingleLine);
}

void CFlowchartEntityBox::Draw(Painter& painter, const Rect& rect)
{
    SelectOutline(painter);
    painter.Rectangle(rect);
    DrawWrappedTitle(painter, rect.Deflated(GetInset().width(), GetInset().width() / 2));
}

void CFlowchartEntityCondition::Draw(Painter& painter, const Rect& rect)
{
    const QPoint diamond[] = {HandleCenter(HitCode::LeftMiddle, rect), HandleCenter(HitCode::TopMiddle, rect),
                              HandleCenter(HitCode::RightMiddle, rect),
                              HandleCenter(HitCode::BottomMiddle, rect)};
    SelectOutline(painter);
    painter.Polygon(diamond);
    DrawWrappedTitle(painter, rect.Deflated(rect.Width() / 4, rect.Height() / 4));
}

HitCode CFlowchartEntityCondition::GetHitCode(QPoint point) const
{
    return HitOfPixel(*this, point);
}

bool CFlowchartEntityCondition::BodyInRect(const Rect& rect) const
{
    return CDiagramEntity::BodyInRect(rect) &&
           DistanceFromCenter(GetRect(), rect.Normalized()).manhattanLength() <= 1;
}

void CFlowchartEntityConnector::Draw(Painter& painter, const Rect& rect)
{
    SelectOutline(painter);
    painter.Ellipse(rect);
    DrawCenteredTitle(painter, rect);
}

HitCode CFlowchartEntityConnector::GetHitCode(QPoint point) const
{
    return HitOfPixel(*this, point);
}

bool CFlowchartEntityConnector::BodyInRect(const Rect& rect) const
{
    const QPointF distance = DistanceFromCenter(GetRect(), rect.Normalized());
    return CDiagramEntity::BodyInRect(rect) && std::hypot(distance.x(), distance.y()) <= 1;
}

void CFlowchartEntityIO::Draw(Painter& painter, const Rect& rect)
{
    const int slant = GetInset().width();
    const QPoint corners[] = {{rect.left + slant, rect.top},
                              {rect.right, rect.top},
                              {rect.right - slant, rect.bottom},
                              {rect.left, rect.bottom}};
    SelectOutline(painter);
    painter.Polygon(corners);
    DrawWrappedTitle(painter, rect.Deflated(slant, slant / 2));
}

void CFlowchartEntityTerminator::Draw(Painter& painter, const Rect& rect)
{
    SelectOutline(painter);
    painter.RoundRect(rect, GetInset());
    DrawCenteredTitle(painter, rect);
}

void CFlowchartLabel::Draw(Painter& painter, const Rect& rect)
{
    SelectTitleFont(painter, GetZoom());
    painter.DrawText(GetTitle(), rect, Qt::TextWordWrap);
}

const KindRegistration kRegistration{
    KindRow<CFlowchartEntityBox>(kWithTextForm),        KindRow<CFlowchartEntityCondition>(kWithTextForm),
    KindRow<CFlowchartEntityConnector>(kWithTextForm),  KindRow<CFlowchartEntityIO>(kWithTextForm),
    KindRow<CFlowchartEntityTerminator>(kWithTextForm), KindRow<CFlowchartLabel>(kWithTextForm)};

}  // namespace vexo
