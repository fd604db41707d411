#include "core/controls/image_list.h"

namespace vexo {

QImage WithMaskColor(const QImage& image, Color mask)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        std::replace(row, row + masked.width(), mask.ToQColor().rgb(), QRgb{0});
    }
    return masked;
}

bool CTCImageList::CreateTC(const QImage& strip, Color mask, QSize cell)
{
    m_icons.clear();
    if (strip.isNull())
        return false;
    if (cell.isEmpty())
        cell = {strip.height(), strip.height()};
    const QImage masked = WithMaskColor(strip, mask);
    for (int x = 0; x + cell.width() <= masked.width(); x += cell.width())
        m_icons.emplace_back(QPixmap::fromImage(masked.copy({QPoint(x, 0), cell})));
    return !m_icons.empty();
}

QIcon CTCImageList::At(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_icons[index] : QIcon();
}

void CTCImageList::Set(int index, const QIcon& icon)
{
    if (index < 0 || index >= kMaxImages)
        return;
    m_icons.resize(std::max(GetImageCount(), index + 1));
    m_icons[index] = icon;
}

}  // namespace vexo
