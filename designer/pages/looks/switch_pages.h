#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of switches, buttons and equipment.
namespace vexo {

class CDrawBreaker;
class CDrawTransfer;
class CDrawValve;
class PictureSwitch;

/// The pair of pictures that a switch is drawn from.
struct CPropertyExtButtonSwitch {
    static void Describe(PageBuilder<PictureSwitch>& page);
};

/// The colours and the font of a button, and the caption of a query button.
struct CPropertyExtButtonColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// A breaker's fill in either state, its line and its direction.
struct CPropertyExtBreakerColor {
    static void Describe(PageBuilder<CDrawBreaker>& page);
};

/// The colours of a transformer's two circles in either state.
struct CPropertyExtTransferColor {
    static void Describe(PageBuilder<CDrawTransfer>& page);
};

/// The colours of a valve's parts, and where its actuator is.
struct CPropertyExtValveColor {
    static void Describe(PageBuilder<CDrawValve>& page);
};

}  // namespace vexo
