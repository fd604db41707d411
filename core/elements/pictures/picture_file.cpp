#include "core/elements/pictures/picture_file.h"

#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "core/platform/picture.h"

namespace vexo {

PictureFile::PictureFile(const QString& programFolder, const QString& name)
{
    if (name.isEmpty())
        return;
    const QString folder =
        ResolvePath(programFolder.isEmpty() ? GetProgramFolder() : programFolder, "Bitmap");
    if (const std::optional<QString> path = ResolveInside(folder, name))
        m_picture = LoadPicture(*path);
}

QSize PictureFile::GetSize() const
{
    return m_picture ? m_picture->Size() : QSize(0, 0);
}

size_t PictureFile::GetDueFrame() const
{
    return m_picture && m_picture->IsAnimated() ? m_picture->FrameAt(GetMonotonicMs()) : 0;
}

void PictureFile::Draw(Painter& painter, const Rect& rect, bool playing,
                       std::optional<Color> transparent) const
{
    if (m_picture)
        painter.DrawImage(rect, m_picture->frames[playing ? GetDueFrame() : 0].image, transparent);
}

}  // namespace vexo
