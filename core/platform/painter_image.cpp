#include "core/platform/painter.h"

#include <QCache>
#include <QImage>

namespace vexo {
namespace {

constexpr qsizetype kCachedBytes = 32 << 20;

QImage WithoutColor(const QImage& image, Color color)
{
    static QCache<std::pair<qint64, uint32_t>, QImage> cache(kCachedBytes);
    const std::pair key(image.cacheKey(), color.value);
    if (const QImage* known = cache.object(key))
        return *known;

    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        std::replace(row, row + keyed.width(), color.ToQColor().rgb(), qRgba(0, 0, 0, 0));
    }
    cache.insert(key, new QImage(keyed), keyed.sizeInBytes());
    return keyed;
}

}  // namespace

void Painter::DrawImage(const Rect& target, const QImage& image, std::optional<Color> transparent)
{
    if (image.isNull() || target.Normalized().IsEmpty())
        return;
    m_qt.setRenderHint(QPainter::SmoothPixmapTransform);
    m_qt.drawImage(target.ToQRect(), transparent ? WithoutColor(image, *transparent) : image);
    m_qt.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Painter::DrawImage(QPoint topLeft, const QImage& image, std::optional<Color> transparent)
{
    DrawImage(Rect::FromSize(topLeft, image.size()), image, transparent);
}

}  // namespace vexo
