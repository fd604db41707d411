#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <span>

class QRegion;

namespace vexo {

class Painter;

/// Two-colour fills, with `first` at the left or top edge and `second` at the right or bottom edge.
class CGradient
{
public:
    /// Stripes of one to four pixels, a pixel inside `rect`. With `gamma`, each channel is raised to `power`.
    static void HorizontalGradient(Painter& painter, const Rect& rect, Color first, Color second,
                                   bool gamma = false, double power = 1);
    static void VerticalGradient(Painter& painter, const Rect& rect, Color first, Color second,
                                 bool gamma = false, double power = 1);

    /// Stripes that are as long as the region is at their first column or row.
    static void HorizontalGradient(Painter& painter, const QRegion& region, Color first, Color second);
    static void VerticalGradient(Painter& painter, const QRegion& region, Color first, Color second);

    /// Smooth fills of a rectangle, a polygon, or the ellipse in a rectangle.
    static void HorizontalGradientPlus(Painter& painter, const Rect& rect, Color first, Color second);
    static void VerticalGradientPlus(Painter& painter, const Rect& rect, Color first, Color second);
    static void HorizontalGradientPlus(Painter& painter, std::span<const QPoint> points, Color first,
                                       Color second);
    static void VerticalGradientPlus(Painter& painter, std::span<const QPoint> points, Color first,
                                     Color second);
    static void HorizontalGradientOvalPlus(Painter& painter, const Rect& rect, Color first, Color second);
    static void VerticalGradientOvalPlus(Painter& painter, const Rect& rect, Color first, Color second);
};

}  // namespace vexo
