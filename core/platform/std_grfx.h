#pragma once

#include "core/platform/painter.h"

namespace vexo {

/// The pens, brushes and three-dimensional frames of dialog-like faces.
/// Each frame leaves the thin black pen selected, and each filled one the white brush.
class CStdGrfx
{
public:
    static constexpr Pen shadowPen() { return {classic::kButtonShadow}; }
    static constexpr Pen darkshadowPen() { return {classic::kDarkShadow}; }
    static constexpr Pen lightPen() { return {classic::kLight}; }
    static constexpr Pen highlightPen() { return {classic::kButtonHighlight}; }
    static constexpr Pen dialogPen() { return {classic::kButtonFace}; }
    static constexpr Pen windowPen() { return {classic::kWindow}; }
    static constexpr Pen scrollPen() { return {classic::kScrollBar}; }
    static constexpr Brush dialogBrush() { return {classic::kButtonFace}; }
    static constexpr Brush windowBrush() { return {classic::kWindow}; }
    static constexpr Brush scrollBrush() { return {classic::kScrollBar}; }

    static void draw3dFrame(Painter& painter, const Rect& rect);
    static void drawsunken3dFrame(Painter& painter, const Rect& rect);
    static void drawdoublesunken3dFrame(Painter& painter, const Rect& rect);
    static void drawframed3dBox(Painter& painter, const Rect& rect);
    static void drawsunkenframed3dWindow(Painter& painter, const Rect& rect);
};

}  // namespace vexo
