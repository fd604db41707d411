#pragma once

#include "core/diagram/flowchart_shapes.h"
#include "core/diagram/line.h"

namespace vexo {

/// A styled line with a title and, by choice, an arrow head at its end.
class CFlowchartLineSegment : public Element<CFlowchartLineSegment, CDiagramLine>
{
public:
    static constexpr KindInfo kInfo{306, "CFlowchartLineSegment", "flowchart_line"};

    CFlowchartLineSegment();

    bool GetArrow() const { return m_arrow; }
    void SetArrow(bool arrow) { m_arrow = arrow; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

private:
    static constexpr size_t kHasArrow = 1;

    FlagBlock<100> m_flags{0, {kHasArrow}};
    bool m_arrow = true;
};

/// A line whose two ends take links.
class CFlowchartLinkableLineSegment
    : public Element<CFlowchartLinkableLineSegment, LineGeometry<FlowchartShape>>
{
public:
    static constexpr KindInfo kInfo{307, "CFlowchartLinkableLineSegment", "flowchart_arrow"};

    int AllowLink() const override { return kLineEnds; }
    QPoint GetLinkPosition(LinkSide side) const override;
    /// Makes the line level or upright, whichever is nearer.
    void Straighten();

    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

protected:
    void DrawSelectionMarkers(Painter& painter, const Rect& rect) const override;
};

/// Writes a title above a level line, or left of any other. `line` is zoomed.
void DrawLineTitle(Painter& painter, const Rect& line, const QString& title, int markerWidth, double zoom);

}  // namespace vexo
