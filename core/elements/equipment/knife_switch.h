#pragma once

#include "core/elements/direction.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// The disconnector of a single-line diagram: closed and in the fore colour while its value is positive, else
/// open and in the back colour.
class CDrawSwitch : public Element<CDrawSwitch, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1012, "CDrawSwitch", "Switch", "Switch", "Switch"};

    CDrawSwitch();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return true; }

    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

private:
    enum Flag : size_t { kHasDirection };

    QString m_reserved;
    Direction m_direction = Direction::Up;
};

}  // namespace vexo
