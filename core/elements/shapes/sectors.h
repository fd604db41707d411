#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A figure between two angles, which are degrees counter-clockwise from 3 o'clock.
class AngledShape : public PlantElement
{
public:
    void Serialize(Archive& archive) override;

    float GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(float degrees) { m_startAngle = degrees; }
    float GetSweepAngle() const { return m_sweepAngle; }
    void SetSweepAngle(float degrees) { m_sweepAngle = degrees; }

private:
    enum Flag : size_t { kHasRealAngles };

    float m_startAngle = 0;
    float m_sweepAngle = 0;
};

/// An arc of the largest circle that fits the rectangle. A negative sweep runs clockwise.
class CDrawArc : public Element<CDrawArc, AngledShape>
{
public:
    static constexpr KindInfo kInfo{1016, "CDrawArc", "ARC", "ARC", "Arc"};

    CDrawArc();

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return true; }
};

/// A wedge of an ellipse. It always begins at 3 o'clock; the start angle is only stored.
class CDrawPie : public Element<CDrawPie, AngledShape>
{
public:
    static constexpr KindInfo kInfo{1028, "CDrawPie", "PIE", "PIE", "Pie"};

    CDrawPie();

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return GetFillMode() == 0; }
};

}  // namespace vexo
