#include "designer/pages/kind_rows.h"

#include "core/diagram/composite.h"
#include "core/diagram/flowchart_lines.h"
#include "core/diagram/flowchart_shapes.h"
#include "core/diagram/line.h"
#include "core/diagram/multi_line.h"
#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/grid.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/pictures.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/switches.h"
#include "core/dialogelements/trapezoids.h"
#include "core/dialogelements/trend_curve.h"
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
#include "core/elements/reports/panel_report.h"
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
#include "core/elements/texts/text.h"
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

CDiagramPage* MakeBlockParamPage(ElementDraft& draft)
{
    return new CPropertyExtBlockParam(draft.Context().project, draft.Context().engine);
}

// Pages that several kinds share.
const PageRow kLineColorTab{"Color", MakePage<CPropertyExtLineColor>};
const PageRow kRectColorTab{"Color", MakePage<CPropertyExtRectColor>};
const PageRow kTrapeziaColorTab{"Color", MakePage<CPropertyExtTrapeziaColor>};
const PageRow kBitmapTab{"Property", MakePage<CPropertyExtBitmap>};
const PageRow kButtonColorTab{"Color", MakePage<CPropertyExtButtonColor>};
const PageRow kDataColorTab{"Color", MakePage<CPropertyExtDataColor>};
const PageRow kWatchColorTab{"Color", MakePage<CPropertyExtWatchColor>};
const PageRow kLampColorTab{"Color", MakePage<CPropertyExt3DCircleColor>};
const PageRow kButtonSwitchTab{"Property", MakePage<CPropertyExtButtonSwitch>};
const PageRow kPipeColorTab{"Property", MakePage<CPropertyExtPipeColor>};
const PageRow kElbowColorTab{"Property", MakePage<CPropertyExtElbowColor>};
const PageRow kTrapezoidColorTab{"Property", MakePage<CPropertyExtTrapezoidColor>};
const PageRow kFlowLogicTab{"Logic", MakePage<CPropertyEntityLogic2>};
const std::vector<PageRow> kChartTabs = {{"Property", MakePage<CPropertyExtRealtimeCurve>},
                                         {"Color", MakePage<CPropertyExtCurveColor>}};

}  // namespace

std::span<const DesignerKind> DesignerKinds()
{
    static const std::vector<DesignerKind> kKinds = {
        // Basic
        DesignerRow<CDrawLineEx>({{kLineColorTab}, kNoVariable, {ToolGroup::Basic, "Line", "line"}}),
        DesignerRow<CDrawMLine>(
            {{kLineColorTab}, kNoVariable, {ToolGroup::Basic, "Broken line", "broken-line"}}),
        DesignerRow<CDrawArc>({{kLineColorTab}, kNoVariable, {ToolGroup::Basic, "Arc", "arc"}}),
        DesignerRow<CDrawPoly>({{kLineColorTab}, kNoVariable, {ToolGroup::Basic, "Polygon", "polygon"}}),
        DesignerRow<CDrawRect>({{kRectColorTab}, kNoVariable, {ToolGroup::Basic, "Rect", "rect"}}),
        DesignerRow<CDrawRoundRect>(
            {{kRectColorTab}, kNoVariable, {ToolGroup::Basic, "Round rect", "round-rect"}}),
        DesignerRow<CDrawOval>({{kRectColorTab}, kNoVariable, {ToolGroup::Basic, "Ellipse", "ellipse"}}),
        DesignerRow<CDrawCylinder>({{{"Color", MakePage<CPropertyExtCylinderColor>}},
                                    kWithVariable,
                                    {ToolGroup::Basic, "Cylinder", "cylinder"}}),
        DesignerRow<CDrawPie>(
            {{{"Color", MakePage<CPropertyExtPieColor>}}, kNoVariable, {ToolGroup::Basic, "Pie", "pie"}}),
        DesignerRow<CDrawTrapezia>(
            {{kTrapeziaColorTab}, kNoVariable, {ToolGroup::Basic, "Trapezia", "trapezia"}}),
        DesignerRow<CDrawArrow>({{kTrapeziaColorTab}, kNoVariable, {ToolGroup::Basic, "Arrow", "arrow"}}),
        DesignerRow<CDEDiagramText>(
            {{{"Property", MakePage<CPropertyExtText>}, {"Color", MakePage<CPropertyExtMultiTextColor>}},
             kNoVariable,
             {ToolGroup::Basic, "Multi text", "multi-text"}}),
        DesignerRow<CDEDiagramDataSet>({{{"Color", MakePage<CPropertyExtCaptionColor>}},
                                        kNoVariable,
                                        {ToolGroup::Basic, "Data input", "data-input"}}),
        DesignerRow<CDrawDatabox>({{kDataColorTab}, kWithVariable, {ToolGroup::Basic, "Databox", "databox"}}),
        DesignerRow<CDrawTime>({{{"Property", MakePage<CPropertyExtTimeColor>}},
                                kNoVariable,
                                {ToolGroup::Basic, "Date time", "date-time"}}),
        DesignerRow<CDrawReport>({{{"Property", MakePage<CPropertyExtReport>},
                                   {"Data", MakePage<CPropertyExtReportData>},
                                   {"Color", MakePage<CPropertyExtReportColor>}},
                                  kNoVariable,
                                  {ToolGroup::Basic, "Report", "report"}}),
        DesignerRow<CDiagramBlockParam>({{{"Property", MakeBlockParamPage}},
                                         kNoVariable,
                                         {ToolGroup::Basic, "Modify block parameters", "block", "Block"}}),

        // Bitmap
        DesignerRow<CDrawGrid>({{{"Property", MakePage<CPropertyExtGridColor>}},
                                kNoVariable,
                                {ToolGroup::Bitmap, "Grid", "grid"}}),
        DesignerRow<CDrawBitmap>({{kBitmapTab}, kNoVariable, {ToolGroup::Bitmap, "Bitmap", "bitmap"}}),
        DesignerRow<CDiagramBitmap>(
            {{kBitmapTab}, kNoVariable, {ToolGroup::Bitmap, "Rotate bitmap", "rotate-bitmap"}}),
        DesignerRow<CDrawBitmapMulti>(
            {{{"Property", MakePage<CPropertyExtBitmapMulti>}},
             kNoVariable,
             {ToolGroup::Bitmap, "Logic function bitmap switch", "bitmap-switch", "Bitmap switch"}}),
        DesignerRow<CDEDiagramGif>({{kBitmapTab}, kWithVariable, {ToolGroup::Bitmap, "Gif", "gif"}}),
        DesignerRow<CDraw3dCircle>(
            {{kLampColorTab}, kWithVariable, {ToolGroup::Bitmap, "3D circle", "3d-circle"}}),
        DesignerRow<CDrawButton>({{kButtonColorTab}, kWithVariable, {ToolGroup::Bitmap, "Button", "button"}}),
        DesignerRow<CDiagramGroupbox>({{{"Color", MakePage<CPropertyExtGroupBoxColor>}},
                                       kWithVariable,
                                       {ToolGroup::Bitmap, "Groupbox", "groupbox"}}),
        DesignerRow<CDrawButtonDbSearch>(
            {{{"Property", MakePage<CPropertyExtButtonDbSearch>}, kButtonColorTab},
             kNoVariable,
             {ToolGroup::Bitmap, "Database Query and Export", "query-and-export", "Query and export"}}),

        // Curve
        DesignerRow<CDrawCurve>({kChartTabs, kNoVariable, {ToolGroup::Curve, "Trend Chart", "trend-chart"}}),
        DesignerRow<CDrawWidthTimeCurve>(
            {kChartTabs,
             kNoVariable,
             {ToolGroup::Curve, "Historical trend chart", "historical-trend-chart"}}),
        DesignerRow<CDrawBar>({kChartTabs, kNoVariable, {ToolGroup::Curve, "Bar", "bar"}}),
        DesignerRow<CDrawSingleBar>({{{"Color", MakePage<CPropertyExtSingleBarColor>}},
                                     kWithVariable,
                                     {ToolGroup::Curve, "Single bar", "single-bar"}}),

        // Meter
        DesignerRow<CDrawWatch>({{kWatchColorTab}, kWithVariable, {ToolGroup::Meter, "Meter", "meter"}}),
        DesignerRow<CDiagramMeter>({{kWatchColorTab}, kWithVariable, {ToolGroup::Meter, "Meter2", "meter2"}}),
        DesignerRow<CDrawBreaker>({{{"Color", MakePage<CPropertyExtBreakerColor>}},
                                   kWithVariable,
                                   {ToolGroup::Meter, "Breaker", "breaker"}}),
        DesignerRow<CDrawSwitch>({{kLampColorTab}, kWithVariable, {ToolGroup::Meter, "Switch", "switch"}}),
        DesignerRow<CDrawTransfer>({{{"Color", MakePage<CPropertyExtTransferColor>}},
                                    kWithVariable,
                                    {ToolGroup::Meter, "Transfer", "transfer"}}),
        DesignerRow<CDrawFan>({{{"Logic", MakePage<CPropertyEntityLogic>}, kDataColorTab},
                               kNoVariable,
                               {ToolGroup::Meter, "Fan", "fan"}}),
        DesignerRow<CDrawButtonSwitch>(
            {{kButtonSwitchTab}, kWithVariable, {ToolGroup::Meter, "Button switch", "button-switch"}}),
        DesignerRow<CDrawInstantSwitch>(
            {{kButtonSwitchTab}, kWithVariable, {ToolGroup::Meter, "Instant on", "instant-on"}}),
        DesignerRow<CDrawValve>({{{"Color", MakePage<CPropertyExtValveColor>}},
                                 kWithVariable,
                                 {ToolGroup::Meter, "Valve", "valve"}}),
        DesignerRow<CDrawSlider>({{{"Color", MakePage<CPropertyExtSliderColor>}},
                                  kWithVariable,
                                  {ToolGroup::Meter, "Slider", "slider"}}),
        DesignerRow<CDrawProgress>({{{"Property", MakePage<CPropertyExtProgressColor>}},
                                    kWithVariable,
                                    {ToolGroup::Meter, "Progress", "progress"}}),
        DesignerRow<CDrawFlow>(
            {{kLineColorTab, kFlowLogicTab}, kNoVariable, {ToolGroup::Meter, "Flow", "flow"}}),
        DesignerRow<CDrawFlatFlow>({{{"Color", MakePage<CPropertyExtFlatFlowColor>}, kFlowLogicTab},
                                    kNoVariable,
                                    {ToolGroup::Meter, "Flat flow", "flat-flow"}}),

        // Pipe
        DesignerRow<CDrawPipe>({{kPipeColorTab}, kNoVariable, {ToolGroup::Pipe, "Pipe", "pipe"}}),
        DesignerRow<CDrawYPipe>(
            {{kPipeColorTab}, kNoVariable, {ToolGroup::Pipe, "Connect pipe", "connect-pipe"}}),
        DesignerRow<CDrawZhePipe>(
            {{kPipeColorTab}, kNoVariable, {ToolGroup::Pipe, "Bend pipe", "bend-pipe"}}),
        DesignerRow<CDrawFreePipe>(
            {{kLineColorTab}, kNoVariable, {ToolGroup::Pipe, "Free pipe", "free-pipe"}}),
        DesignerRow<CDrawTank>({{kPipeColorTab}, kNoVariable, {ToolGroup::Pipe, "Tank", "tank"}}),
        DesignerRow<CDiagramElbow>({{kElbowColorTab}, kNoVariable, {ToolGroup::Pipe, "Elbow", "elbow"}}),
        DesignerRow<CDiagramRod>(
            {{{"Property", MakePage<CPropertyExtRodColor>}}, kWithVariable, {ToolGroup::Pipe, "Rod", "rod"}}),
        DesignerRow<CDiagramRect>(
            {{kElbowColorTab}, kNoVariable, {ToolGroup::Pipe, "Rect pipe", "rect-pipe"}}),
        DesignerRow<CDiagramTrapezoid>(
            {{kTrapezoidColorTab}, kNoVariable, {ToolGroup::Pipe, "Free trapezoid", "free-trapezoid"}}),
        DesignerRow<CDiagramTrapezoidStandard>(
            {{kTrapezoidColorTab},
             kNoVariable,
             {ToolGroup::Pipe, "Standard trapezoid", "standard-trapezoid"}}),
        DesignerRow<CDiagramEllipse>(
            {{kElbowColorTab}, kNoVariable, {ToolGroup::Pipe, "Ellipse pipe", "ellipse-pipe"}}),

        // RVM
        DesignerRow<CRvmReportBottle>({{}, kWithVariable, {ToolGroup::Rvm, "Bottle info", "bottle-info"}}),
        DesignerRow<CRvmReportEvent>({{}, kWithVariable, {ToolGroup::Rvm, "Rvm Event", "rvm-event"}}),

        // Without a tool: drawn with the polyline command, made by grouping or by the flowchart editor, or
        // kept
        // for the files that hold them
        DesignerRow<CDiagramLine>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramMultiLine>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartEntityBox>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartEntityCondition>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartEntityConnector>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartEntityIO>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartEntityTerminator>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartLabel>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartLineSegment>({{}, kWithVariable, kNoTool}),
        DesignerRow<CFlowchartLinkableLineSegment>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramButton>({{kButtonColorTab}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramCheckbox>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramCombobox>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramCurve>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramEdit>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramGrid>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramListbox>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramRadiobutton>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramStatic>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramSwitchOnOff>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramSwitchUpDown>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramMeter4>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawTLine>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawText>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawHisCurve>({kChartTabs, kNoVariable, kNoTool}),
        DesignerRow<CDrawLine>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDiagramComposite>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawRod>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawSwitchIndicator>({{}, kWithVariable, kNoTool}),
        DesignerRow<CDrawCommStatus>(
            {{{"Property", MakePage<CPropertyExtCommStatusColor>}}, kNoVariable, kNoTool}),
    };
    return kKinds;
}

const DesignerKind* FindDesignerKind(const CDiagramEntity& element)
{
    const std::span<const DesignerKind> kinds = DesignerKinds();
    const auto row = std::ranges::find(kinds, element.ClassName(),
                                       [](const DesignerKind& kind) { return kind.info.className; });
    return row != kinds.end() ? &*row : nullptr;
}

}  // namespace vexo
