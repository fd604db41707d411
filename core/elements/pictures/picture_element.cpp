#include "core/elements/pictures/picture_element.h"

namespace vexo {

void PictureElement::SetAppPath(const QString& path)
{
    PlantElement::SetAppPath(path);
    LoadPictures();
}

void PictureElement::LoadPictures()
{
    // The old ones are held meanwhile, so that unchanged files are not decoded again.
    std::vector<PictureFile> pictures;
    for (const QString& name : GetPictureNames())
        pictures.emplace_back(GetAppPath(), name);
    m_pictures = std::move(pictures);
}

const PictureFile& PictureElement::GetPicture(size_t index) const
{
    static const PictureFile kNone;
    return index < m_pictures.size() ? m_pictures[index] : kNone;
}

void PictureElement::Draw(Painter& painter, const Rect& rect)
{
    GetShownPicture().Draw(painter, rect.Normalized(), GetRuning());
}

bool PictureElement::Animate()
{
    const size_t frame = GetShownPicture().GetDueFrame();
    return std::exchange(*m_announcedFrame, frame) != frame;
}

}  // namespace vexo
