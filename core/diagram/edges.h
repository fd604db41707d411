#pragma once

#include "core/platform/geometry.h"

namespace vexo {

/// A length or position at a zoom factor, as everything on a screen is rounded.
constexpr int Zoomed(double value, double zoom)
{
    return ToCoordinate(value * zoom + 0.5);
}

constexpr QPoint Zoomed(QPoint point, double zoom)
{
    return {Zoomed(point.x(), zoom), Zoomed(point.y(), zoom)};
}

/// The exact rectangle of an element, in unzoomed coordinates. It is inverted for a line that runs left or
/// up.
struct Edges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Edges From(const Rect& rect)
    {
        return {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)};
    }

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }

    constexpr Edges Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    constexpr Edges Translated(double dx, double dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    /// Both must be normalised. A rectangle without area counts, as the box of a level line does.
    constexpr Edges United(const Edges& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr Rect Truncated() const
    {
        return {ToCoordinate(left), ToCoordinate(top), ToCoordinate(right), ToCoordinate(bottom)};
    }
    constexpr Rect AtZoom(double zoom) const
    {
        return {Zoomed(left, zoom), Zoomed(top, zoom), Zoomed(right, zoom), Zoomed(bottom, zoom)};
    }

    /// The normalised `rect`, turned so that it runs the way these edges do.
    constexpr Rect Orient(Rect rect) const
    {
        if (right < left)
            std::swap(rect.left, rect.right);
        if (bottom < top)
            std::swap(rect.top, rect.bottom);
        return rect;
    }

    friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

}  // namespace vexo
