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
    };
    return kKinds;
}

}  // namespace vexo
