#pragma once

#include "core/elements/curves/chart.h"

namespace vexo {

/// Up to three upright bars on one scale, each named for its variable.
class CDrawBar : public Element<CDrawBar, Chart>
{
public:
    static constexpr KindInfo kInfo{1007, "CDrawBar", "BAR", "BAR", "BAR"};

    CDrawBar();

    /// Bars count from 1.
    Color GetBarColor(int bar) const { return GetSeriesColor(bar); }
    void SetBarColor(int bar, Color color) { SetSeriesColor(bar, color); }
    QString GetBarVariable(int bar) const { return GetSeriesVariable(bar); }
    void SetBarVariable(int bar, const QString& name) { SetSeriesVariable(bar, name); }
    // These two are stored, and do not change the drawing.
    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }
    Color GetDynamicBackColor() const { return m_dynamicBack; }
    void SetDynamicBackColor(Color color) { m_dynamicBack = color; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetRuning(bool running) override;
    bool UpdateVariableValues(std::span<const double> values) override;

private:
    static constexpr size_t kHasDirection = 0;
    static constexpr size_t kHasFormat = 1;

    void DrawBars(Painter& painter, const Rect& plot) const;
    int GetShownValue(int index) const;

    Color m_dynamicBack = kWhite;
    int32_t m_direction = 2;
    Uncopied<std::array<int, kSeries>> m_values;
};

}  // namespace vexo
