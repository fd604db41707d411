#include "tests/support/test_image.h"

namespace vexo {

TestImage::TestImage(QSize size, const std::function<void(Painter&)>& draw, Color ground)
    : m_image(size, QImage::Format_RGB32)
    , m_ground(ground)
{
    m_image.fill(ground.ToQColor());
    Painter painter(&m_image);
    draw(painter);
}

int TestImage::Count(Color color) const
{
    const auto* pixels = reinterpret_cast<const QRgb*>(m_image.constBits());
    const qsizetype count = qsizetype{m_image.width()} * m_image.height();
    return static_cast<int>(std::count(pixels, pixels + count, color.ToQColor().rgb()));
}

Rect TestImage::Bounds() const
{
    Rect bounds;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            if (At(x, y) != m_ground)
                bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

QStringList TestImage::Rows() const
{
    const Color colors[] = {m_ground, kBlack, kWhite, kRed, kGreen, kBlue};
    const char letters[] = ".#orgb?";
    QStringList rows(m_image.height());
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x)
            rows[y] +=
                letters[std::find(std::begin(colors), std::end(colors), At(x, y)) - std::begin(colors)];
    }
    return rows;
}

}  // namespace vexo
