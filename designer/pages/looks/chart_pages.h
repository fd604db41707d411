#pragma once

#include "designer/pages/builder/page_builder.h"

// The two pages that the curves and the bar chart share.
namespace vexo {

class Chart;

/// The variables, the scale and the time axis.
struct CPropertyExtRealtimeCurve {
    static void Describe(PageBuilder<Chart>& page);
};

/// The colours of the background and of each series.
struct CPropertyExtCurveColor {
    static void Describe(PageBuilder<Chart>& page);
};

}  // namespace vexo
