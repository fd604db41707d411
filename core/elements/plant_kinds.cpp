#include "core/elements/plant_kinds.h"

namespace vexo {

std::span<const ElementKind> PlantKinds()
{
    static const std::vector<ElementKind> kKinds = {
        // One row for each kind.
    };
    return kKinds;
}

}  // namespace vexo
