#pragma once

#include "core/diagram/element_kinds.h"

namespace vexo {

/// The dialog-style elements.
std::span<const ElementKind> DialogKinds();

}  // namespace vexo
