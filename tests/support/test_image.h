#pragma once

#include "core/platform/painter.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace vexo {

/// What a test drew, to be asked for its pixels.
class TestImage
{
public:
    /// A colour that nothing draws in by itself.
    static constexpr Color kGround = Rgb(1, 2, 3);

    TestImage(QSize size, const std::function<void(Painter&)>& draw, Color ground = kGround);

    const QImage& Image() const { return m_image; }
    Color At(int x, int y) const { return Color::FromQColor(m_image.pixelColor(x, y)); }
    int Count(Color color) const;
    /// The box around all that differs from the ground.
    Rect Bounds() const;
    /// The pixels as rows of letters: "." ground, "#" black, "o" white, "r", "g", "b", and "?" for any other.
    QStringList Rows() const;

private:
    QImage m_image;
    Color m_ground;
};

}  // namespace vexo
