#include "designer/pages/builder/choosers.h"

#include "core/platform/paths.h"
#include "designer/pages/builder/picture_dialog.h"
#include "workbench/selection/variable_dialog.h"
#include "workbench/settings/formula_dialog.h"

namespace vexo {

TextChooser VariableChooser(const CProjectObj& project, const CDiagramEntity& element)
{
    VariableKinds kinds = VariableKinds::Both;
    if (element.IsUseVariable_Digital() != element.IsUseVariable_Analog())
        kinds = element.IsUseVariable_Digital() ? VariableKinds::Digital : VariableKinds::Analog;
    return [&project, kinds](QWidget* parent, const QString& present) {
        return ChooseVariable(project, present, kinds, parent);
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
