#pragma once

#include "core/dialogelements/dialog_element.h"
#include "core/dialogelements/plot/real_time.h"

namespace vexo {

/// A framed trend plot with the two lines "Voltage" and "Current". A copy has the settings, but no samples.
class CDiagramCurve : public Element<CDiagramCurve, DialogElement>
{
public:
    static constexpr KindInfo kInfo{504, "CDiagramCurve", "curve", "Curve", "curve"};

    CDiagramCurve() { Init(); }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    Color GetBkColor() const { return m_backColor; }
    void SetBkColor(Color color);
    CRealTime& GetPlot() { return *m_plot; }

    // For line 0 or 1. Any other line reads as empty and takes nothing.

    /// The value shows once the plot is given its time.
    void SetCurveData(int line, double value) { m_plot->AddYValue(line, value); }
    Color GetCurveColor(int line) const { return GetLineSettings(line).color; }
    void SetCurveColor(int line, Color color) { SetLineSetting(line, &LineSettings::color, color); }
    QString GetCurveName(int line) const { return GetLineSettings(line).name; }
    void SetCurveName(int line, const QString& name) { SetLineSetting(line, &LineSettings::name, name); }
    double GetCurveMin(int line) const { return GetLineSettings(line).minimum; }
    void SetCurveMin(int line, double minimum) { SetLineSetting(line, &LineSettings::minimum, minimum); }
    double GetCurveMax(int line) const { return GetLineSettings(line).maximum; }
    void SetCurveMax(int line, double maximum) { SetLineSetting(line, &LineSettings::maximum, maximum); }

private:
    void AfterCopy() override { Init(); }
    /// Sets a new plot up. Settings that it refuses leave a plain box.
    void Init();
    void DrawPlotFrame(Painter& painter) const;

    LineSettings GetLineSettings(int line) const;
    template <class T>
    void SetLineSetting(int line, T LineSettings::*setting, const T& value)
    {
        if (CALine* target = m_plot->GetLine(line))
            target->Settings().*setting = value;
    }

    Color m_backColor = kWhite;
    TrendTiming m_timing{.rate = 4, .spanSeconds = 30, .keptSeconds = 120, .labelDivisions = 6};
    std::array<int32_t, 3> m_reserved{};
    int32_t m_periodMs = 250;
    bool m_boundary = false;
    bool m_axisTitles = true;
    bool m_grid = true;
    bool m_memoryDraw = true;
    Uncopied<CRealTime> m_plot;
};

}  // namespace vexo
