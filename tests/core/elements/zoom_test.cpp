#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/switches/slider.h"
#include "tests/core/elements/instrument_fixtures.h"

#include <functional>

namespace vexo {
namespace {

constexpr Color kLabels = Rgb(200, 0, 200);
constexpr Color kKnob = Rgb(0, 120, 240);

/// The box around the pixels near one colour: small texts are smoothed into their ground.
Rect NearBounds(const TestImage& image, Color color)
{
    constexpr int kReach = 110;
    const QColor wanted = color.ToQColor();
    Rect bounds;
    for (int y = 0; y < image.Image().height(); ++y) {
        for (int x = 0; x < image.Image().width(); ++x) {
            const QColor pixel = image.Image().pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) <= kReach &&
                std::abs(pixel.green() - wanted.green()) <= kReach &&
                std::abs(pixel.blue() - wanted.blue()) <= kReach)
                bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

/// A zoomed drawing keeps the place of everything in the element: what a colour covers at zoom 1, multiplied
/// by the zoom, is what it covers at that zoom, give or take the rounding of fonts and of thin lines.
void ExpectInProportion(const char* kind, const std::function<std::unique_ptr<CDiagramEntity>()>& make,
                        Color color, QSize size, Rect (*bounds)(const TestImage&, Color) = NearBounds)
{
    const Rect whole = bounds(DrawnAt(*make(), size), color);
    ASSERT_FALSE(whole.IsEmpty()) << kind;
    for (const double zoom : {0.25, 0.8, 1.45}) {
        const Rect zoomed = bounds(DrawnAt(*make(), size, zoom), color);
        const int slack = std::max(3, Truncate(0.06 * std::max(whole.Width(), whole.Height()) * zoom));
        const auto expect = [&](int at, int atOne, const char* edge) {
            EXPECT_NEAR(at, atOne * zoom, slack) << kind << " at zoom " << zoom << ", " << edge;
        };
        expect(zoomed.left, whole.left, "left");
        expect(zoomed.top, whole.top, "top");
        expect(zoomed.right, whole.right, "right");
        expect(zoomed.bottom, whole.bottom, "bottom");
    }
}

template <class Kind>
std::function<std::unique_ptr<CDiagramEntity>()> Make(std::function<void(Kind&)> dress)
{
    return [dress] {
        auto element = std::make_unique<Kind>();
        dress(*element);
        return element;
    };
}

void LabelledPens(CurveChart& chart)
{
    chart.SetForeColor(kLabels);
    for (int pen = 1; pen <= 3; ++pen)
        chart.SetCurveVariable(pen, QString("Tank %1 level").arg(pen));
}

TEST(Zoom, ChartsDrawTheirPlotsLabelsAndLegendsInProportion)
{
    const QSize chart{400, 300};
    // The legend's swatches, the plotted pens, and the texts of legend and axes.
    ExpectInProportion("curve legend", Make<CDrawCurve>(LabelledPens), kBlue, chart);
    ExpectInProportion("curve labels", Make<CDrawCurve>(LabelledPens), kLabels, chart);
    ExpectInProportion("curve pens", Make<CDrawCurve>(LabelledPens), kRed, chart);
    ExpectInProportion("history labels", Make<CDrawHisCurve>(LabelledPens), kLabels, chart);
    ExpectInProportion("wide curve labels", Make<CDrawWidthTimeCurve>(LabelledPens), kLabels, chart);
    const auto bars = Make<CDrawBar>([](CDrawBar& bar) { bar.SetBarColor(2, kLabels); });
    ExpectInProportion("bar", bars, kLabels, chart, BoundsOf);
}

TEST(Zoom, SliderKnobShrinksWithItsTrack)
{
    const auto slider = Make<CDrawSlider>([](CDrawSlider& element) {
        element.SetForeColor(kKnob);
        element.SetDisplayMaxminvalueEnable(false);
    });
    ExpectInProportion("level slider", slider, kKnob, {300, 60});
    ExpectInProportion("upright slider", slider, kKnob, {60, 300});
}

}  // namespace
}  // namespace vexo
