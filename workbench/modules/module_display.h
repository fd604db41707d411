#pragma once

#include <QImage>

#include <array>
#include <map>

class QPainter;

namespace vexo {

/// What the four-row character display of a controller shows.
class ModuleDisplay
{
public:
    /// A cell has one of the first three. The last stands in for `Normal` in the alternative colour.
    enum class GlyphTable : uint8_t { Normal, Attribute1, Attribute2, Alternative };

    /// A character without a glyph leaves its cell empty.
    void SetGlyph(GlyphTable table, uint8_t character, const QImage& glyph);
    void SetAlternativeColor(bool alternative) { m_isAlternativeColor = alternative; }
    /// Positions run along the rows.
    void SetCell(uint8_t position, uint8_t character, GlyphTable table = GlyphTable::Normal);
    void ClearCells() { m_cells = {}; }

    bool IsCursorOn() const { return m_isCursorOn; }
    void SetCursorOn(bool on);
    void SetCursorPosition(int position) { m_cursorPosition = position; }
    /// Shows a hidden cursor and hides a shown one.
    void Blink() { m_isCursorLit = !m_isCursorLit; }

    static void DrawGlass(QPainter& painter, const QRect& rect);
    void DrawContent(QPainter& painter, const QRect& rect, int columns) const;

private:
    struct Cell {
        uint8_t character = 0;
        GlyphTable table = GlyphTable::Normal;
    };

    const QImage* GlyphOf(const Cell& cell) const;

    std::map<std::pair<GlyphTable, uint8_t>, QImage> m_glyphs;
    std::array<Cell, 256> m_cells;
    bool m_isAlternativeColor = false;
    bool m_isCursorOn = false;
    bool m_isCursorLit = true;
    int m_cursorPosition = -1;
};

}  // namespace vexo
