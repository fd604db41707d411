#pragma once

#include "core/elements/instrument.h"

namespace vexo {

/// A shaded cylinder between two rounded caps, in the design colours. It shows no value.
class CDrawTank : public Element<CDrawTank, Instrument>
{
public:
    static constexpr KindInfo kInfo{1030, "CDrawTank", "Tank", "Tank", "Tank"};

    CDrawTank();

    /// 2 and 3 stand upright; all others lie.
    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    FlagBlock<100> m_flags{kFlagFill};
    int32_t m_direction = 2;
};

/// A rectangle that fills from the bottom with its variable.
class CDrawRod : public Element<CDrawRod, Instrument>
{
public:
    static constexpr KindInfo kInfo{1039, "CDrawRod", "Rod", "Rod", "Rod"};

    CDrawRod();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveColor() const override { return true; }

private:
    FlagBlock<100> m_flags{kFlagFill};
};

}  // namespace vexo
