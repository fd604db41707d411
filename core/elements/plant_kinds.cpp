#include "core/elements/plant_kinds.h"

#include "core/elements/curves/bar_chart.h"
#include "core/elements/curves/curve.h"
#include "core/elements/curves/wide_curve.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/reports/panel_report.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/fan.h"
#include "core/elements/equipment/knife_switch.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/pipes/pipes.h"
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

namespace vexo {

std::span<const ElementKind> PlantKinds()
{
    static const std::vector<ElementKind> kKinds = {
        // One row for each kind.
        KindRow<CDrawBar>(),
        KindRow<CDrawHisCurve>(),
        KindRow<CDrawCurve>(),
        KindRow<CDrawWatch>(),
        KindRow<CDrawSingleBar>(),
        KindRow<CDrawTank>(),
        KindRow<CDrawReport>(),
        KindRow<CDrawWidthTimeCurve>(),
        KindRow<CDrawRod>(),
        KindRow<CDrawProgress>(),
        KindRow<CDrawButtonDbSearch>(),
        KindRow<CRvmReportBottle>(kWithTextForm),
        KindRow<CRvmReportEvent>(kWithTextForm),
        KindRow<CDrawTLine>(),
        KindRow<CDrawText>(),
        KindRow<CDrawRect>(),
        KindRow<CDrawOval>(),
        KindRow<CDrawButton>(),
        KindRow<CDrawDatabox>(),
        KindRow<CDraw3dCircle>(),
        KindRow<CDrawLine>(),
        KindRow<CDrawBreaker>(),
        KindRow<CDrawSwitch>(),
        KindRow<CDrawGrid>(),
        KindRow<CDrawBitmap>(),
        KindRow<CDrawTransfer>(),
        KindRow<CDrawArc>(),
        KindRow<CDrawArrow>(),
        KindRow<CDrawFlow>(),
        KindRow<CDrawMLine>(),
        KindRow<CDrawPoly>(),
        KindRow<CDrawPipe>(),
        KindRow<CDrawZhePipe>(),
        KindRow<CDrawYPipe>(),
        KindRow<CDrawFreePipe>(),
        KindRow<CDrawRoundRect>(),
        KindRow<CDrawPie>(),
        KindRow<CDrawFan>(),
        KindRow<CDrawButtonSwitch>(),
        KindRow<CDrawSlider>(),
        KindRow<CDrawValve>(),
        KindRow<CDrawTrapezia>(),
        KindRow<CDrawTime>(),
        KindRow<CDrawSwitchIndicator>(),
        KindRow<CDrawCylinder>(),
        KindRow<CDrawFlatFlow>(),
        KindRow<CDrawLineEx>(),
        KindRow<CDrawInstantSwitch>(),
        KindRow<CDrawBitmapMulti>(),
        KindRow<CDrawCommStatus>(),
    };
    return kKinds;
}

}  // namespace vexo
