#include "designer/pages/picture_pages.h"

#include "core/dialogelements/pictures.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "designer/pages/picture_states.h"

namespace vexo {
namespace {

void DescribeSwitchedPicture(PageBuilder<CDrawBitmap>& page)
{
    using Bitmap = CDrawBitmap;
    const QString extensions = ".bmp,.png,.jpg";
    const auto condition = [](const Bitmap& bitmap) { return bitmap.GetLogicVariable(); };

    page.Picture("Image file", extensions, &Bitmap::GetPictureFile, &Bitmap::SetPictureFile);
    page.Check("Stretch image", &Bitmap::IsStretch, &Bitmap::SetStretch);
    page.Check("Dynamic image", &Bitmap::IsLogicEnabled, &Bitmap::SetLogicEnabled);
    page.Formula("Condition", condition, &Bitmap::SetLogicVariable).EnabledIf(&Bitmap::IsLogicEnabled);
    page.Picture("Image file", extensions, &Bitmap::GetAlternateFile, &Bitmap::SetAlternateFile)
        .EnabledIf(&Bitmap::IsLogicEnabled);
}

}  // namespace

void CPropertyExtBitmap::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview().Group("Image");
    if (auto switched = page.For<CDrawBitmap>())
        DescribeSwitchedPicture(*switched);
    if (auto turned = page.For<CDiagramBitmap>()) {
        turned->Picture("Image file", ".bmp", &CDiagramBitmap::GetBitmapFileName,
                        &CDiagramBitmap::SetBitmapFileName);
        turned->Number("Angle", &CDiagramBitmap::GetAngle, &CDiagramBitmap::SetAngle);
    }
    if (auto animation = page.For<CDEDiagramGif>())
        animation->Picture("Image file", ".gif", &CDEDiagramGif::GetFileName, &CDEDiagramGif::SetFileName);
}

void CPropertyExtBitmapMulti::Describe(PageBuilder<CDrawBitmapMulti>& page)
{
    using Multi = CDrawBitmapMulti;
    page.Picture("Default Image", kStatePictureExtensions, &Multi::GetDefaultFile, &Multi::SetDefaultFile);
    const auto states = page.Bind<PictureStates>(&Multi::GetLogicBitmaps, &Multi::SetLogicBitmaps);
    page.Group("Logic list").AddWide("states", new PictureStatesField(page.Project(), states));
}

}  // namespace vexo
