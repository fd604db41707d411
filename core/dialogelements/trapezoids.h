#pragma once

#include "core/dialogelements/shading.h"

namespace vexo {

/// What both trapezoids share: a direction, and an outline in the line colour.
class OutlinedShape : public ShadedShape
{
public:
    void Serialize(Archive& archive) override;
    void SetColor(Color fore, Color back, Color fill, Color line) override;

    /// A direction that the kind does not know paints nothing.
    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }

protected:
    OutlinedShape() { m_currentColors.line = kBlack; }
    void DrawOutline(Painter& painter, std::initializer_list<QPoint> corners) const;

private:
    int32_t m_direction = 0;
};

/// A rectangle with one corner cut off. The directions are "Right-Up", "Right-Down", "Left-Up", "Left-Down"
/// (shaded in rows), then "Up-Right", "Up-Left", "Down-Right", "Down-Left" (in columns).
class CDiagramTrapezoid : public Element<CDiagramTrapezoid, OutlinedShape>
{
public:
    static constexpr KindInfo kInfo{514, "CDiagramTrapezoid", "Trapezoid", "Trapezoid", "Trapezoid"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    /// The shares of the width and of the height that the cut leaves; the last two directions swap them.
    float GetRate1() const { return m_rate1; }
    void SetRate1(float rate) { m_rate1 = rate; }
    float GetRate2() const { return m_rate2; }
    void SetRate2(float rate) { m_rate2 = rate; }

private:
    struct Cut;

    void FillRows(Painter& painter, const Rect& rect, const Cut& cut) const;
    void FillColumns(Painter& painter, const Rect& rect, const Cut& cut) const;

    float m_rate1 = 0.4F;
    float m_rate2 = 0.2F;
};

/// An isosceles trapezoid whose narrow side faces 0 right, 1 left, 2 up or 3 down.
class CDiagramTrapezoidStandard : public Element<CDiagramTrapezoidStandard, OutlinedShape>
{
public:
    static constexpr KindInfo kInfo{515, "CDiagramTrapezoidStandard", "StandardTrapezoid",
                                    "StandardTrapezoid", "StandardTrapezoid"};

    CDiagramTrapezoidStandard() { SetDirect(3); }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    /// The narrow side as a share of the wide one.
    float GetRate1() const { return m_rate; }
    void SetRate1(float rate) { m_rate = rate; }

private:
    float m_rate = 0.5F;
};

}  // namespace vexo
