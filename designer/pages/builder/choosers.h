#pragma once

#include "core/diagram/entity.h"
#include "core/forms/fields.h"

// The dialogs behind the "..." buttons. The project must outlive what these return.
namespace vexo {

class CProjectObj;

/// Offers the kinds of variable that the element can show.
TextChooser VariableChooser(const CProjectObj& project, const CDiagramEntity& element);
TextChooser FormulaChooser(const CProjectObj& project);
/// Offers the files of the folder "Bitmap" that have one of the extensions, as in ".bmp,.png".
TextChooser PictureChooser(const QString& extensions);

}  // namespace vexo
