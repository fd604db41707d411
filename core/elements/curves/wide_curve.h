#pragma once

#include "core/elements/curves/curve_chart.h"

namespace vexo {

/// Plots up to three variables over several hours, one sample each period.
/// A change of the hours or the period forgets the samples, which would stand at the wrong times.
class CDrawWidthTimeCurve : public Element<CDrawWidthTimeCurve, CurveChart>
{
public:
    static constexpr KindInfo kInfo{1038, "CDrawWidthTimeCurve", "WidthTimeCurve", "WidthTimeCurve",
                                    "WidthTimeCurve"};
    /// The units of the period. Any other value means seconds.
    static constexpr int kMinutes = 1;
    static constexpr int kHours = 2;

    CDrawWidthTimeCurve() { CalcDataParams(); }

    int GetHourNum() const { return m_hours; }
    void SetHourNum(int hours);
    /// The period, in units.
    int GetOffsetTime() const { return static_cast<int>(m_periodCount); }
    void SetOffsetTime(int count);
    int GetTimeUnit() const { return m_periodUnit; }
    void SetTimeUnit(int unit);

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool UpdateVariableValues(std::span<const double> values) override;

protected:
    void AfterCopy() override { CalcDataParams(); }
    void DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const override;

private:
    template <class Field>
    void ChangeTiming(Field& field, int value);
    void CalcDataParams();

    int32_t m_hours = 8;
    uint32_t m_periodCount = 5;
    uint8_t m_periodUnit = kMinutes;
    int64_t m_periodMs = 0;
    int64_t m_periodStartMs = 0;
};

}  // namespace vexo
