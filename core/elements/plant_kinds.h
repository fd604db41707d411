#pragma once

#include "core/diagram/element_kinds.h"

namespace vexo {

/// The plant graphics and the report elements.
std::span<const ElementKind> PlantKinds();

}  // namespace vexo
