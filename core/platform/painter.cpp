#include "core/platform/painter.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <utility>

namespace vexo {
namespace {

constexpr int kMaxPenWidth = 1000;
constexpr int kFullCircle = 360 * 16;

QPen ToQPen(const Pen& pen)
{
    if (pen.style == PenStyle::Null)
        return Qt::NoPen;
    if (pen.width > 1) {
        const qreal width = std::min(pen.width, kMaxPenWidth);
        return {pen.color.ToQColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    }

    QPen thin(pen.color.ToQColor(), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    switch (pen.style) {
    case PenStyle::Dash:
        thin.setDashPattern({18, 6});
        break;
    case PenStyle::Dot:
        thin.setDashPattern({3, 3});
        break;
    case PenStyle::DashDot:
        thin.setDashPattern({9, 6, 3, 6});
        break;
    case PenStyle::DashDotDot:
        thin.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        break;
    }
    return thin;
}

QBrush ToQBrush(const Brush& brush)
{
    constexpr Qt::BrushStyle kPatterns[] = {Qt::NoBrush,      Qt::SolidPattern,    Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    const auto index = static_cast<size_t>(brush.style);
    if (brush.style == BrushStyle::Halftone)
        return {brush.color.ToQColor(), Qt::Dense4Pattern};
    return {brush.color.ToQColor(), index < std::size(kPatterns) ? kPatterns[index] : Qt::SolidPattern};
}

bool HasGaps(const Brush& brush)
{
    return brush.style != BrushStyle::Null && brush.style != BrushStyle::Solid;
}

/// Qt outlines a rectangle around its right and bottom edge, so this one ends a pixel earlier.
QRect OutlineOf(const Rect& rect)
{
    return rect.ToQRect().adjusted(0, 0, -1, -1);
}

/// The pixel that a thin line reaches just before `to`.
QPoint PixelBefore(QPoint from, QPoint to)
{
    const QPointF way = QPointF(to) - QPointF(from);
    return to - (way / std::max(std::abs(way.x()), std::abs(way.y()))).toPoint();
}

/// Where the ray from the centre through `point` meets the ellipse, in Qt's measure: sixteenths of a degree
/// on the circle that the ellipse is stretched from.
int AngleOf(const Rect& box, QPoint point)
{
    const double x = (point.x() - (box.left + box.right) / 2.0) * box.Height();
    const double y = ((box.top + box.bottom) / 2.0 - point.y()) * box.Width();
    return qRound(qRadiansToDegrees(std::atan2(y, x)) * 16);
}

}  // namespace

Painter::Scope::Scope(Painter& painter)
    : m_painter(painter)
    , m_state(painter.m_state)
    , m_clips(painter.m_clips)
{}

Painter::Scope::~Scope()
{
    m_painter.m_state = m_state;
    for (; m_painter.m_clips > m_clips; --m_painter.m_clips)
        m_painter.m_qt.restore();
}

Painter::Painter(QPainter& painter)
    : m_qt(painter)
{
    m_qt.save();
    m_qt.setRenderHint(QPainter::Antialiasing, false);
}

Painter::Painter(QPaintDevice* device)
    : m_owned(std::in_place, device)
    , m_qt(*m_owned)
{
    m_qt.save();
}

Painter::~Painter()
{
    for (int saved = m_clips + 1; saved > 0; --saved)
        m_qt.restore();
}

void Painter::Clip(const Rect& rect)
{
    m_qt.save();
    ++m_clips;
    m_qt.setClipRect(rect.ToQRect(), Qt::IntersectClip);
}

void Painter::Clip(const QPainterPath& path)
{
    m_qt.save();
    ++m_clips;
    m_qt.setClipPath(path, Qt::IntersectClip);
}

/// Runs `draw` with the pen and `brush`; before that in the background colour, if there are gaps to fill.
template <class Draw>
void Painter::DrawFigure(const Brush& brush, const Draw& draw)
{
    const bool isDashed = HasPen() && HasThinPen() && m_state.pen.style != PenStyle::Solid;
    if (m_state.bkMode == BkMode::Opaque && (isDashed || HasGaps(brush))) {
        m_qt.setPen(ToQPen(isDashed ? Pen{m_state.bkColor} : kNullPen));
        m_qt.setBrush(ToQBrush(HasGaps(brush) ? Brush{m_state.bkColor} : kNullBrush));
        draw();
    }
    m_qt.setPen(ToQPen(m_state.pen));
    m_qt.setBrush(ToQBrush(brush));
    draw();
}

void Painter::LineTo(QPoint point)
{
    Line(std::exchange(m_position, point), point);
}

void Painter::Line(QPoint from, QPoint to)
{
    if (!HasPen() || (from == to && HasThinPen()))
        return;
    if (HasThinPen())
        to = PixelBefore(from, to);

    const bool isStraight = from.x() == to.x() || from.y() == to.y();
    if (HasThinPen() && isStraight && m_state.pen.style == PenStyle::Solid) {
        const QRect pixels = Rect::FromCorners(from, to).ToQRect().adjusted(0, 0, 1, 1);
        m_qt.fillRect(pixels, m_state.pen.color.ToQColor());
    } else {
        DrawFigure(kNullBrush, [&] { from == to ? m_qt.drawPoint(from) : m_qt.drawLine(from, to); });
    }
}

void Painter::Polyline(std::span<const QPoint> points)
{
    if (points.size() > 2 && !(HasThinPen() && m_state.pen.style == PenStyle::Solid)) {
        // In one stroke, so that dashes run on and corners are joined.
        DrawFigure(kNullBrush, [&] { m_qt.drawPolyline(points.data(), static_cast<int>(points.size())); });
        return;
    }
    if (points.size() > 2 && HasPen()) {
        // A thin curve or grid in one call: each corner is drawn once, and only the last pixel is left out.
        std::vector<QPoint> route;
        route.reserve(points.size());
        for (const QPoint point : points) {
            if (route.empty() || point != route.back())
                route.push_back(point);
        }
        if (route.size() < 2)
            return;
        route.back() = PixelBefore(route[route.size() - 2], route.back());
        DrawFigure(kNullBrush, [&] { m_qt.drawPolyline(route.data(), static_cast<int>(route.size())); });
        return;
    }
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
}

void Painter::Lines(std::span<const QLine> lines)
{
    if (!HasPen())
        return;
    if (!HasThinPen() || m_state.pen.style == PenStyle::Solid) {
        for (const QLine& line : lines)
            Line(line.p1(), line.p2());
        return;
    }
    std::vector<QLine> shortened;
    shortened.reserve(lines.size());
    for (const QLine& line : lines) {
        if (line.p1() != line.p2())
            shortened.emplace_back(line.p1(), PixelBefore(line.p1(), line.p2()));
    }
    DrawFigure(kNullBrush, [&] { m_qt.drawLines(shortened.data(), static_cast<int>(shortened.size())); });
}

void Painter::SmoothLine(QPoint from, QPoint to, const Pen& pen)
{
    constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
    const auto index = static_cast<size_t>(pen.style);
    if (index >= std::size(kStyles))
        return;
    const QPointF toPixelCentre(0.5, 0.5);
    m_qt.setPen(
        QPen(pen.color.ToQColor(), std::clamp(pen.width, 1, kMaxPenWidth), kStyles[index], Qt::FlatCap));
    m_qt.setRenderHint(QPainter::Antialiasing);
    m_qt.drawLine(from + toPixelCentre, to + toPixelCentre);
    m_qt.setRenderHint(QPainter::Antialiasing, false);
}

void Painter::Rectangle(const Rect& rect)
{
    const Rect box = rect.Normalized();
    if (box.IsEmpty())
        return;
    if (m_state.pen.style == PenStyle::Solid && HasThinPen()) {
        if (box.Width() > 2 && box.Height() > 2)
            FillRect(box.Deflated(1, 1), m_state.brush);
        FrameRect(box, m_state.pen.color);
    } else {
        DrawFigure(m_state.brush, [&] { m_qt.drawRect(OutlineOf(box)); });
    }
}

void Painter::RoundRect(const Rect& rect, QSize corner)
{
    if (!rect.Normalized().IsEmpty())
        DrawFigure(m_state.brush, [&] {
            m_qt.drawRoundedRect(OutlineOf(rect), corner.width() / 2.0, corner.height() / 2.0);
        });
}

void Painter::Ellipse(const Rect& box)
{
    if (!box.Normalized().IsEmpty())
        DrawFigure(m_state.brush, [&] { m_qt.drawEllipse(OutlineOf(box)); });
}

void Painter::Arc(const Rect& box, QPoint start, QPoint end)
{
    DrawArcShape(box.Normalized(), start, end, ArcShape::Open);
}

void Painter::Pie(const Rect& box, QPoint start, QPoint end)
{
    DrawArcShape(box.Normalized(), start, end, ArcShape::Pie);
}

void Painter::Chord(const Rect& box, QPoint start, QPoint end)
{
    DrawArcShape(box.Normalized(), start, end, ArcShape::Chord);
}

void Painter::DrawArcShape(const Rect& box, QPoint start, QPoint end, ArcShape shape)
{
    if (box.IsEmpty())
        return;
    const int from = AngleOf(box, start);
    const int turn = (AngleOf(box, end) - from + kFullCircle) % kFullCircle;
    const int span = turn == 0 ? kFullCircle : turn;
    DrawFigure(shape == ArcShape::Open ? kNullBrush : m_state.brush, [&] {
        if (shape == ArcShape::Open)
            m_qt.drawArc(OutlineOf(box), from, span);
        else if (shape == ArcShape::Pie)
            m_qt.drawPie(OutlineOf(box), from, span);
        else
            m_qt.drawChord(OutlineOf(box), from, span);
    });
}

void Painter::Polygon(std::span<const QPoint> points)
{
    if (points.size() >= 2)
        DrawFigure(m_state.brush, [&] { m_qt.drawPolygon(points.data(), static_cast<int>(points.size())); });
}

void Painter::SetPixel(QPoint point, Color color)
{
    FillSolidRect(Rect::FromSize(point, {1, 1}), color);
}

void Painter::FillSolidRect(const Rect& rect, Color color)
{
    if (!rect.Normalized().IsEmpty())
        m_qt.fillRect(rect.ToQRect(), color.ToQColor());
}

void Painter::FillRect(const Rect& rect, const Brush& brush)
{
    if (brush.style == BrushStyle::Solid) {
        FillSolidRect(rect, brush.color);
    } else if (HasGaps(brush) && !rect.Normalized().IsEmpty()) {
        if (m_state.bkMode == BkMode::Opaque)
            FillSolidRect(rect, m_state.bkColor);
        m_qt.fillRect(rect.ToQRect(), ToQBrush(brush));
    }
}

void Painter::Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight)
{
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    FillSolidRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillSolidRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void Painter::DrawEdge(const Rect& rect, Edge edge)
{
    using namespace classic;
    const Rect outer = rect.Normalized();
    if (edge == Edge::Raised || edge == Edge::Bump)
        Draw3dRect(outer, kLight, kDarkShadow);
    else
        Draw3dRect(outer, kButtonShadow, kButtonHighlight);

    const Rect inner = outer.Deflated(1, 1);
    if (inner.IsEmpty())
        return;
    if (edge == Edge::Raised || edge == Edge::Etched)
        Draw3dRect(inner, kButtonHighlight, kButtonShadow);
    else
        Draw3dRect(inner, kDarkShadow, kLight);
}

void Painter::DrawFocusRect(const Rect& rect)
{
    const Scope scope(*this);
    SetBkMode(BkMode::Opaque);
    SetBkColor(kWhite);
    const Rect r = rect.Normalized();
    for (const Rect& side :
         {Rect{r.left, r.top, r.right, r.top + 1}, Rect{r.left, r.top, r.left + 1, r.bottom},
          Rect{r.right - 1, r.top, r.right, r.bottom}, Rect{r.left, r.bottom - 1, r.right, r.bottom}})
        FillRect(side, {kBlack, BrushStyle::Halftone});
}

}  // namespace vexo
