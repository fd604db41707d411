#include "core/controls/segment_display.h"

#include "core/platform/painter.h"

#include <cstdarg>

namespace vexo {

/// The length comes from project files, and more cells than this could not be told apart.
constexpr int kMaxFormatLength = 1000;

void SegmentDisplay::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    BuildString();
}

void SegmentDisplay::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    SetText(text);
}

void SegmentDisplay::SetFormatLength(int characters)
{
    characters = std::clamp(characters, 0, kMaxFormatLength);
    if (std::exchange(m_formatLength, characters) != characters)
        BuildString();
}

void SegmentDisplay::SetColor(Color off, Color on)
{
    if (off == m_offColor && on == m_onColor)
        return;
    m_offColor = off;
    m_onColor = on;
    DoInvalidate();
}

Color SegmentDisplay::SetBkColor(Color color)
{
    const Color previous = std::exchange(m_backColor, color);
    if (color != previous)
        DoInvalidate();
    return previous;
}

void SegmentDisplay::SetTransparent(bool transparent)
{
    if (std::exchange(m_transparent, transparent) != transparent)
        DoInvalidate();
}

bool SegmentDisplay::ModifyDigiStyle(uint32_t remove, uint32_t add)
{
    if (remove & add)
        return false;
    m_style = (m_style | add) & ~remove;
    BuildString();
    return true;
}

void SegmentDisplay::Draw(Painter& painter, const Rect& rect) const
{
    DrawCells(painter, rect, rect.ToQRect());
}

void SegmentDisplay::DrawFitted(Painter& painter, const Rect& rect) const
{
    QRectF area = rect.ToQRect();
    if (m_style & DIGI_KEEP_ASPECT) {
        const QPointF centre = area.center();
        area.setSize(QSizeF(GetNaturalSize()).scaled(area.size(), Qt::KeepAspectRatio));
        area.moveCenter(centre);
    }
    DrawCells(painter, rect, area);
}

QSize SegmentDisplay::GetNaturalSize() const
{
    int width = 0;
    for (const CDigiChar& cell : m_cells)
        width += cell.width;
    return {width, CDigiChar::kHeight};
}

void SegmentDisplay::BuildString()
{
    m_cells.assign(std::max<qsizetype>(m_formatLength - m_text.size(), 0), CDigiChar{});
    for (const QChar character : std::as_const(m_text)) {
        if (const std::optional<CDigiChar> cell = CDigiChar::Define(character.toUpper(), m_style))
            m_cells.push_back(*cell);
    }
    DoInvalidate();
}

void SegmentDisplay::DrawCells(Painter& painter, const Rect& background, const QRectF& area) const
{
    const Painter::Scope scope(painter);
    if (!m_transparent)
        painter.FillSolidRect(background, m_backColor);

    const double scale = area.width() / std::max(GetNaturalSize().width(), 1);
    QRectF place = area;
    for (const CDigiChar& cell : m_cells) {
        place.setWidth(cell.width * scale);
        for (size_t segment = 0; segment < cell.segments.size(); ++segment) {
            if (!cell.IsLit(segment) && (m_style & DIGI_HIDE_UNLIT))
                continue;
            const Color color = cell.IsLit(segment) ? m_onColor : m_offColor;
            painter.SetPen({m_style & DIGI_SOFT_EDGE ? Blend(color, m_backColor, 0.25) : color});
            painter.SetBrush({color});
            const QPolygon outline = cell.Place(segment, place);
            painter.Polygon(std::span(outline.constData(), outline.size()));
        }
        place.moveLeft(place.right());
    }
}

}  // namespace vexo
