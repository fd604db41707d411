#include "core/elements/static_layer.h"

#include "core/platform/painter.h"

#include <QPaintEngine>
#include <QPainter>

#include <atomic>

namespace vexo {

namespace {

std::atomic<qsizetype> g_keptBytes = 0;

bool IsOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

/// A printer, a picture or a metafile gets the figures themselves. A device of its own that draws as the
/// screen does says so by its type.
bool IsScreen(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine &&
           (engine->type() == QPaintEngine::Raster || painter.device()->devType() == QInternal::CustomRaster);
}

}  // namespace

StaticLayer::~StaticLayer()
{
    Drop();
}

qsizetype StaticLayer::GetKeptBytes()
{
    return g_keptBytes;
}

void StaticLayer::Drop()
{
    g_keptBytes -= m_image.sizeInBytes();
    m_image = {};
}

void StaticLayer::Draw(Painter& painter, const Rect& area, const Key& key,
                       const std::function<void(Painter&)>& paint)
{
    if (!IsScreen(painter.Native())) {
        paint(painter);
        return;
    }
    const Rect box = area.Normalized();
    if (m_key != key.Hash() || (IsKept() && m_image.size() != box.Size())) {
        Drop();
        m_hasGaps = false;
        m_key = key.Hash();
    }
    if (!IsKept() && !m_hasGaps) {
        const qsizetype bytes = qsizetype{box.Width()} * box.Height() * 4;
        if (box.IsEmpty() || g_keptBytes + bytes > kBudgetBytes) {
            paint(painter);
            return;
        }
        QImage image(box.Size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter surface(&image);
            surface.translate(-box.TopLeft());
            Painter layer(surface);
            paint(layer);
        }
        m_hasGaps = !IsOpaque(image);
        if (m_hasGaps) {
            painter.DrawImage(box.TopLeft(), image);  // this once, rather than painting it again
            return;
        }
        m_image = image.convertToFormat(QImage::Format_RGB32);
        g_keptBytes += m_image.sizeInBytes();
    }
    if (m_hasGaps)
        paint(painter);
    else
        painter.DrawImage(box.TopLeft(), m_image);
}

}  // namespace vexo
