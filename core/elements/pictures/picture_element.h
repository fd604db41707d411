#pragma once

#include "core/elements/pictures/picture_file.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// An element that shows one of several picture files, and plays it in a run if it is animated.
class PictureElement : public PlantElement
{
public:
    void SetAppPath(const QString& path) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool Animate() override;

protected:
    /// Reads the files again. Due after every change to what `GetPictureNames` answers.
    void LoadPictures();
    const PictureFile& GetPicture(size_t index) const;
    const PictureFile& GetShownPicture() const { return GetPicture(GetShownIndex()); }

private:
    virtual QStringList GetPictureNames() const = 0;
    /// An index into those names.
    virtual size_t GetShownIndex() const = 0;

    std::vector<PictureFile> m_pictures;
    Uncopied<size_t> m_announcedFrame;
};

}  // namespace vexo
