#pragma once

#include <QImage>

namespace vexo {

class Painter;

/// One bitmap, drawn whole or in part, at its own size or scaled.
class CDib
{
public:
    /// A relative path starts at the program folder. A failure keeps the bitmap that was held.
    bool Load(const QString& path);
    /// Loads a picture that is built into the program, by its name among the resources.
    bool LoadFromResource(const QString& name) { return Load(":/" + name); }
    void DeleteDIB() { *this = {}; }

    bool IsLoadFile() const { return !m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    /// Scales the drawing of a part, until the next load.
    void Zoom(double factor) { m_zoom = factor; }

    /// Draws the whole bitmap, at its own size when `width` or `height` is 0. False when there is none.
    bool Draw(Painter& painter, int x, int y, int width = 0, int height = 0) const;
    /// Draws the part of `size` that begins at `source`.
    bool Draw(Painter& painter, QPoint destination, QSize size, QPoint source) const;

private:
    QImage m_image;
    double m_zoom = 1;
};

}  // namespace vexo
