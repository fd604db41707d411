#pragma once

#include "core/diagram/fill.h"
#include "core/forms/fields.h"

// The kinds of field that only elements have. Pages make the others through `PageBuilder` too.
namespace vexo {

/// Offers the first `modes` fill modes, each as its picture.
Field* MakeFillModeField(Binding<int> binding, int modes = kFillModes);

}  // namespace vexo
