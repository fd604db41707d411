#pragma once

#include "core/elements/direction.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// A valve with actuator, stem and two flanges. The colour of its body tells whether its value is on.
class CDrawValve : public Element<CDrawValve, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1035, "CDrawValve", "VALVE", "VALVE", "Valve"};

    CDrawValve();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    /// Where the actuator is.
    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

    Color GetActuatorOuterColor() const { return m_actuatorOuter; }
    void SetActuatorOuterColor(Color color) { m_actuatorOuter = color; }
    Color GetActuatorInnerColor() const { return m_actuatorInner; }
    void SetActuatorInnerColor(Color color) { m_actuatorInner = color; }
    /// Of the stem.
    Color GetColor_Connect() const { return m_stem; }
    void SetColor_Connect(Color color) { m_stem = color; }
    /// The first flange is the left or upper one.
    Color GetFirstFlangeColor() const { return m_firstFlange; }
    void SetFirstFlangeColor(Color color) { m_firstFlange = color; }
    Color GetSecondFlangeColor() const { return m_secondFlange; }
    void SetSecondFlangeColor(Color color) { m_secondFlange = color; }
    Color GetBodyOnColor() const { return m_bodyOn; }
    void SetBodyOnColor(Color color) { m_bodyOn = color; }
    Color GetBodyOffColor() const { return m_bodyOff; }
    void SetBodyOffColor(Color color) { m_bodyOff = color; }

private:
    enum Flag : size_t { kHasDirection, kHasColors };

    Direction m_direction = Direction::Up;
    Color m_actuatorOuter = Rgb(32, 128, 32);
    Color m_actuatorInner = Rgb(128, 255, 128);
    Color m_stem = kGray;
    Color m_firstFlange = kGray;
    Color m_secondFlange = kGray;
    Color m_bodyOn = kRed;
    Color m_bodyOff = kGreen;
};

}  // namespace vexo
