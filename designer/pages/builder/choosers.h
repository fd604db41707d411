#pragma once

#include "designer/pages/builder/fields.h"

// The dialogs behind the "..." buttons. The project must outlive what these return.
namespace vexo {

/// Offers the kinds of variable that the element can show.
TextChooser VariableChooser(const CProjectObj& project, const CDiagramEntity& element);
TextChooser FormulaChooser(const CProjectObj& project);
/// Offers the files of the folder "Bitmap" that have one of the extensions, as in ".bmp,.png".
TextChooser PictureChooser(const QString& extensions);

}  // namespace vexo
