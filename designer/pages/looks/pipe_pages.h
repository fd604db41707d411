#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of pipework.
namespace vexo {

class CDrawFlatFlow;

/// Pipes, their fittings and the tank.
struct CPropertyExtPipeColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The shaded elbow, rectangle and ellipse.
struct CPropertyExtElbowColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The channel, the walls and the dashes of a flat flow.
struct CPropertyExtFlatFlowColor {
    static void Describe(PageBuilder<CDrawFlatFlow>& page);
};

}  // namespace vexo
