#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of elements that show a text or a reading.
namespace vexo {

class CDEDiagramText;
class CDrawCommStatus;
class CDrawTime;

/// The text of a note.
struct CPropertyExtText {
    static void Describe(PageBuilder<CDEDiagramText>& page);
};

/// The look of a note.
struct CPropertyExtMultiTextColor {
    static void Describe(PageBuilder<CDEDiagramText>& page);
};

/// The colour and the font of a data set.
struct CPropertyExtCaptionColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The format of a clock. It is shown as a part of the page below.
struct CPropertyExtTime {
    static void Describe(PageBuilder<CDrawTime>& page);
};

/// The look and the format of a clock.
struct CPropertyExtTimeColor {
    static void Describe(PageBuilder<CDrawTime>& page);
};

/// The data box, and the fan, which has only its two colours.
struct CPropertyExtDataColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The lamp of a device's link, and which device that is.
struct CPropertyExtCommStatusColor {
    static void Describe(PageBuilder<CDrawCommStatus>& page);
};

}  // namespace vexo
