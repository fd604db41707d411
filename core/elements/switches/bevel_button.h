#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

// The face that every push button of a plant screen has.
namespace vexo {

class Painter;

/// Fills `rect` with `face`, inside two rings of light and shade made from `bevel`.
void PaintBevelButton(Painter& painter, const Rect& rect, Color face, Color bevel, bool sunken);
/// Where the caption is centred. It shifts while the mouse holds the button.
Rect BevelCaptionRect(const Rect& rect, bool held);

}  // namespace vexo
