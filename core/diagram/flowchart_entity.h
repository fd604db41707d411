#pragma once

#include "core/diagram/element.h"
#include "core/diagram/link.h"

namespace vexo {

/// The base of most kinds: an element that links can attach to, with a running name and a fill rate.
class CFlowchartEntity : public Element<CFlowchartEntity, CDiagramEntity>
{
public:
    static constexpr KindInfo kInfo{0, "CFlowchartEntity", "flowchart_entity"};

    CFlowchartEntity();

    void Serialize(Archive& archive) override;
    HitCode GetHitCode(QPoint point) const override;
    HitCode GetCursor(HitCode code) const override;

    /// The `LinkSide` bits of the sides that take links.
    virtual int AllowLink() const { return kBoxSides; }
    /// (-1, -1) for a side that the element does not have.
    virtual QPoint GetLinkPosition(LinkSide side) const;

    /// Where the value, multiplied by `rate`, lies in the range: 0 to 1.
    virtual float GetFillRate(float rate = 1) const;

protected:
    /// A thin outline in the design line colour, on all four edges of `rect`.
    void DrawFrame(Painter& painter, const Rect& rect) const;
    /// One anti-aliased line in the line style of that name.
    static void DrawLine(Painter& painter, Color color, int width, const QString& style, QPoint from,
                         QPoint to);

private:
    FlagBlock<100> m_flowchartFlags{0};
};

}  // namespace vexo
