#include "designer/pages/page_table.h"

#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/pictures.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/trapezoids.h"
#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/fan.h"
#include "core/elements/equipment/knife_switch.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/elements/shapes/closed_shapes.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/shapes/lines.h"
#include "core/elements/shapes/polygons.h"
#include "core/elements/shapes/sectors.h"
#include "core/elements/shapes/tapered_shapes.h"
#include "core/elements/switches/button.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/switches/slider.h"
#include "core/elements/texts/clock_text.h"
#include "core/elements/texts/data_box.h"
#include "designer/pages/general_pages.h"
#include "designer/pages/logic_pages.h"

namespace vexo {
namespace {

template <class... Kinds>
bool IsKindOf(const CDiagramEntity& element)
{
    return (dynamic_cast<const Kinds*>(&element) || ...);
}

/// The pages of some classes of element, and of the classes derived from them.
struct KindPages {
    bool (*fits)(const CDiagramEntity&);
    bool wantsVariablePage;
    std::vector<PageRow> pages;
};

constexpr bool kWithVariable = true;
constexpr bool kNoVariable = false;

/// The first row that fits counts, so a class stands before its base.
const KindPages& PagesOfKind(const CDiagramEntity& element)
{
    static const KindPages kTable[] = {
        // Pictures
        {IsKindOf<CDiagramBitmap, CDrawBitmap>, kNoVariable, {}},
        {IsKindOf<CDEDiagramGif>, kWithVariable, {}},
        {IsKindOf<CDrawBitmapMulti>, kNoVariable, {}},

        // Buttons and switches
        {IsKindOf<CDrawButtonSwitch, CDrawInstantSwitch>, kWithVariable, {}},
        {IsKindOf<CDrawButton, CDiagramButton>, kWithVariable, {}},
        {IsKindOf<CDEDiagramDataSet>, kNoVariable, {}},
        {IsKindOf<CDrawBreaker>, kWithVariable, {}},
        {IsKindOf<CDrawSlider>, kWithVariable, {}},

        // Lines and shapes
        {IsKindOf<CDrawFlatFlow>, kNoVariable, {{"Logic", MakePage<CPropertyEntityLogic2>}}},
        {IsKindOf<CDrawFlow>, kNoVariable, {{"Logic", MakePage<CPropertyEntityLogic2>}}},
        {IsKindOf<CDrawLineEx, CDrawArc, CDrawPoly>, kNoVariable, {}},
        {IsKindOf<CDrawRect, CDrawRoundRect, CDrawOval>, kNoVariable, {}},
        {IsKindOf<CDrawCylinder>, kWithVariable, {}},
        {IsKindOf<CDrawPie>, kNoVariable, {}},
        {IsKindOf<CDrawTrapezia, CDrawArrow>, kNoVariable, {}},
        {IsKindOf<CDrawGrid>, kNoVariable, {}},
        {IsKindOf<CDiagramGroupbox>, kWithVariable, {}},
        {IsKindOf<CDiagramTrapezoid, CDiagramTrapezoidStandard>, kNoVariable, {}},

        // Texts
        {IsKindOf<CDrawTime>, kNoVariable, {}},
        {IsKindOf<CDEDiagramText>, kNoVariable, {}},
        {IsKindOf<CDrawDatabox>, kWithVariable, {}},

        // Charts and gauges
        {IsKindOf<CDrawCurve, CDrawWidthTimeCurve, CDrawBar>, kNoVariable, {}},
        {IsKindOf<CDrawSingleBar>, kWithVariable, {}},
        {IsKindOf<CDrawWatch, CDiagramMeter>, kWithVariable, {}},
        {IsKindOf<CDrawProgress>, kWithVariable, {}},
        {IsKindOf<CDiagramRod>, kWithVariable, {}},

        // Equipment
        {IsKindOf<CDrawTransfer>, kWithVariable, {}},
        {IsKindOf<CDrawFan>, kNoVariable, {{"Logic", MakePage<CPropertyEntityLogic>}}},
        {IsKindOf<CDrawValve>, kWithVariable, {}},
        {IsKindOf<CDrawPipe, CDrawYPipe, CDrawZhePipe, CDrawTank>, kNoVariable, {}},
        {IsKindOf<CDiagramElbow, CDiagramRect, CDiagramEllipse>, kNoVariable, {}},
        {IsKindOf<CDrawCommStatus>, kNoVariable, {}},
        {IsKindOf<CDrawButtonDbSearch>, kNoVariable, {}},

        // Reports, lamps and controller parameters
        {IsKindOf<CDrawReport>, kNoVariable, {}},
        {IsKindOf<CDraw3dCircle, CDrawSwitch>, kWithVariable, {}},
        {IsKindOf<CDiagramBlockParam>, kNoVariable, {}},
    };
    static const KindPages kAnyOther{nullptr, kWithVariable, {}};

    const auto row = std::ranges::find_if(kTable, [&](const KindPages& kind) { return kind.fits(element); });
    return row != std::end(kTable) ? *row : kAnyOther;
}

}  // namespace

std::vector<PageRow> ChoosePages(const CDiagramEntity& element, bool running)
{
    const KindPages& kind = PagesOfKind(element);
    std::vector<PageRow> pages = kind.pages;
    if (running)
        return pages;
    if (element.IsHaveColor())
        pages.push_back({"Color", MakePage<CPropertyEntityColor>});
    return pages;
}

}  // namespace vexo
