#pragma once

#include "designer/pages/builder/page_builder.h"

namespace vexo {

/// The colours of the round lamp and of the knife switch.
struct CPropertyExt3DCircleColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

}  // namespace vexo
