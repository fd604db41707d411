#include "workbench/modules/module_display.h"

#include <QPainter>

namespace vexo {
namespace {

constexpr int kRows = 4;
constexpr QRect kCursorInCell(0, 2, 10, 18);

}  // namespace

void ModuleDisplay::SetGlyph(GlyphTable table, uint8_t character, const QImage& glyph)
{
    m_glyphs[{table, character}] = glyph;
}

void ModuleDisplay::SetCell(uint8_t position, uint8_t character, GlyphTable table)
{
    m_cells[position] = {character, table};
}

void ModuleDisplay::SetCursorOn(bool on)
{
    m_isCursorOn = on;
    m_isCursorLit = true;
}

void ModuleDisplay::DrawGlass(QPainter& painter, const QRect& rect)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 50));
    painter.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), 3, 3);
    painter.fillRect(rect, QColor(19, 150, 34));

    const QPoint corner = rect.topLeft();
    painter.setBrush(QColor(255, 255, 255, 24));
    painter.drawPolygon(QPolygon(
        {corner, corner + QPoint(rect.width() * 2 / 3, 0), corner + QPoint(0, rect.height() * 2 / 3)}));
}

void ModuleDisplay::DrawContent(QPainter& painter, const QRect& rect, int columns) const
{
    const QSize cellSize(rect.width() / columns, rect.height() / kRows);
    for (int position = 0; position < columns * kRows; ++position) {
        const QPoint corner = rect.topLeft() + QPoint(position % columns * cellSize.width(),
                                                      position / columns * cellSize.height());
        if (const QImage* glyph = GlyphOf(m_cells[position]))
            painter.drawImage(corner + QPoint(0, (cellSize.height() - glyph->height()) / 2), *glyph);
        if (m_isCursorOn && m_isCursorLit && position == m_cursorPosition)
            painter.fillRect(kCursorInCell.translated(corner), Qt::black);
    }
}

const QImage* ModuleDisplay::GlyphOf(const Cell& cell) const
{
    const bool isAlternative = m_isAlternativeColor && cell.table == GlyphTable::Normal;
    const auto glyph = m_glyphs.find({isAlternative ? GlyphTable::Alternative : cell.table, cell.character});
    return cell.character != 0 && glyph != m_glyphs.end() ? &glyph->second : nullptr;
}

}  // namespace vexo
