#pragma once

#include "core/controls/segment_cell.h"
#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <QString>

#include <vector>

namespace vexo {

class Painter;

/// Draws a short text as a row of seven- or fourteen-segment cells. It needs no window; `CDigiStatic` gives
/// it one.
class SegmentDisplay
{
public:
    virtual ~SegmentDisplay() = default;

    /// Letters show as capitals. Characters that segments cannot form take no room.
    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    void Format(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    /// A shorter text is moved to the right by empty cells.
    void SetFormatLength(int characters);

    void SetColor(Color off, Color on);
    Color GetOffColor() const { return m_offColor; }
    Color GetOnColor() const { return m_onColor; }
    /// Returns the previous colour.
    Color SetBkColor(Color color);
    void SetTransparent(bool transparent);

    /// Takes `DigiStyle` bits; refuses to both remove and add one.
    bool ModifyDigiStyle(uint32_t remove, uint32_t add);
    uint32_t GetDigiStyle() const { return m_style; }

    /// The text fills the rectangle, whatever its proportions.
    void Draw(Painter& painter, const Rect& rect) const;

protected:
    /// As `Draw`, but heeding `DIGI_KEEP_ASPECT`.
    void DrawFitted(Painter& painter, const Rect& rect) const;
    /// In design units.
    QSize GetNaturalSize() const;
    /// Called whenever the look has changed.
    virtual void DoInvalidate() {}

private:
    void BuildString();
    void DrawCells(Painter& painter, const Rect& background, const QRectF& area) const;

    QString m_text;
    std::vector<CDigiChar> m_cells;
    Color m_offColor = Rgb(0, 52, 0);
    Color m_onColor = kGreen;
    Color m_backColor = kBlack;
    uint32_t m_style = DIGI_KEEP_ASPECT | DIGI_SOFT_EDGE;
    bool m_transparent = false;
    int m_formatLength = 0;
};

}  // namespace vexo
