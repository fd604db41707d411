#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of elements that show a value within a range.
namespace vexo {

class CDiagramRod;
class CDrawProgress;
class CDrawSingleBar;
class CDrawSlider;

/// The progress bar.
struct CPropertyExtProgressColor {
    static void Describe(PageBuilder<CDrawProgress>& page);
};

/// The level rod with its gradient.
struct CPropertyExtRodColor {
    static void Describe(PageBuilder<CDiagramRod>& page);
};

/// The single bar, and where its ruler stands.
struct CPropertyExtSingleBarColor {
    static void Describe(PageBuilder<CDrawSingleBar>& page);
};

/// The slider, and whether the operator may set its variable with it.
struct CPropertyExtSliderColor {
    static void Describe(PageBuilder<CDrawSlider>& page);
};

/// The dial and the meter.
struct CPropertyExtWatchColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

}  // namespace vexo
