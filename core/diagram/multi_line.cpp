#include "core/diagram/multi_line.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

QPoint Bounded(double x, double y)
{
    return {ToCoordinate(x), ToCoordinate(y)};
}

/// Maps `value` from one extent to another. Without an extent to map from, it lies at the start.
double Stretch(int value, int fromStart, int fromLength, int toStart, int toLength)
{
    return fromLength == 0 ? toStart : toStart + double(value - fromStart) * toLength / fromLength;
}

}  // namespace

void CDiagramMultiLine::Serialize(Archive& archive)
{
    CDiagramEntity::Serialize(archive);
    int32_t count = m_pointCount;
    archive.Transfer(m_multiLineFlags, count);
    TransferPoints(archive, count);
    for (QPoint& unused : std::span(m_points).subspan(count))
        archive.Transfer(unused.rx(), unused.ry());
}

void CDiagramMultiLine::TransferPoints(Archive& archive, int count)
{
    if (count < 0 || count > kMaxPoints)
        archive.Fail(QString("a polyline has %1 points").arg(count));
    m_pointCount = count;
    for (QPoint& point : UsedPoints()) {
        archive.Transfer(point.rx(), point.ry());
        point = Bounded(point.x(), point.y());
    }
}

Rect CDiagramMultiLine::BoundsOf(std::span<const QPoint> points)
{
    if (points.empty())
        return {};
    Rect box = Rect::FromCorners(points.front(), points.front());
    for (const QPoint point : points) {
        box = {std::min(box.left, point.x()), std::min(box.top, point.y()), std::max(box.right, point.x()),
               std::max(box.bottom, point.y())};
    }
    return box;
}

void CDiagramMultiLine::AddPoint(QPoint point)
{
    if (m_pointCount == kMaxPoints)
        return;
    if (m_pointCount > 0) {
        const QPoint step = point - GetPoints().back();
        if (std::max(std::abs(step.x()), std::abs(step.y())) <= GetPointTolerance())
            return;
    }
    SetPoint(m_pointCount++, point);
}

void CDiagramMultiLine::SetPoint(int index, QPoint point)
{
    m_points.at(index) = Bounded(point.x(), point.y());
    RecalcBounds();
}

void CDiagramMultiLine::RecalcBounds()
{
    // Here the rectangle follows the points, so they must not follow it in turn.
    const auto points = m_points;
    SetRect(BoundsOf(GetPoints()));
    m_points = points;
    Invalidate();
}

void CDiagramMultiLine::OnRectChanged(const Edges& before)
{
    // The difference of the whole parts: many small moves then add up to what one large move gives.
    const QPoint shift = GetStoredEdges().Truncated().TopLeft() - before.Truncated().TopLeft();
    for (QPoint& point : UsedPoints())
        point = Bounded(point.x() + shift.x(), point.y() + shift.y());
}

void CDiagramMultiLine::SetComposeFlag(bool member)
{
    if (!member)
        std::ranges::copy(PointsIn(GetStoredEdges().AtZoom(1), 1), m_points.begin());
    CDiagramEntity::SetComposeFlag(member);
}

void CDiagramMultiLine::RePosition(const Rect&, const Rect&, double factor)
{
    const QPoint origin = GetStoredEdges().Truncated().TopLeft();
    for (QPoint& point : UsedPoints()) {
        const QPoint offset = point - origin;
        point = Bounded(origin.x() + offset.x() * factor, origin.y() + offset.y() * factor);
    }
}

std::vector<QPoint> CDiagramMultiLine::PointsIn(const Rect& rect, double zoom) const
{
    std::vector<QPoint> mapped;
    mapped.reserve(m_pointCount + 1);
    if (IsComposite()) {
        const Rect from = BoundsOf(GetPoints());
        for (const QPoint point : GetPoints()) {
            mapped.push_back(Bounded(Stretch(point.x(), from.left, from.Width(), rect.left, rect.Width()),
                                     Stretch(point.y(), from.top, from.Height(), rect.top, rect.Height())));
        }
        return mapped;
    }

    const QPoint shift = rect.TopLeft() - GetStoredEdges().AtZoom(zoom).TopLeft();
    for (const QPoint point : GetPoints())
        mapped.push_back(Zoomed(point, zoom) + shift);
    return mapped;
}

std::vector<QPoint> CDiagramMultiLine::MapPoints(const Rect& rect) const
{
    std::vector<QPoint> points = PointsIn(rect, GetZoom());
    if (*m_endPoint && !points.empty())
        points.push_back(Zoomed(**m_endPoint, GetZoom()));
    return points;
}

HitCode CDiagramMultiLine::GetHitCodeIn(QPoint point, const Rect& rect) const
{
    const HitCode hit = LineGeometry::GetHitCodeIn(point, rect);
    return hit == HitCode::None && rect.Contains(point) ? HitCode::Body : hit;
}

Rect CDiagramMultiLine::GetPaintBounds(double zoom) const
{
    const Rect rect = GetEdges().AtZoom(zoom);
    const int margin = GetPaintMargin(zoom);
    return CDiagramEntity::GetPaintBounds(zoom).United(
        BoundsOf(PointsIn(rect, zoom)).Inflated(margin, margin));
}

void CDiagramMultiLine::Draw(Painter& painter, const Rect& rect)
{
    painter.SetPen({kBlack});
    painter.Polyline(MapPoints(rect));
}

void CDiagramMultiLine::DrawSelectionMarkers(Painter& painter, const Rect& rect) const
{
    painter.SetBrush({kBlack});
    for (const QPoint point : PointsIn(rect, GetZoom()))
        painter.Rectangle(MarkerAround(point, GetMarkerSize()));
}

const KindRegistration kRegistration{KindRow<CDiagramMultiLine>(kWithTextForm)};

}  // namespace vexo
