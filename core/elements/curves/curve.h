#pragma once

#include "core/elements/curves/curve_chart.h"

#include <QDate>

namespace vexo {

/// Plots up to three variables over the last minute, one sample a second.
class CDrawCurve : public Element<CDrawCurve, CurveChart>
{
public:
    static constexpr KindInfo kInfo{1009, "CDrawCurve", "Realtime_Curve", "Realtime_Curve", "Realtime_Curve"};

    CDrawCurve();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    /// Takes a value for each pen, in a run and once in each second of the clock.
    bool UpdateVariableValues(std::span<const double> values) override;

protected:
    void DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const override;
    /// Whether the plot names its day in a line above the legend.
    virtual bool IsDated() const { return false; }

private:
    Uncopied<std::optional<qint64>> m_sampledSecond;
};

/// The same plot with 288 points, under an axis of the hours of one day.
class CDrawHisCurve : public Element<CDrawHisCurve, CDrawCurve>
{
public:
    static constexpr KindInfo kInfo{1008, "CDrawHisCurve", "History_Curve", "History_Curve", "History_Curve"};

    CDrawHisCurve();

    void Serialize(Archive& archive) override;
    /// Sets the day that the caption names.
    void FreshHisData(QDate day) { *m_day = day; }

protected:
    void DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const override;
    bool IsDated() const override { return true; }

private:
    FlagBlock<100> m_historyFlags{kFlagFill};
    Uncopied<QDate> m_day{QDate(1970, 1, 1)};
};

}  // namespace vexo
