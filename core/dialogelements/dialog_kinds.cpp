#include "core/dialogelements/dialog_kinds.h"

#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/grid.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/pictures.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/switches.h"
#include "core/dialogelements/trapezoids.h"
#include "core/dialogelements/trend_curve.h"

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
        KindRow<CDiagramCurve>(kWithTextForm),
        KindRow<CDiagramGrid>(kWithTextForm),
        KindRow<CDiagramSwitchOnOff>(kWithTextForm),
        KindRow<CDiagramSwitchUpDown>(kWithTextForm),
        KindRow<CDiagramMeter>(kWithTextForm),
        KindRow<CDiagramBitmap>(kWithTextForm),
        KindRow<CDiagramElbow>(kWithTextForm),
        KindRow<CDiagramRod>(kWithTextForm),
        KindRow<CDiagramRect>(kWithTextForm),
        KindRow<CDiagramEllipse>(kWithTextForm),
        KindRow<CDiagramTrapezoid>(kWithTextForm),
        KindRow<CDiagramTrapezoidStandard>(kWithTextForm),
        KindRow<CDiagramMeter4>(kWithTextForm),
        KindRow<CDEDiagramText>(kWithTextForm),
        KindRow<CDEDiagramGif>(kWithTextForm),
        KindRow<CDEDiagramDataSet>(kWithTextForm),
        KindRow<CDiagramBlockParam>(),
    };
    return kKinds;
}

}  // namespace vexo
