#include "core/diagram/element_kinds.h"
#include "core/dialogelements/dialog_kinds.h"
#include "core/elements/plant_kinds.h"

namespace vexo {

std::span<const ElementKind> AllElementKinds()
{
    static const std::vector<ElementKind> kinds = [] {
        const std::span<const ElementKind> families[] = {
            PlantKinds(),
            DialogKinds(),
            DiagramKinds(),
        };
        std::vector<ElementKind> rows;
        for (const std::span<const ElementKind> family : families)
            rows.insert(rows.end(), family.begin(), family.end());
        return rows;
    }();
    return kinds;
}

}  // namespace vexo
