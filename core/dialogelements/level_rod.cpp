#include "core/dialogelements/level_rod.h"

#include "core/diagram/element_kinds.h"
#include "core/dialogelements/shading.h"
#include "core/platform/painter.h"

namespace vexo {

void CDiagramRod::Serialize(Archive& archive)
{
    if (SerializeAndAnnounce(archive))
        archive.Transfer(m_direction, m_start, m_end, m_background, m_transparent);
}

void CDiagramRod::SetColor(Color fore, Color, Color fill, Color line)
{
    m_start = fore;
    m_end = fill;
    m_background = line;
    m_currentStart = m_currentEnd = m_currentBackground = std::nullopt;
}

Rect CDiagramRod::GetLevelRect(Rect rect) const
{
    constexpr float kDesignLevel = 0.4F;
    const double level = GetRuning() ? GetFillRate() : kDesignLevel;
    switch (m_direction) {
    case kUp:
        rect.top = Truncate(rect.bottom - level * rect.Height());
        break;
    case kDown:
        rect.bottom = Truncate(rect.top + level * rect.Height());
        break;
    case kLeft:
        rect.left = Truncate(rect.right - level * rect.Width());
        break;
    default:
        rect.right = Truncate(rect.left + level * rect.Width());
    }
    return rect;
}

void CDiagramRod::Draw(Painter& painter, const Rect& rect)
{
    if (!m_transparent)
        painter.FillSolidRect(rect, m_currentBackground.value_or(m_background));

    const Rect level = GetLevelRect(rect.Normalized());
    const bool vertical = GetFillDirect() == kVerticalLines;
    const int lines = vertical ? level.Width() : level.Height();
    for (int i = 0; i < lines; ++i) {
        const Color color = Shade(m_currentStart.value_or(m_start), m_currentEnd.value_or(m_end), i, lines);
        if (vertical) {
            const int x = m_direction == kLeft ? level.right - 1 - i : level.left + i;
            DrawShadeLine(painter, Qt::Vertical, x, level.top, level.bottom, color);
        } else {
            const int y = m_direction == kUp ? level.bottom - 1 - i : level.top + i;
            DrawShadeLine(painter, Qt::Horizontal, y, level.left, level.right, color);
        }
    }
}

const KindRegistration kRegistration{KindRow<CDiagramRod>(kWithTextForm)};

}  // namespace vexo
