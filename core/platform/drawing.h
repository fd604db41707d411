#pragma once

#include "core/platform/painter.h"

#include <QList>

// Small drawings that elements and pages share. Each leaves the painter as it found it.
namespace vexo {

/// A blue frame of four pixels around the rectangle.
void UgDrawFrame(Painter& painter, const Rect& rect);
/// A scale along the left edge, with ticks across the rectangle.
void UgDrawVKedu(Painter& painter, const Rect& rect, int divisions, Color color);
/// A scale along the bottom edge, with ticks across the rectangle.
void UgDrawHKedu(Painter& painter, const Rect& rect, int divisions, Color color);
/// Where the scale of a meter stands, so that the meter can keep its other texts off it.
struct WatchFace {
    QList<Rect> labels;  ///< of those written, from the low end
    QList<Rect> dots;
};
/// The half circle of dots and labels of a meter, in the painter's font. Where labels would overlap in it,
/// they are written in the first of the smaller fonts in which none does, or else in the last of them with
/// only every other one, or fewer, but both ends; the first alone where even those two overlap.
WatchFace DrawWatchFace(Painter& painter, const Rect& rect, Color textColor, int maximum, int minimum,
                        int labels, double zoom = 1, const QList<LOGFONT>& smallerFonts = {});
/// The face of a push button that shows a colour.
void DrawColorButton(Painter& painter, const Rect& rect, Color color, bool pressed, bool enabled);

/// Draws a picture file: scaled into `rect` when it is stretched or has a transparent colour, else cut to it.
/// False when the file is missing or damaged. Whoever paints it repeatedly keeps a `LoadPicture` instead.
bool DisplayBMP(Painter& painter, const Rect& rect, const QString& file, bool stretch,
                std::optional<Color> transparent = {});

}  // namespace vexo
