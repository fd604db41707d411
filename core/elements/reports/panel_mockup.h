#pragma once

#include "core/platform/geometry.h"

namespace vexo {

class Painter;

/// Draws a report panel with a sample report, as the designer shows it. `fontHeight` is that of controls.
void DrawPanelMockup(Painter& painter, const Rect& rect, double zoom, int fontHeight, bool withZones);

}  // namespace vexo
