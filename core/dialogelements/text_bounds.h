#pragma once

#include "core/platform/font.h"
#include "core/platform/geometry.h"

// Generous estimates of the room that a text takes. They are asked for too often to lay the text out.
namespace vexo {

/// The characters allowed for a value, so that painting a short one also wipes out a long one.
constexpr qsizetype kLongestValueText = 20;

/// No character is wider than this, and no line higher.
double GlyphExtent(const LOGFONT& font);

/// `rect`, grown to the right and downwards to hold `text` when that is wrapped to its width.
Rect WrappedTextBounds(const Rect& rect, const LOGFONT& font, QStringView text);

}  // namespace vexo
