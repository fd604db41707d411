#pragma once

#include "designer/pages/builder/field.h"

namespace vexo {

/// A field that only shows a picture of the folder "Bitmap/", stretched. A missing file leaves it plain.
Field* MakePictureView(ElementDraft& draft, QSize size, std::function<QString(const CDiagramEntity&)> nameOf);

}  // namespace vexo
