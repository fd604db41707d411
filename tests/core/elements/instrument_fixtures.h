#pragma once

#include "core/diagram/element_kinds.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

namespace vexo {

/// The element drawn at the origin, in an image that it fills.
inline TestImage DrawnAt(CDiagramEntity& element, QSize size, double zoom = 1)
{
    element.SetRect(Rect::FromSize({}, size));
    return {size * zoom, [&](Painter& painter) { element.DrawObject(painter, zoom); }};
}

/// The box around the pixels of one colour.
inline Rect BoundsOf(const TestImage& image, Color color)
{
    Rect bounds;
    for (int y = 0; y < image.Image().height(); ++y) {
        for (int x = 0; x < image.Image().width(); ++x) {
            if (image.At(x, y) == color)
                bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

/// Starts a run in which the element's variable has `value`.
inline void RunWith(CDiagramEntity& element, double value)
{
    element.SetRuning(true);
    element.UpdateVariableValue(element.GetVariable(), value);
}

/// A flag block that begins with `first` and goes on with the usual fill.
inline QByteArray FlagBytes(const char* first = "")
{
    return Hex(first).leftJustified(100, '\xAA');
}

}  // namespace vexo
