#pragma once

#include "core/dialogelements/shading.h"

namespace vexo {

/// The fill directions of the straight pipe and the ellipse, named for the way in which the colour changes.
enum BandDirection : int { kBandAuto = 0, kBandVertical = 1, kBandHorizontal = 2 };

/// A straight pipe. "Auto" shades a wide one from left to right. Its line colour is its background.
class CDiagramRect : public Element<CDiagramRect, ShadedShape>
{
public:
    static constexpr KindInfo kInfo{513, "CDiagramRect", "RectPipe", "RectPipe", "RectPipe"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetColor(Color fore, Color back, Color fill, Color line) override;
    ElementColors GetColor() const override { return {m_start, m_middle, m_end, m_background}; }

private:
    std::array<int32_t, 2> m_spare{16, 16};
    Color m_background = Rgb(0, 128, 128);
};

/// A shaded ellipse. "Auto" shades a wide one from top to bottom.
class CDiagramEllipse : public Element<CDiagramEllipse, ShadedShape>
{
public:
    static constexpr KindInfo kInfo{507, "CDiagramEllipse", "Ellipse", "Ellipse", "Ellipse"};

    CDiagramEllipse() { SetFillDirect(kBandHorizontal); }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    std::array<int32_t, 2> m_spare{16, 16};
    Color m_unusedBackground = Rgb(0, 128, 128);
};

/// A bend of 90 degrees, shaded from its outside to its inside.
class CDiagramElbow : public Element<CDiagramElbow, ShadedShape>
{
public:
    static constexpr KindInfo kInfo{506, "CDiagramElbow", "elbow", "Elbow", "elbow"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    /// Which quarter of a ring it is: 0 upper right, 1 upper left, 2 lower right, 3 lower left.
    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }

private:
    int32_t m_direction = 0;
};

}  // namespace vexo
