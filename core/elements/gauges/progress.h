#pragma once

#include "core/elements/direction.h"
#include "core/elements/instrument.h"

namespace vexo {

/// A progress bar, solid or in blocks, that may show its percentage.
class CDrawProgress : public Element<CDrawProgress, Instrument>
{
public:
    static constexpr KindInfo kInfo{1042, "CDrawProgress", "PROGRESS", "PROGRESS", "Progress"};

    CDrawProgress();

    /// 0 for one solid bar, else blocks.
    int GetProgressType() const { return m_progressType; }
    void SetProgressType(int type) { m_progressType = type; }
    bool GetShowProgress() const { return m_showPercentage; }
    void SetShowProgress(bool show) { m_showPercentage = show; }
    /// The decimals of the percentage.
    int GetFormat() const { return m_decimals; }
    void SetFormat(int decimals) { m_decimals = decimals; }
    /// The way in which the bar grows.
    Direction GetDirect() const { return m_direction; }
    void SetDirect(Direction direction) { m_direction = direction; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    static constexpr size_t kHasPercentage = 0;
    static constexpr size_t kHasDirection = 1;

    void DrawBar(Painter& painter, const Rect& rect, float rate) const;
    void DrawPercentage(Painter& painter, const Rect& rect, float rate) const;

    int32_t m_progressType = 0;
    int32_t m_decimals = 0;
    bool m_showPercentage = false;
    Direction m_direction = Direction::Up;
};

}  // namespace vexo
