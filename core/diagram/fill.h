#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <array>
#include <span>

// The one painter of the fill modes.
namespace vexo {

class CDiagramEntity;
class Painter;
struct Brush;

/// The stored fill modes. A gradient is named for the way it leads from the fill colour to the back colour.
enum FillMode : int {
    kFillHollow = 0,
    kFillSolid = 1,
    kFillFirstHatch = 2,  ///< horizontal, vertical, forward and backward diagonal, cross, diagonal cross
    kFillLastHatch = 7,
    kFillRightwards = 8,
    kFillLeftwards = 9,
    kFillToMiddleColumn = 10,
    kFillDownwards = 11,
    kFillUpwards = 12,
    kFillToMiddleRow = 13,
};
constexpr int kFillModes = 14;

/// The picture of each mode, in "Bitmap/".
inline constexpr std::array<const char*, kFillModes> kFillPictureNames{
    "blank.bmp", "full.bmp", "hline.bmp", "vline.bmp",  "fflash.bmp", "flash.bmp",  "grid.bmp",
    "fgrid.bmp", "left.bmp", "right.bmp", "middle.bmp", "top.bmp",    "bottom.bmp", "center.bmp"};

/// A fill mode with its colours. Solid and hatched fills use `back` alone.
struct Fill {
    int mode = kFillHollow;
    Color back;
    Color fill;

    /// The element's mode in its current colours.
    static Fill Of(const CDiagramEntity& element);

    /// Solid for any mode above the hatches.
    Brush ToBrush() const;
    bool IsGradient() const { return mode >= kFillRightwards && mode <= kFillToMiddleRow; }
};

/// Paints the gradient of the mode over `rect`; nothing for a mode that is none.
void PaintGradient(Painter& painter, const Rect& rect, const Fill& fill);

// These fill a figure and outline it with the selected pen, and leave another brush selected.

void PaintFilledRect(Painter& painter, const Rect& rect, const Fill& fill);
/// A gradient also covers the corners.
void PaintFilledRoundRect(Painter& painter, const Rect& rect, QSize corner, const Fill& fill);
/// A gradient has no outline, and the two that lead to the middle are rings.
void PaintFilledEllipse(Painter& painter, const Rect& rect, const Fill& fill);
/// Mode 10 is painted as 9, and 12 and 13 as 11.
void PaintFilledPolygon(Painter& painter, std::span<const QPoint> points, const Fill& fill);

}  // namespace vexo
