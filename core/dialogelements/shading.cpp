#include "core/dialogelements/shading.h"

#include "core/platform/painter.h"

namespace vexo {

Color Shade(Color from, Color to, double step, double steps)
{
    if (step >= steps)
        return steps > 0 ? to : from;
    const auto channel = [=](int a, int b) { return a + Truncate(step * (b - a) / steps); };
    return Rgb(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()),
               channel(from.Blue(), to.Blue()));
}

void DrawShadeLine(Painter& painter, Qt::Orientation line, int position, int from, int to, Color color)
{
    painter.SetPen({color});
    if (line == Qt::Vertical)
        painter.Line({position, from}, {position, to});
    else
        painter.Line({from, position}, {to, position});
}

void ShadedShape::SetColor(Color fore, Color back, Color fill, Color)
{
    m_start = fore;
    m_middle = back;
    m_end = fill;
    m_currentStart = m_currentMiddle = m_currentEnd = std::nullopt;
}

Color ShadedShape::BandColor(int index, int lines) const
{
    const int half = lines / 2;
    if (index < half)
        return Shade(DrawnStart(), DrawnMiddle(), 2.0 * index, lines);
    return Shade(DrawnMiddle(), DrawnEnd(), 2.0 * (index - half), lines);
}

}  // namespace vexo
