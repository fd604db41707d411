#include "core/elements/shapes/lines.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/direction.h"
#include "core/platform/painter.h"

#include <numbers>

namespace vexo {

namespace {

/// The length of the head as a share of the line. Only the horizontal extent shortens it.
double ArrowShare(const Rect& line)
{
    constexpr int kLongestHead = 40;
    for (const double share : {0.1, 0.05}) {
        if (Truncate(std::abs(line.Width()) * share) <= kLongestHead)
            return share;
    }
    return 0;
}

std::array<QPoint, 3> ArrowHead(const Rect& line)
{
    constexpr double kHalfAngle = std::numbers::pi / 10;
    const QPointF back = QPointF(line.TopLeft() - line.BottomRight()) * ArrowShare(line);
    const auto barb = [&](double angle) {
        return QPoint(Truncate(line.right + back.x() * std::cos(angle) - back.y() * std::sin(angle)),
                      Truncate(line.bottom + back.x() * std::sin(angle) + back.y() * std::cos(angle)));
    };
    return {line.BottomRight(), barb(kHalfAngle), barb(-kHalfAngle)};
}

double DistanceToLine(QPoint point, const Rect& line)
{
    const QPointF along = line.BottomRight() - line.TopLeft();
    const QPointF offset = point - line.TopLeft();
    const double squared = QPointF::dotProduct(along, along);
    const double share = squared > 0 ? std::clamp(QPointF::dotProduct(offset, along) / squared, 0.0, 1.0) : 0;
    const QPointF away = offset - along * share;
    return std::hypot(away.x(), away.y());
}

}  // namespace

CDrawLine::CDrawLine()
{
    SetMinimumSize(kNoSizeLimit);
}

void CDrawLine::Draw(Painter& painter, const Rect& rect)
{
    painter.SmoothLine(rect.TopLeft(), rect.BottomRight(), GetPen());
}

void CDrawTLine::Draw(Painter& painter, const Rect& rect)
{
    const Axes axes{std::abs(rect.Width()) < std::abs(rect.Height())};
    const Rect box = axes(rect.Normalized());
    const int middle = box.Center().y();
    DrawLine(painter, m_designColors.line, GetLogFontWidth(), GetLogFontType(), axes(box.left, middle),
             axes(box.right, middle));
}

CDrawLineEx::CDrawLineEx()
{
    m_designColors.line = m_currentColors.line = kBlack;
    SetLogFontWidth(0);
}

void CDrawLineEx::Serialize(Archive& archive)
{
    CDiagramLine::Serialize(archive);
    archive.Transfer(m_flags, m_arrow);
}

void CDrawLineEx::Draw(Painter& painter, const Rect& rect)
{
    // The addition keeps a product such as 1.2 x 5 from falling just short of a whole number.
    Pen pen = GetPen();
    pen.width = Truncate((GetZoom() + 0.00001) * std::max(pen.width, 1));
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(pen);
    painter.Line(rect.TopLeft(), rect.BottomRight());
    if (m_arrow) {
        painter.SetPen({pen.color});
        painter.SetBrush({pen.color});
        painter.Polygon(ArrowHead(rect));
    }
}

Rect CDrawLineEx::GetPaintBounds(double zoom) const
{
    Rect bounds = CDiagramLine::GetPaintBounds(zoom);
    if (m_arrow) {
        for (const QPoint corner : ArrowHead(GetEdges().AtZoom(zoom)))
            bounds = bounds.United(Rect::FromSize(corner, {1, 1}).Inflated(1, 1));
    }
    return bounds;
}

HitCode CDrawLineEx::GetHitCode(QPoint point) const
{
    return HitWithin(point, GetRect(), std::max(1, GetLogFontWidth() / 2));
}

HitCode CDrawLineEx::GetHitCodeIn(QPoint point, const Rect& rect) const
{
    return HitWithin(point, GetEdges().Orient(rect), std::max(2, GetLogFontWidth()));
}

HitCode CDrawLineEx::HitWithin(QPoint point, const Rect& line, int reach) const
{
    const HitCode hit = HitLine(point, line, GetMarkerSize());
    return hit == HitCode::None && DistanceToLine(point, line) <= reach ? HitCode::Body : hit;
}

CDrawGrid::CDrawGrid()
{
    m_designColors.line = m_currentColors.line = kGreen;
    SetAllowActionType(AllowedActions::None);
}

void CDrawGrid::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_rows, m_columns);
}

void CDrawGrid::SetRowCol(int rows, int columns)
{
    m_rows = rows;
    m_columns = columns;
}

void CDrawGrid::Draw(Painter& painter, const Rect& rect)
{
    constexpr int kMostCells = 2000;
    const Rect box = rect.Normalized();
    const int columns = std::clamp(m_columns, 1, kMostCells);
    const int rows = std::clamp(m_rows, 1, kMostCells);
    const int width = box.Width() / columns;
    const int height = box.Height() / rows;

    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    for (int i = 0; i <= columns; ++i)
        painter.Line({box.left + i * width, box.top}, {box.left + i * width, box.top + rows * height});
    for (int i = 0; i <= rows; ++i)
        painter.Line({box.left, box.top + i * height}, {box.left + columns * width, box.top + i * height});
}

const KindRegistration kRegistration{KindRow<CDrawLine>(), KindRow<CDrawTLine>(), KindRow<CDrawLineEx>(),
                                     KindRow<CDrawGrid>()};

}  // namespace vexo
