#include "core/elements/plant_kinds.h"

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

namespace vexo {

std::span<const ElementKind> PlantKinds()
{
    static const std::vector<ElementKind> kKinds = {
        KindRow<CDraw3dCircle>(),
        KindRow<CDrawArc>(),
        KindRow<CDrawArrow>(),
        KindRow<CDrawBar>(),
        KindRow<CDrawBitmap>(),
        KindRow<CDrawBitmapMulti>(),
        KindRow<CDrawBreaker>(),
        KindRow<CDrawButton>(),
        KindRow<CDrawButtonDbSearch>(),
        KindRow<CDrawButtonSwitch>(),
        KindRow<CDrawCommStatus>(),
        KindRow<CDrawCurve>(),
        KindRow<CDrawCylinder>(),
        KindRow<CDrawDatabox>(),
        KindRow<CDrawFan>(),
        KindRow<CDrawFlatFlow>(),
        KindRow<CDrawFlow>(),
        KindRow<CDrawFreePipe>(),
        KindRow<CDrawGrid>(),
        KindRow<CDrawHisCurve>(),
        KindRow<CDrawInstantSwitch>(),
        KindRow<CDrawLine>(),
        KindRow<CDrawLineEx>(),
        KindRow<CDrawMLine>(),
        KindRow<CDrawOval>(),
        KindRow<CDrawPie>(),
        KindRow<CDrawPipe>(),
        KindRow<CDrawPoly>(),
        KindRow<CDrawProgress>(),
        KindRow<CDrawRect>(),
        KindRow<CDrawReport>(),
        KindRow<CDrawRod>(),
        KindRow<CDrawRoundRect>(),
        KindRow<CDrawSingleBar>(),
        KindRow<CDrawSlider>(),
        KindRow<CDrawSwitch>(),
        KindRow<CDrawSwitchIndicator>(),
        KindRow<CDrawTLine>(),
        KindRow<CDrawTank>(),
        KindRow<CDrawText>(),
        KindRow<CDrawTime>(),
        KindRow<CDrawTransfer>(),
        KindRow<CDrawTrapezia>(),
        KindRow<CDrawValve>(),
        KindRow<CDrawWatch>(),
        KindRow<CDrawWidthTimeCurve>(),
        KindRow<CDrawYPipe>(),
        KindRow<CDrawZhePipe>(),
        KindRow<CRvmReportBottle>(kWithTextForm),
        KindRow<CRvmReportEvent>(kWithTextForm),
    };
    return kKinds;
}

}  // namespace vexo
