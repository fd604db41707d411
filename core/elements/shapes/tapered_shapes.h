#pragma once

#include "core/elements/direction.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// A hopper that narrows in its direction, down to a point when there is room.
class CDrawTrapezia : public Element<CDrawTrapezia, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1036, "CDrawTrapezia", "Trapezia", "Trapezia", "Trapezia"};

    CDrawTrapezia();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return GetFillMode() == 0; }

    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }
    /// Turns it by mirror bits: 1 left, 2 right, 4 up, 8 down. The highest wins.
    void CoordinateExchange(unsigned mirrorBits);

private:
    enum Flag : size_t { kHasDirection };

    Direction m_direction = Direction::Down;
};

/// A solid arrow head in the back colour.
class CDrawArrow : public Element<CDrawArrow, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1017, "CDrawArrow", "ARROW", "ARROW", "Arrow"};

    CDrawArrow();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

private:
    Direction m_direction = Direction::Right;
};

}  // namespace vexo
