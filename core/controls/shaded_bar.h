#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

namespace vexo {

class Painter;

/// Paints a horizontal rod in shades of one colour.
class C3DBar
{
public:
    /// A channel that would leave 0 to 255 stays as it is.
    static Color LightenColor(Color color, int amount);
    static Color DarkenColor(Color color, int amount) { return LightenColor(color, -amount); }

    void SetBarColour(Color color) { m_color = color; }
    void DrawHorizontal(Painter& painter, const Rect& rect) const;

private:
    Color m_color = Rgb(0, 100, 0);
};

}  // namespace vexo
