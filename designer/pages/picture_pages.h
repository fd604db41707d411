#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of the elements that show files from the folder "Bitmap".
namespace vexo {

class CDrawBitmapMulti;

/// The file of a picture or an animation, and what its class can do with it.
struct CPropertyExtBitmap {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The default picture and the states of a multi-state picture.
struct CPropertyExtBitmapMulti {
    static void Describe(PageBuilder<CDrawBitmapMulti>& page);
};

}  // namespace vexo
