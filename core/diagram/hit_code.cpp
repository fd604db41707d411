#include "core/diagram/hit_code.h"

#include <cmath>

namespace vexo {

namespace {

Rect Transposed(const Rect& rect)
{
    return {rect.top, rect.left, rect.bottom, rect.right};
}

/// For a line that has one pixel in each column. Its rows change steadily, so the outermost columns decide.
bool FlatLineTouches(const Rect& line, const Rect& area)
{
    const int lastColumn = line.right + (line.Width() > 0 ? -1 : 1);
    const int from = std::max(std::min(line.left, lastColumn), area.left);
    const int to = std::min(std::max(line.left, lastColumn), area.right - 1);
    if (from > to)
        return false;

    const auto rowAt = [&](int x) {
        return line.top + std::lround(double(x - line.left) * line.Height() / line.Width());
    };
    return std::min(rowAt(from), rowAt(to)) < area.bottom && std::max(rowAt(from), rowAt(to)) >= area.top;
}

}  // namespace

QPoint HandleDirection(HitCode handle)
{
    constexpr QPoint kDirections[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}};
    return IsHandle(handle) ? kDirections[int(handle) - int(HitCode::TopLeft)] : QPoint();
}

QPoint HandleCenter(HitCode handle, const Rect& rect)
{
    const auto along = [](int direction, int start, int end) {
        if (direction == 0)
            return start + (end - start) / 2;
        return direction < 0 ? start : end;
    };
    const QPoint direction = HandleDirection(handle);
    return {along(direction.x(), rect.left, rect.right), along(direction.y(), rect.top, rect.bottom)};
}

Rect MarkerAround(QPoint center, QSize markerSize)
{
    return Rect::FromCorners(center, center)
        .Inflated(ToCoordinate(markerSize.width() / 2), ToCoordinate(markerSize.height() / 2));
}

Rect MarkerRect(HitCode code, const Rect& rect, QSize markerSize)
{
    return IsHandle(code) ? MarkerAround(HandleCenter(code, rect), markerSize) : rect;
}

HitCode HitBox(QPoint point, const Rect& rect, QSize markerSize)
{
    HitCode hit = rect.Contains(point) ? HitCode::Body : HitCode::None;
    for (const HitCode handle : kHandles) {
        if (MarkerRect(handle, rect, markerSize).Contains(point))
            hit = handle;
    }
    return hit;
}

int doCoordinateExchange(const Rect& before, const Rect& after, HitCode handle)
{
    if (before == after || after.IsEmpty())
        return 0;
    const QPoint direction = HandleDirection(handle);
    int crossed = 0;
    if (direction.x() != 0 && after.left == before.right && before.left > before.right)
        crossed |= direction.x() > 0 ? 1 : 2;
    if (direction.y() != 0 && after.top == before.bottom)
        crossed |= direction.y() > 0 ? 4 : 8;
    return crossed;
}

bool LineTouches(const Rect& line, const Rect& area)
{
    if (area.IsEmpty() || line.TopLeft() == line.BottomRight())
        return false;
    if (std::abs(line.Width()) >= std::abs(line.Height()))
        return FlatLineTouches(line, area);
    return FlatLineTouches(Transposed(line), Transposed(area));
}

HitCode HitLine(QPoint point, const Rect& line, QSize markerSize)
{
    for (const HitCode end : {HitCode::BottomRight, HitCode::TopLeft}) {
        if (MarkerRect(end, line, markerSize).Contains(point))
            return end;
    }
    const Rect near = Rect::FromSize(point, {1, 1}).Inflated(1, 1);
    return LineTouches(line, near) ? HitCode::Body : HitCode::None;
}

}  // namespace vexo
