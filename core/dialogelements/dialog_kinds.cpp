#include "core/dialogelements/dialog_kinds.h"

#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/note.h"

namespace vexo {

std::span<const ElementKind> DialogKinds()
{
    // The two switches share a type text, as do the two meters; text yields the earlier of each.
    static constexpr ElementKind kKinds[] = {
        KindRow<CDiagramButton>(kWithTextForm),
        KindRow<CDiagramEdit>(kWithTextForm),
        KindRow<CDiagramStatic>(kWithTextForm),
        KindRow<CDiagramCheckbox>(kWithTextForm),
        KindRow<CDiagramRadiobutton>(kWithTextForm),
        KindRow<CDiagramCombobox>(kWithTextForm),
        KindRow<CDiagramListbox>(kWithTextForm),
        KindRow<CDiagramGroupbox>(kWithTextForm),
        KindRow<CDEDiagramText>(kWithTextForm),
        KindRow<CDEDiagramDataSet>(kWithTextForm),
        KindRow<CDiagramBlockParam>(),
    };
    return kKinds;
}

}  // namespace vexo
