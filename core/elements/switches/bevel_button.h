#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

class QString;

// The face that every push button of a plant screen has.
namespace vexo {

class Painter;
struct LOGFONT;

/// Fills `rect` with `face`, inside two rings of light and shade made from `bevel`.
void PaintBevelButton(Painter& painter, const Rect& rect, Color face, Color bevel, bool sunken);
/// Where the caption is centred. It shifts while the mouse holds the button.
Rect BevelCaptionRect(const Rect& rect, bool held);
/// Clips the painter to the face, so that a caption never reaches past the button, wherever it is drawn, and
/// gives the rectangle in which the caption is centred. A caption in `font` that is wider than the face
/// starts at the face's left edge instead, so that it shows its beginning rather than its middle. An upright
/// caption, one character a line, stays centred.
Rect CutBevelCaption(Painter& painter, const Rect& rect, bool held, const LOGFONT& font,
                     const QString& caption);

}  // namespace vexo
