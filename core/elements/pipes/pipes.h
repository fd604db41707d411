#pragma once

#include "core/elements/direction.h"
#include "core/elements/plant_element.h"
#include "core/elements/shapes/polygons.h"

// Pipework, shaded from its colour at the walls to white on the axis.
namespace vexo {

/// A straight pipe in the back colour. The fill direction says how it lies.
class CDrawPipe : public Element<CDrawPipe, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1021, "CDrawPipe", "PIPE", "PIPE", "Pipe"};
    enum FillDirection : int { kAlongLongerSide = 0, kVertical = 1, kHorizontal = 2 };

    CDrawPipe();

    void Draw(Painter& painter, const Rect& rect) override;
};

/// A piece where two pipes in the back colour meet, each half as thick as the element.
class PipeFitting : public PlantElement
{
public:
    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) final;

    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

protected:
    PipeFitting();

private:
    /// `box` is not empty and the direction is a known one.
    virtual void DrawLegs(Painter& painter, const Rect& box, Color color) const = 0;

    Direction m_direction = Direction::Right;
};

/// An elbow. By its direction the corner is at the top left, top right, bottom left or bottom right.
class CDrawZhePipe : public Element<CDrawZhePipe, PipeFitting>
{
public:
    static constexpr KindInfo kInfo{1022, "CDrawZhePipe", "ZHEPIPE", "ZHEPIPE", "ZhePipe"};

private:
    void DrawLegs(Painter& painter, const Rect& box, Color color) const override;
};

/// A tee, whose branch leaves in its direction.
class CDrawYPipe : public Element<CDrawYPipe, PipeFitting>
{
public:
    static constexpr KindInfo kInfo{1023, "CDrawYPipe", "YPIPE", "YPIPE", "YPipe"};

private:
    void DrawLegs(Painter& painter, const Rect& box, Color color) const override;
};

/// A pipe along a polyline, in the line colour and as thick as the line width.
class CDrawFreePipe : public Element<CDrawFreePipe, CDrawPoly>
{
public:
    static constexpr KindInfo kInfo{1024, "CDrawFreePipe", "FreePipe", "FreePipe", "FreePipe"};

    CDrawFreePipe();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveColor() const override { return false; }

private:
    FlagBlock<100> m_flags{kFlagFill};
};

}  // namespace vexo
