#pragma once

#include "core/diagram/flowchart_shapes.h"

namespace vexo {

/// What the note and the data set share: a wrapped text in the element's font on an optional background.
class ValueLabel : public CFlowchartLabel
{
public:
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }

    bool IsHaveTitle() const override { return false; }
    bool IsHaveColor() const override { return false; }

protected:
    /// Sets the font and the black text that a new element starts with.
    void InitLook(QStringView faceName);
    /// From the top-left corner. What does not fit runs over the right and bottom edge.
    void DrawWrapped(Painter& painter, const Rect& rect, const QString& text, TextReuse reuse) const;
    Rect GetWrappedBounds(double zoom, QStringView longestText) const;

    FlagBlock<100> m_flags{kFlagFill};
    bool m_transparent = true;
};

}  // namespace vexo
