#include "core/diagram/canvas/paper.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace vexo {

namespace {

/// With its right and bottom edge, on which an element may end.
Rect AllowedArea(const Paper& paper)
{
    if (paper.restraints == Restraints::None)
        return {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
    const QMargins inset = paper.restraints == Restraints::Margins ? paper.margins : QMargins();
    return {inset.left(), inset.top(), paper.size.width() - inset.right(),
            paper.size.height() - inset.bottom()};
}

/// Unlike `std::clamp` it bears bounds that have crossed; the lower one then holds.
template <class Number>
Number Between(Number low, Number value, Number high)
{
    return std::max(low, std::min(value, high));
}

bool IsGridPixel(int pixel, double spacing)
{
    return Zoomed(std::round(pixel / spacing), spacing) == pixel;
}

/// Builds one row of dots and stamps it, which is far cheaper than drawing each dot.
void PaintGrid(const Paper& paper, QPainter& painter, const Rect& area, double zoom)
{
    QImage row(area.Width(), 1, QImage::Format_RGB32);
    for (int x = area.left; x < area.right; ++x) {
        const Color color = IsGridPixel(x, paper.grid.width() * zoom) ? paper.gridColor : paper.background;
        row.setPixel(x - area.left, 0, color.ToQColor().rgb());
    }
    for (int y = area.top; y < area.bottom; ++y) {
        if (IsGridPixel(y, paper.grid.height() * zoom))
            painter.drawImage(area.left, y, row);
    }
}

void PaintMargins(const Paper& paper, QPainter& painter, double zoom)
{
    const QMargins& margins = paper.margins;
    const Rect sheet = paper.ZoomedRect(zoom);
    const int left = Zoomed(margins.left(), zoom);
    const int top = Zoomed(margins.top(), zoom);
    const int right = sheet.right - Zoomed(margins.right(), zoom) - 1;
    const int bottom = sheet.bottom - Zoomed(margins.bottom(), zoom) - 1;

    const std::pair<int, Rect> lines[] = {
        {margins.left(), {left, top, left + 1, bottom}},
        {margins.right(), {right, top, right + 1, bottom + 1}},
        {margins.top(), {left, top, right, top + 1}},
        {margins.bottom(), {left, bottom, right, bottom + 1}},
    };
    for (const auto& [margin, line] : lines) {
        if (margin != 0)
            painter.fillRect(line.ToQRect(), paper.marginColor.ToQColor());
    }
}

}  // namespace

QPoint Paper::Snap(QPoint point) const
{
    const auto snap = [](int value, int step) {
        return ToCoordinate(step * std::floor(double(value) / step + 0.5));
    };
    return snapToGrid ? QPoint(snap(point.x(), grid.width()), snap(point.y(), grid.height())) : point;
}

QPoint Paper::Restrain(QPoint point) const
{
    const Rect area = AllowedArea(*this);
    return {Between(area.left, point.x(), area.right), Between(area.top, point.y(), area.bottom)};
}

QPointF Paper::RestrainMove(const Edges& box, QPointF move) const
{
    const Rect area = AllowedArea(*this);
    return {Between(area.left - box.left, move.x(), area.right - box.right),
            Between(area.top - box.top, move.y(), area.bottom - box.bottom)};
}

QSize Paper::SmallestSize(QPoint corner) const
{
    QSize smallest(0, 0);
    if (restraints != Restraints::None)
        smallest = {corner.x(), corner.y()};
    if (restraints == Restraints::Margins)
        smallest =
            smallest.expandedTo({margins.left(), margins.top()}) + QSize(margins.right(), margins.bottom());
    return smallest.expandedTo({1, 1});
}

Rect Paper::ZoomedRect(double zoom) const
{
    return {0, 0, Zoomed(size.width(), zoom) + 1, Zoomed(size.height(), zoom) + 1};
}

void Paper::Paint(QPainter& painter, const Rect& exposed, double zoom) const
{
    const Rect area = ZoomedRect(zoom).Intersected(exposed);
    if (area.IsEmpty())
        return;
    painter.fillRect(area.ToQRect(), background.ToQColor());
    if (gridVisible)
        PaintGrid(*this, painter, area, zoom);
    if (marginsVisible)
        PaintMargins(*this, painter, zoom);
}

}  // namespace vexo
