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
#include "designer/pages/lamp_page.h"
#include "designer/pages/logic_pages.h"
#include "designer/pages/looks/chart_pages.h"
#include "designer/pages/looks/gauge_pages.h"
#include "designer/pages/looks/pipe_pages.h"
#include "designer/pages/looks/shape_pages.h"
#include "designer/pages/looks/switch_pages.h"
#include "designer/pages/looks/text_pages.h"
#include "designer/pages/picture_pages.h"
#include "designer/pages/report_pages.h"
#include "workbench/block_params/element_page.h"

namespace vexo {
namespace {

template <class... Kinds>
bool IsKindOf(const CDiagramEntity& element)
{
    return (dynamic_cast<const Kinds*>(&element) || ...);
}

CDiagramPage* MakeBlockParamPage(ElementDraft& draft)
{
    return new CPropertyExtBlockParam(draft.Context().project, draft.Context().engine);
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
        {IsKindOf<CDiagramBitmap, CDrawBitmap>, kNoVariable, {{"Property", MakePage<CPropertyExtBitmap>}}},
        {IsKindOf<CDEDiagramGif>, kWithVariable, {{"Property", MakePage<CPropertyExtBitmap>}}},
        {IsKindOf<CDrawBitmapMulti>, kNoVariable, {{"Property", MakePage<CPropertyExtBitmapMulti>}}},

        // Buttons and switches
        {IsKindOf<CDrawButtonSwitch, CDrawInstantSwitch>,
         kWithVariable,
         {{"Property", MakePage<CPropertyExtButtonSwitch>}}},
        {IsKindOf<CDrawButton, CDiagramButton>,
         kWithVariable,
         {{"Color", MakePage<CPropertyExtButtonColor>}}},
        {IsKindOf<CDEDiagramDataSet>, kNoVariable, {{"Color", MakePage<CPropertyExtCaptionColor>}}},
        {IsKindOf<CDrawBreaker>, kWithVariable, {{"Color", MakePage<CPropertyExtBreakerColor>}}},
        {IsKindOf<CDrawSlider>, kWithVariable, {{"Color", MakePage<CPropertyExtSliderColor>}}},

        // Lines and shapes
        {IsKindOf<CDrawFlatFlow>,
         kNoVariable,
         {{"Color", MakePage<CPropertyExtFlatFlowColor>}, {"Logic", MakePage<CPropertyEntityLogic2>}}},
        {IsKindOf<CDrawFlow>,
         kNoVariable,
         {{"Color", MakePage<CPropertyExtLineColor>}, {"Logic", MakePage<CPropertyEntityLogic2>}}},
        {IsKindOf<CDrawLineEx, CDrawArc, CDrawPoly>,
         kNoVariable,
         {{"Color", MakePage<CPropertyExtLineColor>}}},
        {IsKindOf<CDrawRect, CDrawRoundRect, CDrawOval>,
         kNoVariable,
         {{"Color", MakePage<CPropertyExtRectColor>}}},
        {IsKindOf<CDrawCylinder>, kWithVariable, {{"Color", MakePage<CPropertyExtCylinderColor>}}},
        {IsKindOf<CDrawPie>, kNoVariable, {{"Color", MakePage<CPropertyExtPieColor>}}},
        {IsKindOf<CDrawTrapezia, CDrawArrow>, kNoVariable, {{"Color", MakePage<CPropertyExtTrapeziaColor>}}},
        {IsKindOf<CDrawGrid>, kNoVariable, {{"Property", MakePage<CPropertyExtGridColor>}}},
        {IsKindOf<CDiagramGroupbox>, kWithVariable, {{"Color", MakePage<CPropertyExtGroupBoxColor>}}},
        {IsKindOf<CDiagramTrapezoid, CDiagramTrapezoidStandard>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtTrapezoidColor>}}},

        // Texts
        {IsKindOf<CDrawTime>, kNoVariable, {{"Property", MakePage<CPropertyExtTimeColor>}}},
        {IsKindOf<CDEDiagramText>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtText>}, {"Color", MakePage<CPropertyExtMultiTextColor>}}},
        {IsKindOf<CDrawDatabox>, kWithVariable, {{"Color", MakePage<CPropertyExtDataColor>}}},

        // Charts and gauges
        {IsKindOf<CDrawCurve, CDrawWidthTimeCurve, CDrawBar>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtRealtimeCurve>}, {"Color", MakePage<CPropertyExtCurveColor>}}},
        {IsKindOf<CDrawSingleBar>, kWithVariable, {{"Color", MakePage<CPropertyExtSingleBarColor>}}},
        {IsKindOf<CDrawWatch, CDiagramMeter>, kWithVariable, {{"Color", MakePage<CPropertyExtWatchColor>}}},
        {IsKindOf<CDrawProgress>, kWithVariable, {{"Property", MakePage<CPropertyExtProgressColor>}}},
        {IsKindOf<CDiagramRod>, kWithVariable, {{"Property", MakePage<CPropertyExtRodColor>}}},

        // Equipment
        {IsKindOf<CDrawTransfer>, kWithVariable, {{"Color", MakePage<CPropertyExtTransferColor>}}},
        {IsKindOf<CDrawFan>,
         kNoVariable,
         {{"Logic", MakePage<CPropertyEntityLogic>}, {"Color", MakePage<CPropertyExtDataColor>}}},
        {IsKindOf<CDrawValve>, kWithVariable, {{"Color", MakePage<CPropertyExtValveColor>}}},
        {IsKindOf<CDrawPipe, CDrawYPipe, CDrawZhePipe, CDrawTank>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtPipeColor>}}},
        {IsKindOf<CDiagramElbow, CDiagramRect, CDiagramEllipse>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtElbowColor>}}},
        {IsKindOf<CDrawCommStatus>, kNoVariable, {{"Property", MakePage<CPropertyExtCommStatusColor>}}},
        {IsKindOf<CDrawButtonDbSearch>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtButtonDbSearch>}, {"Color", MakePage<CPropertyExtButtonColor>}}},

        // Reports, lamps and controller parameters
        {IsKindOf<CDrawReport>,
         kNoVariable,
         {{"Property", MakePage<CPropertyExtReport>},
          {"Data", MakePage<CPropertyExtReportData>},
          {"Color", MakePage<CPropertyExtReportColor>}}},
        {IsKindOf<CDraw3dCircle, CDrawSwitch>,
         kWithVariable,
         {{"Color", MakePage<CPropertyExt3DCircleColor>}}},
        {IsKindOf<CDiagramBlockParam>, kNoVariable, {{"Property", MakeBlockParamPage}}},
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
    if (element.IsHaveTitle())
        pages.insert(pages.begin(), {"Title", MakePage<CPropertyEntityTitle>});
    if (running)
        return pages;

    if (kind.wantsVariablePage && !element.IsHaveTitle())
        pages.push_back({"Variable", MakePage<CPropertyEntityTitle>});
    if (element.GetAllowActionType() != AllowedActions::None)
        pages.push_back({"Action", MakePage<CPropertyEntityAction>});
    if (element.IsHaveColor())
        pages.push_back({"Color", MakePage<CPropertyEntityColor>});
    return pages;
}

}  // namespace vexo
