#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of the formulas that set an element in motion. They store a formula as typed.
namespace vexo {

class FlowRoute;

/// The one condition of a fan.
struct CPropertyEntityLogic {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The two conditions of a flow.
struct CPropertyEntityLogic2 {
    static void Describe(PageBuilder<FlowRoute>& page);
};

}  // namespace vexo
