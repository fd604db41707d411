#pragma once

#include "core/dialogelements/dialog_element.h"

namespace vexo {

/// The colour `step` of `steps` along the way. Each channel's distance from `from` is truncated.
Color Shade(Color from, Color to, double step, double steps);

/// One thin line at `position`: a column from row `from` to row `to`, or a row between two columns.
void DrawShadeLine(Painter& painter, Qt::Orientation line, int position, int from, int to, Color color);

/// A still shape that looks round, shaded from a start colour over a middle colour to an end colour.
/// These are its fore, back and fill colour; formulas do not switch them.
class ShadedShape : public DialogElement
{
public:
    void SetColor(Color fore, Color back, Color fill, Color line) override;
    ElementColors GetColor() const override { return {m_start, m_middle, m_end, m_designColors.line}; }
    bool IsHaveColor() const override { return false; }

    // Each paints with another colour until the next `SetColor`, and leaves the stored one alone.
    void SetCurrentColor_Fore(Color start) { m_currentStart = start; }
    void SetCurrentColor_Back(Color middle) { m_currentMiddle = middle; }
    void SetCurrentColor_Fill(Color end) { m_currentEnd = end; }

protected:
    Color DrawnStart() const { return m_currentStart.value_or(m_start); }
    Color DrawnMiddle() const { return m_currentMiddle.value_or(m_middle); }
    Color DrawnEnd() const { return m_currentEnd.value_or(m_end); }
    /// The colour of line `index` of a band that is `lines` wide.
    Color BandColor(int index, int lines) const;

    Color m_start = Rgb(40, 40, 40);
    Color m_middle = kWhite;
    Color m_end = Rgb(40, 40, 40);

private:
    std::optional<Color> m_currentStart;
    std::optional<Color> m_currentMiddle;
    std::optional<Color> m_currentEnd;
};

}  // namespace vexo
