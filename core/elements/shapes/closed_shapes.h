#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A figure with the value of its variable in the middle, or outside a run the name.
class CaptionedShape : public PlantElement
{
public:
    void Draw(Painter& painter, const Rect& rect) final;
    bool IsHollow() const override { return GetFillMode() <= 0; }
    bool IsHaveTitle() const override { return true; }

private:
    /// The element's pen is selected.
    virtual void DrawFigure(Painter& painter, const Rect& rect) const = 0;
};

/// A rectangle. Without its frame only the text remains.
class CDrawRect : public Element<CDrawRect, CaptionedShape>
{
public:
    static constexpr KindInfo kInfo{1002, "CDrawRect", "Rect", "Rect", "Rect"};

private:
    void DrawFigure(Painter& painter, const Rect& rect) const override;
};

/// A rectangle with round corners.
class CDrawRoundRect : public Element<CDrawRoundRect, CaptionedShape>
{
public:
    static constexpr KindInfo kInfo{1027, "CDrawRoundRect", "Round Rect", "Round Rect", "Round Rect"};

private:
    void DrawFigure(Painter& painter, const Rect& rect) const override;
};

/// An ellipse.
class CDrawOval : public Element<CDrawOval, CaptionedShape>
{
public:
    static constexpr KindInfo kInfo{1003, "CDrawOval", "ELLIPSE", "ELLIPSE", "Ellipse"};

private:
    void DrawFigure(Painter& painter, const Rect& rect) const override;
};

/// A cylinder seen from its end: an ellipse in the back colour around a smaller one in the fill colour.
class CDrawCylinder : public Element<CDrawCylinder, CaptionedShape>
{
public:
    static constexpr KindInfo kInfo{1041, "CDrawCylinder", "CYLINDER", "CYLINDER", "Cylinder"};

    void Serialize(Archive& archive) override;
    bool IsHollow() const override { return false; }

    /// The size of the inner ellipse as a share of the outer. There is none unless it lies between 0 and 1.
    float GetRadiusRate() const { return m_radiusRate; }
    void SetRadiusRate(float rate) { m_radiusRate = rate; }

private:
    void DrawFigure(Painter& painter, const Rect& rect) const override;

    float m_radiusRate = 0.2F;
};

}  // namespace vexo
