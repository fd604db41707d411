#include "core/controls/dib.h"

#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "core/platform/picture.h"

namespace vexo {

bool CDib::Load(const QString& path)
{
    const PicturePtr picture = LoadPicture(path.startsWith(':') ? path : ProgramPath(path));
    if (!picture)
        return false;
    m_image = picture->Image();
    m_zoom = 1;
    return true;
}

bool CDib::Draw(Painter& painter, int x, int y, int width, int height) const
{
    if (!IsLoadFile())
        return false;
    const QSize size = width == 0 || height == 0 ? m_image.size() : QSize(width, height);
    painter.DrawImage(Rect::FromSize({x, y}, size), m_image);
    return true;
}

bool CDib::Draw(Painter& painter, QPoint destination, QSize size, QPoint source) const
{
    if (!IsLoadFile() || size.isEmpty())
        return false;
    const QSize zoomed(ToCoordinate(size.width() * m_zoom), ToCoordinate(size.height() * m_zoom));
    painter.DrawImage(Rect::FromSize(destination, zoomed), m_image.copy({source, size}));
    return true;
}

}  // namespace vexo
