#include "core/dialogelements/dialog_kinds.h"

namespace vexo {

std::span<const ElementKind> DialogKinds()
{
    static const std::vector<ElementKind> kKinds = {
        // One row for each kind.
    };
    return kKinds;
}

}  // namespace vexo
