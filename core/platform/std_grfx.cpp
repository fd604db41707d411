#include "core/platform/std_grfx.h"

namespace vexo {
namespace {

void DrawRing(Painter& painter, const Rect& rect, const Pen& topLeft, const Pen& bottomRight)
{
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    painter.SetPen(topLeft);
    painter.Polyline({{rect.left, bottom}, {rect.left, rect.top}, {right, rect.top}});
    painter.SetPen(bottomRight);
    painter.Polyline({{right, rect.top}, {right, bottom}, {rect.left, bottom}});
    painter.SetPen({});
}

void DrawBox(Painter& painter, const Rect& rect, const Pen& pen, const Brush& brush)
{
    painter.SetPen(pen);
    painter.SetBrush(brush);
    painter.Rectangle(rect);
    painter.SetBrush({});
}

}  // namespace

void CStdGrfx::draw3dFrame(Painter& painter, const Rect& rect)
{
    DrawRing(painter, rect, highlightPen(), shadowPen());
}

void CStdGrfx::drawsunken3dFrame(Painter& painter, const Rect& rect)
{
    DrawRing(painter, rect, shadowPen(), highlightPen());
}

void CStdGrfx::drawdoublesunken3dFrame(Painter& painter, const Rect& rect)
{
    drawsunken3dFrame(painter, rect);
    DrawRing(painter, rect.Deflated(1, 1), darkshadowPen(), lightPen());
}

void CStdGrfx::drawframed3dBox(Painter& painter, const Rect& rect)
{
    DrawBox(painter, rect, darkshadowPen(), dialogBrush());
    draw3dFrame(painter, rect.Deflated(1, 1));
}

void CStdGrfx::drawsunkenframed3dWindow(Painter& painter, const Rect& rect)
{
    DrawBox(painter, rect, windowPen(), windowBrush());
    drawdoublesunken3dFrame(painter, rect);
}

}  // namespace vexo
