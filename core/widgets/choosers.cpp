#include "core/widgets/choosers.h"

#include "core/platform/prompts.h"

#include <QColorDialog>
#include <QFontDialog>

namespace vexo {

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName("colorDialog");
    return RunDialog(dialog) ? std::optional(dialog.currentColor()) : std::nullopt;
}

std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent)
{
    QFontDialog dialog(initial, parent);
    dialog.setObjectName("fontDialog");
    return RunDialog(dialog) ? std::optional(dialog.currentFont()) : std::nullopt;
}

}  // namespace vexo
