#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages that many kinds of element share.
namespace vexo {

/// Colours, fill, font, line and size.
struct CPropertyEntityColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

}  // namespace vexo
