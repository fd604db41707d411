#pragma once

#include "core/diagram/flowchart_entity.h"

namespace vexo {

/// What the flowchart shapes share: a flag block of their own level, and the way their titles look.
class FlowchartShape : public CFlowchartEntity
{
public:
    void Serialize(Archive& archive) override;

protected:
    void SetFixedSize(QSize size) { SetConstraints(size, size); }
    /// The zoomed marker size, by which corners are rounded and titles inset.
    QSize GetInset() const;
    void DrawWrappedTitle(Painter& painter, const Rect& rect) const;
    void DrawCenteredTitle(Painter& painter, const Rect& rect) const;

private:
    FlagBlock<100> m_shapeFlags{0};
};

/// A step of a process.
class CFlowchartEntityBox : public Element<CFlowchartEntityBox, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{300, "CFlowchartEntityBox", "flowchart_box", "Action"};

    CFlowchartEntityBox() { SetFixedSize({128, 64}); }
    void Draw(Painter& painter, const Rect& rect) override;
};

/// A decision diamond.
class CFlowchartEntityCondition : public Element<CFlowchartEntityCondition, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{301, "CFlowchartEntityCondition", "flowchart_condition", "?"};

    CFlowchartEntityCondition() { SetFixedSize({128, 64}); }
    void Draw(Painter& painter, const Rect& rect) override;
    HitCode GetHitCode(QPoint point) const override;
    bool BodyInRect(const Rect& rect) const override;
};

/// A round connector.
class CFlowchartEntityConnector : public Element<CFlowchartEntityConnector, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{302, "CFlowchartEntityConnector", "flowchart_connector", "X"};

    CFlowchartEntityConnector() { SetFixedSize({32, 32}); }
    void Draw(Painter& painter, const Rect& rect) override;
    HitCode GetHitCode(QPoint point) const override;
    bool BodyInRect(const Rect& rect) const override;
};

/// The parallelogram of an input or output.
class CFlowchartEntityIO : public Element<CFlowchartEntityIO, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{303, "CFlowchartEntityIO", "flowchart_IO", "Input/output"};

    CFlowchartEntityIO() { SetFixedSize({128, 64}); }
    void Draw(Painter& painter, const Rect& rect) override;
};

/// The start or end of a process.
class CFlowchartEntityTerminator : public Element<CFlowchartEntityTerminator, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{304, "CFlowchartEntityTerminator", "flowchart_start", "Start/end"};

    CFlowchartEntityTerminator() { SetFixedSize({128, 32}); }
    void Draw(Painter& painter, const Rect& rect) override;
};

/// A text without an outline.
class CFlowchartLabel : public Element<CFlowchartLabel, FlowchartShape>
{
public:
    static constexpr KindInfo kInfo{305, "CFlowchartLabel", "flowchart_label", "title"};

    CFlowchartLabel() { SetMinimumSize({40, 12}); }
    void Draw(Painter& painter, const Rect& rect) override;
};

/// Selects the font of the titles of flowchart shapes and links.
void SelectTitleFont(Painter& painter, double zoom);

}  // namespace vexo
