#pragma once

#include "core/platform/numbers.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace vexo {

/// No coordinate lies further out, so that sums and small multiples of coordinates fit an `int`.
constexpr int kMaxCoordinate = 1'000'000;

/// Truncates toward zero and limits to the range of coordinates.
constexpr int ToCoordinate(double value)
{
    return std::clamp(Truncate(value), -kMaxCoordinate, kMaxCoordinate);
}

/// A rectangle that excludes its right and bottom edge. It may be inverted, as the box of a line is.
/// Points and sizes are `QPoint` and `QSize`.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromCorners(QPoint a, QPoint b) { return {a.x(), a.y(), b.x(), b.y()}; }
    static constexpr Rect FromSize(QPoint topLeft, QSize size)
    {
        return FromCorners(topLeft, topLeft + QPoint(size.width(), size.height()));
    }
    static constexpr Rect FromQRect(const QRect& rect) { return FromSize(rect.topLeft(), rect.size()); }

    /// Negative for an inverted rectangle.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr QSize Size() const { return {Width(), Height()}; }
    constexpr QPoint TopLeft() const { return {left, top}; }
    constexpr QPoint BottomRight() const { return {right, bottom}; }
    constexpr QPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// An inverted rectangle is empty and contains nothing.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(QPoint p) const
    {
        return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
    }
    constexpr bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    constexpr Rect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    constexpr Rect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect Translated(QPoint by) const { return Translated(by.x(), by.y()); }
    constexpr Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr Rect Deflated(int dx, int dy) const { return Inflated(-dx, -dy); }

    /// All zero when the two share no pixel.
    constexpr Rect Intersected(const Rect& other) const
    {
        const Rect shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return shared.IsEmpty() ? Rect{} : shared;
    }
    /// An empty rectangle adds nothing.
    constexpr Rect United(const Rect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// The pixels of the normalised rectangle.
    constexpr QRect ToQRect() const { return {Normalized().TopLeft(), Normalized().Size()}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vexo
