#pragma once

#include "core/elements/direction.h"
#include "core/elements/instrument.h"

namespace vexo {

/// A shaded cylinder between two rounded caps, in the design colours. It shows no value.
class CDrawTank : public Element<CDrawTank, Instrument>
{
public:
    static constexpr KindInfo kInfo{1030, "CDrawTank", "Tank", "Tank", "Tank"};

    CDrawTank();

    /// Up and down stand upright; all others lie.
    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    /// The tank as it was last drawn, and what that depended on. Its many rings are slow to paint.
    struct Picture {
        QImage image;
        ElementColors colors;
        Direction direction = Direction::Up;
    };

    void DrawShell(Painter& painter, const Rect& rect) const;
    const QImage& GetPicture(QSize size);

    Direction m_direction = Direction::Up;
    Uncopied<Picture> m_picture;
};

/// A rectangle that fills from the bottom with its variable.
class CDrawRod : public Element<CDrawRod, Instrument>
{
public:
    static constexpr KindInfo kInfo{1039, "CDrawRod", "Rod", "Rod", "Rod"};

    CDrawRod();

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveColor() const override { return true; }
};

}  // namespace vexo
