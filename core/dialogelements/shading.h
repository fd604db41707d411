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

protected:
    /// The colour of line `index` of a band that is `lines` wide.
    Color BandColor(int index, int lines) const;

    Color m_start = Rgb(40, 40, 40);
    Color m_middle = kWhite;
    Color m_end = Rgb(40, 40, 40);
};

}  // namespace vexo
