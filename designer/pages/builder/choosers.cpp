#include "designer/pages/builder/choosers.h"

#include "core/platform/paths.h"
#include "designer/pages/builder/picture_dialog.h"
#include "workbench/selection/variable_dialog.h"
#include "workbench/settings/formula_dialog.h"

#include <algorithm>

namespace vexo {

namespace {

/// The kinds of element that show an amount: a number, a level, a needle or a bar. The others mostly show
/// whether something is on.
bool ShowsAnAmount(const CDiagramEntity& element)
{
    constexpr int kAmountKinds[] = {
        1005,  // data box
        1007,  // bar chart
        1025,  // dial
        1026,  // single bar
        1030,  // tank
        1034,  // slider
        1039,  // rod
        1042,  // progress bar
        505,   // edit box
        511,   // meter
        516,   // rod
        520,   // meter
        523,   // data set
    };
    return std::ranges::find(kAmountKinds, element.GetGraphID()) != std::end(kAmountKinds);
}

}  // namespace

TextChooser VariableChooser(const CProjectObj& project, const CDiagramEntity& element)
{
    VariableKinds kinds = VariableKinds::Both;
    if (element.IsUseVariable_Digital() != element.IsUseVariable_Analog())
        kinds = element.IsUseVariable_Digital() ? VariableKinds::Digital : VariableKinds::Analog;
    const bool analogFirst = ShowsAnAmount(element);
    return [&project, kinds, analogFirst](QWidget* parent, const QString& present) {
        return ChooseVariable(project, present, kinds, parent, analogFirst);
    };
}

TextChooser FormulaChooser(const CProjectObj& project)
{
    return
        [&project](QWidget* parent, const QString& present) { return EditFormula(project, present, parent); };
}

TextChooser PictureChooser(const QString& extensions)
{
    return [extensions](QWidget* parent, const QString& present) -> std::optional<QString> {
        CFileSelectDialog dialog(ProgramPath("Bitmap"), extensions, parent);
        dialog.SetFileName(present);
        if (!dialog.DoModal())
            return std::nullopt;
        return dialog.GetFileName();
    };
}

}  // namespace vexo
