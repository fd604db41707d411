#include "core/diagram/flowchart_lines.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/line_style.h"

#include <numbers>

namespace vexo {

namespace {

constexpr double kArrowAngle = std::numbers::pi / 10;

/// The head is a tenth of the line, a twentieth of a wide one, and nothing of a very wide one.
double ArrowShare(const Rect& line)
{
    const int width = std::abs(line.Width());
    if (width < 410)
        return 0.1;
    return width < 820 ? 0.05 : 0;
}

QPoint ArrowCorner(const Rect& line, double angle)
{
    const QPointF back = QPointF(line.TopLeft() - line.BottomRight()) * ArrowShare(line);
    return {ToCoordinate(line.right + back.x() * std::cos(angle) - back.y() * std::sin(angle)),
            ToCoordinate(line.bottom + back.y() * std::cos(angle) + back.x() * std::sin(angle))};
}

Rect TitleRect(const Rect& line, qsizetype characters, int markerWidth, double zoom)
{
    const Rect box = line.Normalized();
    const int gap = ToCoordinate((markerWidth * zoom + 1) / 2);
    const int size = Zoomed(14, zoom);
    if (box.Height() == 0)
        return {box.left, box.top - gap - size, box.right, box.bottom};
    return {box.right - gap - ToCoordinate(double(characters) * size), box.top, box.right - gap, box.bottom};
}

Rect TitleBounds(const CDiagramEntity& line, int markerWidth, double zoom)
{
    return TitleRect(line.GetEdges().AtZoom(zoom), line.GetTitle().size(), markerWidth, zoom);
}

}  // namespace

void DrawLineTitle(Painter& painter, const Rect& line, const QString& title, int markerWidth, double zoom)
{
    if (title.isEmpty())
        return;
    SelectTitleFont(painter, zoom);
    const Qt::Alignment across = line.Height() == 0 ? Qt::AlignHCenter : Qt::AlignRight;
    painter.DrawText(title, TitleRect(line, title.size(), markerWidth, zoom),
                     across | Qt::AlignVCenter | Qt::TextSingleLine);
}

CFlowchartLineSegment::CFlowchartLineSegment()
{
    SetLogFontWidth(0);
    SetLogFontType("PS_DASH");
}

void CFlowchartLineSegment::Serialize(Archive& archive)
{
    CDiagramLine::Serialize(archive);
    archive.Transfer(m_flags, {kHasArrow});
    if (m_flags.Announces(kHasArrow))
        archive.Transfer(m_arrow);
}

void CFlowchartLineSegment::Draw(Painter& painter, const Rect& rect)
{
    const Color color = m_designColors.line;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen({color, GetLogFontWidth(), GetPenStyle(GetLogFontType())});
    painter.Line(rect.TopLeft(), rect.BottomRight());
    if (m_arrow) {
        const QPoint head[] = {rect.BottomRight(), ArrowCorner(rect, kArrowAngle),
                               ArrowCorner(rect, -kArrowAngle)};
        painter.SetPen({color});
        painter.SetBrush({color});
        painter.Polygon(head);
    }
    DrawLineTitle(painter, rect, GetTitle(), GetMarkerSize().width(), GetZoom());
}

Rect CFlowchartLineSegment::GetPaintBounds(double zoom) const
{
    const Rect line = GetEdges().AtZoom(zoom).Normalized();
    const int head = (line.Width() + line.Height()) / 30;
    return CDiagramLine::GetPaintBounds(zoom)
        .Inflated(head, head)
        .United(TitleBounds(*this, GetMarkerSize().width(), zoom));
}

QPoint CFlowchartLinkableLineSegment::GetLinkPosition(LinkSide side) const
{
    if (side == kLineStart)
        return GetRect().TopLeft();
    return side == kLineEnd ? GetRect().BottomRight() : QPoint(-1, -1);
}

void CFlowchartLinkableLineSegment::Straighten()
{
    Edges edges = GetStoredEdges();
    if (std::abs(edges.Height()) >= std::abs(edges.Width()))
        edges.right = edges.left;
    else
        edges.bottom = edges.top;
    SetRect(edges);
}

void CFlowchartLinkableLineSegment::Draw(Painter& painter, const Rect& rect)
{
    painter.SetPen({kBlack});
    painter.Line(rect.TopLeft(), rect.BottomRight());
    DrawLineTitle(painter, rect, GetTitle(), GetMarkerSize().width(), GetZoom());
}

Rect CFlowchartLinkableLineSegment::GetPaintBounds(double zoom) const
{
    return FlowchartShape::GetPaintBounds(zoom).United(TitleBounds(*this, GetMarkerSize().width(), zoom));
}

void CFlowchartLinkableLineSegment::DrawSelectionMarkers(Painter& painter, const Rect& rect) const
{
    DrawMarkers(painter, rect, kEnds, kGreen);
}

const KindRegistration kRegistration{KindRow<CFlowchartLineSegment>(kWithTextForm),
                                     KindRow<CFlowchartLinkableLineSegment>(kWithTextForm)};

}  // namespace vexo
