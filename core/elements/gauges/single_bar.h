#pragma once

#include "core/elements/instrument.h"

namespace vexo {

/// A level in a sunken trough, beside a ruler that may be numbered.
class CDrawSingleBar : public Element<CDrawSingleBar, Instrument>
{
public:
    static constexpr KindInfo kInfo{1026, "CDrawSingleBar", "SingleBar", "SingleBar", "SingleBar"};

    /// The stored directions: the side of the ruler, and the way in which the level grows.
    enum ScalePosition : int {
        kRightUpwards = 0,
        kRightDownwards = 1,
        kLeftUpwards = 2,
        kLeftDownwards = 3,
        kTopRightwards = 4,
        kTopLeftwards = 5,
        kBottomRightwards = 6,
        kBottomLeftwards = 7,
    };

    CDrawSingleBar();

    bool IsShowNumber() const { return m_showNumbers; }
    void SetShowNumber(bool show) { m_showNumbers = show; }
    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }
    /// Which directions the page offers. Drawing follows the direction alone.
    bool IsVertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    /// The length of the ticks as a share of the bar's width.
    float GetScaleRatio() const { return m_scaleRatio; }
    void SetScaleRatio(float ratio) { m_scaleRatio = ratio; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

private:
    static constexpr size_t kHasShowNumbers = 1;
    static constexpr size_t kHasDirection = 2;
    static constexpr size_t kHasScaleRatio = 3;

    bool m_showNumbers = true;
    int32_t m_direction = kLeftUpwards;
    float m_scaleRatio = 0.3F;
    bool m_vertical = true;
};

}  // namespace vexo
