#pragma once

#include "core/elements/curves/chart.h"
#include "core/elements/curves/sample_ring.h"
#include "core/elements/static_layer.h"

namespace vexo {

/// What the three curves share: a ring of samples for each pen, and the plot that they are drawn in.
class CurveChart : public Chart
{
public:
    /// Pens count from 1.
    Color GetCurveColor(int pen) const { return GetSeriesColor(pen); }
    void SetCurveColor(int pen, Color color) { SetSeriesColor(pen, color); }
    QString GetCurveVariable(int pen) const { return GetSeriesVariable(pen); }
    void SetCurveVariable(int pen, const QString& name) { SetSeriesVariable(pen, name); }
    /// Whether the legend is wanted.
    bool GetShowFlag() const { return m_showLegend; }
    void SetShowFlag(bool show) { m_showLegend = show; }

    int GetPointCount() const { return static_cast<int>(m_samples->front().Size()); }
    /// Of pen 1, 2 or 3.
    const SampleRing& GetSamples(int pen) const { return m_samples->at(pen - 1); }

protected:
    static constexpr size_t kHasLegendFlag = 1;
    static constexpr size_t kHasFormat = 2;

    /// Where the kinds differ in looks.
    struct PlotStyle {
        ElementColors colors;
        int edgeInset = 0;
        bool legend = true;
        bool previewsUnusedPens = false;
        int timeDivisions = 0;
        /// A line above the legend for the day that the plot shows.
        bool dated = false;
    };

    CurveChart();

    /// The flag block and the pens, and after a kind's own fields those that the block announces.
    void SerializePens(Archive& archive);
    void SerializeOptions(Archive& archive);

    /// Forgets all samples.
    void ResetSamples(int pointCount);
    /// Adds one sample to each pen that has a variable.
    void TakeSamples(std::span<const double> values);

    void DrawPlot(Painter& painter, const Rect& rect, const PlotStyle& style) const;
    /// Labels the time axis, and writes the day in its line if the style has one. Text is right-aligned.
    virtual void DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const = 0;
    /// Writes `count` times of day, `secondsApart` from each other, the present one at the right end.
    void DrawClockLabels(Painter& painter, const Rect& plot, int count, int secondsApart) const;

private:
    /// The ground, grid and axes, which change with the settings alone.
    StaticLayer::Key GroundKey(const Rect& rect, const PlotStyle& style) const;
    Rect PlotArea(Painter& painter, const Rect& rect, const PlotStyle& style) const;
    void DrawGround(Painter& painter, const Rect& rect, const Rect& plot, const PlotStyle& style) const;
    void DrawLegend(Painter& painter, const Rect& plot, int top) const;
    void DrawPens(Painter& painter, const Rect& plot, bool previewsUnusedPens) const;
    void DrawCurve(Painter& painter, const Rect& plot, const SampleRing& samples, Color color) const;
    SampleRing MakePreview(int index) const;

    bool m_showLegend = true;
    Uncopied<std::array<SampleRing, kSeries>> m_samples;
    mutable StaticLayer m_ground;
};

}  // namespace vexo
