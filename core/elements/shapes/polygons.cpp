#include "core/elements/shapes/polygons.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

constexpr int kWidestLine = 1000;

/// The room around the end of a segment: above and below a level one, else at its sides.
QPoint MarginAtEnd(QPoint from, QPoint to, int margin)
{
    if (from == to)
        return {};
    return from.y() == to.y() ? QPoint(0, margin) : QPoint(margin, 0);
}

}  // namespace

CDrawPoly::CDrawPoly()
{
    SetLogFontWidth(2);
}

void CDrawPoly::Serialize(Archive& archive)
{
    CDiagramMultiLine::Serialize(archive);
    auto count = static_cast<uint16_t>(GetHandleCount());
    archive.Transfer(m_polygonFlags, count, m_reserved);
    TransferPoints(archive, count);
}

void CDrawPoly::Draw(Painter& painter, const Rect& rect)
{
    const std::vector<QPoint> points = MapPoints(rect);
    if (points.size() < 2)
        return;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    PaintFilledPolygon(painter, points, Fill::Of(*this));
}

Rect CDrawPoly::GetRect() const
{
    const std::vector<QPoint> points = GetShownPoints();
    if (points.empty())
        return CDiagramMultiLine::GetRect();

    const int margin = std::clamp(GetLogFontWidth(), 0, kWidestLine) / 2 + 1;
    const Rect plain = BoundsOf(points);
    Rect box = plain;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint point = points[i];
        const QPoint room = MarginAtEnd(points[i - 1], point, margin);
        if (point.x() == plain.left)
            box.left = point.x() - room.x();
        if (point.x() == plain.right)
            box.right = point.x() + room.x();
        if (point.y() == plain.top)
            box.top = point.y() - room.y();
        if (point.y() == plain.bottom)
            box.bottom = point.y() + room.y();
    }
    return box.Inflated(box.Width() <= 1 ? margin : 0, box.Height() <= 1 ? margin : 0);
}

QPoint CDrawPoly::GetHandle(int index) const
{
    return index >= 0 && index < GetHandleCount() ? GetPoints()[index] : QPoint();
}

void CDrawPoly::MoveHandleTo(int index, QPoint point)
{
    if (index >= 0 && index < GetHandleCount() && point != GetHandle(index))
        SetPoint(index, point);
}

int CDrawPoly::GetThickness() const
{
    return GetLogFontWidth() <= 0 ? 0 : std::clamp(Zoomed(GetLogFontWidth(), GetZoom()), 1, kWidestLine);
}

void CDrawPoly::DrawLines(Painter& painter, const Pen& pen, std::span<const QPoint> points)
{
    if (pen.style == PenStyle::Null || points.size() < 2)
        return;
    // Qt lists the same styles in the same order.
    const auto style = static_cast<Qt::PenStyle>(Qt::SolidLine + static_cast<int>(pen.style));
    const int width = std::clamp(pen.width, 1, kWidestLine);
    painter.Native().setPen(QPen(pen.color.ToQColor(), width, style, Qt::FlatCap, Qt::RoundJoin));
    painter.Native().drawPolyline(points.data(), static_cast<int>(points.size()));
}

CDrawMLine::CDrawMLine()
{
    SetMinimumSize({1, 1});
}

void CDrawMLine::Serialize(Archive& archive)
{
    CDrawPoly::Serialize(archive);
    archive.Transfer(m_polylineFlags);
}

void CDrawMLine::Draw(Painter& painter, const Rect& rect)
{
    DrawLines(painter, GetPen(), MapPoints(rect));
}

bool CDrawMLine::IsHollow() const
{
    constexpr int kLeastRoom = 4;
    const Rect box = BoundsOf(GetPoints());
    return box.Width() >= kLeastRoom && box.Height() >= kLeastRoom;
}

const KindRegistration kRegistration{KindRow<CDrawPoly>(), KindRow<CDrawMLine>()};

}  // namespace vexo
