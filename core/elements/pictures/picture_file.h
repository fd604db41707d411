#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <QString>

#include <memory>
#include <optional>

namespace vexo {

class Painter;
struct Picture;

/// A picture of the folder "Bitmap/", held ready so that painting reads no file.
class PictureFile
{
public:
    PictureFile() = default;
    /// An empty `programFolder` is that of the running program. A name that leaves "Bitmap/", a missing file
    /// and a damaged one give a picture that draws nothing.
    PictureFile(const QString& programFolder, const QString& name);

    bool IsLoaded() const { return m_picture != nullptr; }
    /// Null unless it is loaded.
    const std::shared_ptr<const Picture>& GetPicture() const { return m_picture; }
    QSize GetSize() const;
    /// The frame of an animation that is due by the clock; 0 for a still picture.
    size_t GetDueFrame() const;
    /// Stretches the picture into `rect`. One that is not `playing` shows its first frame.
    void Draw(Painter& painter, const Rect& rect, bool playing, std::optional<Color> transparent = {}) const;

private:
    std::shared_ptr<const Picture> m_picture;
};

}  // namespace vexo
