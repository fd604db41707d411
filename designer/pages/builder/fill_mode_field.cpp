#include "designer/pages/builder/fields.h"

#include "core/controls/combo_boxes.h"
#include "core/device/bitmap_file.h"
#include "core/platform/paths.h"

namespace vexo {

Field* MakeFillModeField(Binding<int> binding, int modes)
{
    auto* list = new CBitmapPickerCombo;
    for (int mode = 0; mode < modes; ++mode) {
        list->AddBitmap(LoadBMPImage(ProgramPath(QString("Bitmap/") + kFillPictureNames.at(mode))));
        list->setItemData(mode, mode);
    }
    return MakeListField(std::move(binding), list);
}

}  // namespace vexo
