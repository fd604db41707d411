#pragma once

#include "core/elements/direction.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// The symbol of a transformer: two linked circles, each with a colour for a positive value and one for any
/// other.
class CDrawTransfer : public Element<CDrawTransfer, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1015, "CDrawTransfer", "Transfer", "Transfer", "Transfer"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return true; }

    /// Only stored: the symbol always stands upright.
    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }
    Color GetUpperOnColor() const { return m_upperOn; }
    void SetUpperOnColor(Color color) { m_upperOn = color; }
    Color GetUpperOffColor() const { return m_upperOff; }
    void SetUpperOffColor(Color color) { m_upperOff = color; }
    Color GetLowerOnColor() const { return m_lowerOn; }
    void SetLowerOnColor(Color color) { m_lowerOn = color; }
    Color GetLowerOffColor() const { return m_lowerOff; }
    void SetLowerOffColor(Color color) { m_lowerOff = color; }

private:
    enum Flag : size_t { kHasDirection, kHasColors };

    Direction m_direction = Direction::Up;
    Color m_upperOn = kRed;
    Color m_upperOff = kGreen;
    Color m_lowerOn = kGreen;
    Color m_lowerOff = kRed;
};

}  // namespace vexo
