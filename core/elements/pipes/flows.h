#pragma once

#include "core/elements/shapes/polygons.h"

namespace vexo {

class DashWalker;
struct RouteLeg;

/// A medium on a route of level and upright legs. Two formulas say whether it moves, and which way.
class FlowRoute : public CDrawMLine
{
public:
    enum class Motion { Backward = -1, Standing = 0, Forward = 1 };

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) final;
    bool IsHollow() const override { return true; }
    /// Ignores a point close to the last one, and moves any other so that its leg is level or upright.
    void AddPoint(QPoint point) override;
    /// Does nothing: a moved corner would leave slanting legs.
    void MoveHandleTo(int index, QPoint point) override;

    void SetRuning(bool running) override;
    bool Animate() override;
    /// The forward formula, which wins, and the backward one.
    int GetLogicVariableCount() const override { return 2; }
    QString GetLogicVariable(int index = 0) const override { return index <= 0 ? m_forward : m_backward; }
    bool UpdateLogicVariableValue(std::span<const double> results) override;
    bool RenameVariables(const VariableRenames& renames) override;
    Motion GetMotion() const { return *m_motion; }

    const QString& GetForwordLogic() const { return m_forward; }
    void SetForwordLogic(const QString& formula) { m_forward = formula; }
    const QString& GetBackwordLogic() const { return m_backward; }
    void SetBackwordLogic(const QString& formula) { m_backward = formula; }

protected:
    FlowRoute();

private:
    virtual void DrawFlow(Painter& painter, std::span<const RouteLeg> legs, DashWalker& dashes) const = 0;
    int GetPhase() const;

    FlagBlock<100> m_flags{kFlagFill};
    QString m_backward;
    QString m_forward;
    Uncopied<Motion> m_motion;
    Uncopied<int64_t> m_announcedTick;
};

/// Travelling dashes in the line colour, as thick as the line width.
class CDrawFlow : public Element<CDrawFlow, FlowRoute>
{
public:
    static constexpr KindInfo kInfo{1018, "CDrawFlow", "Flow", "Flow", "Flow"};

    CDrawFlow();

private:
    void DrawFlow(Painter& painter, std::span<const RouteLeg> legs, DashWalker& dashes) const override;
};

/// A channel as wide as the line width, with walls in the line colour and dashes in the fore colour.
class CDrawFlatFlow : public Element<CDrawFlatFlow, FlowRoute>
{
public:
    static constexpr KindInfo kInfo{1043, "CDrawFlatFlow", "FlatFlow", "FlatFlow", "FlatFlow"};

    CDrawFlatFlow();

    void Serialize(Archive& archive) override;
    Rect GetPaintBounds(double zoom) const override;

    /// The pen width of the walls.
    int GetFrameLineWidth() const { return m_wallWidth; }
    void SetFrameLineWidth(int width) { m_wallWidth = width; }
    // These two are only stored.
    const QString& GetBmpFile() const { return m_pictureFile; }
    void SetBmpFile(const QString& name) { m_pictureFile = name; }
    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }

private:
    void DrawFlow(Painter& painter, std::span<const RouteLeg> legs, DashWalker& dashes) const override;

    int32_t m_wallWidth = 1;
    QString m_pictureFile;
    bool m_transparent = true;
};

}  // namespace vexo
