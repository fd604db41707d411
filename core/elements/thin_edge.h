#pragma once

#include "core/platform/painter.h"

// The three-dimensional borders of one pixel that instruments are framed with.
namespace vexo {

inline void DrawRaisedInnerEdge(Painter& painter, const Rect& rect)
{
    painter.Draw3dRect(rect, classic::kButtonHighlight, classic::kButtonShadow);
}

inline void DrawRaisedOuterEdge(Painter& painter, const Rect& rect)
{
    painter.Draw3dRect(rect, classic::kLight, classic::kDarkShadow);
}

inline void DrawSunkenOuterEdge(Painter& painter, const Rect& rect)
{
    painter.Draw3dRect(rect, classic::kButtonShadow, classic::kButtonHighlight);
}

}  // namespace vexo
