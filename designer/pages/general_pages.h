#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages that many kinds of element share.
namespace vexo {

/// The variable that the element shows, and its alarm.
struct CPropertyEntityTitle {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The gesture that sets off an action in a run, and that action.
struct CPropertyEntityAction {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// Colours, fill, font, line and size.
struct CPropertyEntityColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

}  // namespace vexo
