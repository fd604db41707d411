#pragma once

#include "core/diagram/entity.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

namespace vexo {

/// The element at that zoom, on a ground of 120 x 120.
inline TestImage Painted(CDiagramEntity& element, double zoom = 1)
{
    return {{120, 120}, [&](Painter& painter) { element.DrawObject(painter, zoom); }};
}

inline TestImage PaintedIn(CDiagramEntity& element, const Rect& rect)
{
    element.SetRect(rect);
    return Painted(element);
}

/// Starts a run in which the element's variable has that value.
inline void RunWithValue(CDiagramEntity& element, double value)
{
    element.SetVariable("level");
    element.SetUseVariableValue(true);
    element.SetRuning(true);
    element.UpdateVariableValue("level", value);
}

inline void GiveLogicResults(CDiagramEntity& element, std::initializer_list<double> results)
{
    element.UpdateLogicVariableValue(results);
}

inline void AddPoints(CDiagramEntity& element, std::initializer_list<QPoint> points)
{
    for (const QPoint point : points)
        element.AddPoint(point);
}

}  // namespace vexo
