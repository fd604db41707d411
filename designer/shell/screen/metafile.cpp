#include "designer/shell/screen/metafile.h"

#include <QPaintEngine>
#include <QPainter>

namespace vexo::designer {
namespace {

/// Turns all that a painter does into the writer's few operations, in the coordinates of the page.
class MetafileEngine : public QPaintEngine
{
public:
    explicit MetafileEngine(EmfWriter& writer)
        : QPaintEngine(AllFeatures)
        , m_writer(writer)
    {}

    Type type() const override { return User; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override
    {
        m_writer.SetClip(nullptr);
        return true;
    }

    void updateState(const QPaintEngineState& changed) override
    {
        if (changed.state() & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
            m_isClipStale = true;
    }

    void drawPath(const QPainterPath& path) override
    {
        Fill(path, painter()->brush());
        Stroke(path);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        if (mode != PolylineMode) {
            path.closeSubpath();
            path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            Fill(path, painter()->brush());
        }
        Stroke(path);
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& text) override
    {
        QPainterPath outlines;
        outlines.setFillRule(Qt::WindingFill);
        outlines.addText(baseline, text.font(), text.text());
        Fill(outlines, painter()->pen().brush());
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        Rasterize(target, [&](QPainter& raster) {
            raster.setRenderHint(QPainter::SmoothPixmapTransform);
            raster.drawImage(target, image, source);
        });
    }

private:
    QTransform ToPage() const { return painter()->combinedTransform(); }

    /// False when the clip hides everything.
    bool ApplyClip()
    {
        if (std::exchange(m_isClipStale, false)) {
            const bool isClipped = painter()->hasClipping();
            const QPainterPath clip = isClipped ? ToPage().map(painter()->clipPath()) : QPainterPath();
            m_isAllHidden = isClipped && clip.isEmpty();
            m_writer.SetClip(clip.isEmpty() ? nullptr : &clip);
        }
        return !m_isAllHidden;
    }

    void Fill(const QPainterPath& path, const QBrush& brush)
    {
        if (brush.style() == Qt::NoBrush || path.isEmpty())
            return;
        if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
            Rasterize(path.boundingRect(), [&](QPainter& raster) { raster.fillPath(path, brush); });
        else if (ApplyClip())
            m_writer.Fill(ToPage().map(path), brush.color());
    }

    void Stroke(const QPainterPath& path)
    {
        QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || path.isEmpty())
            return;
        // Without anti-aliasing a line covers the pixels right of and below its coordinates.
        const double shift = painter()->testRenderHint(QPainter::Antialiasing) ? 0 : 0.5;
        const QPainterPath line = path.translated(shift, shift);
        if (pen.style() != Qt::SolidLine) {
            Fill(QPainterPathStroker(pen).createStroke(line), pen.brush());
        } else if (ApplyClip()) {
            pen.setWidthF(std::max(1.0, pen.widthF() * std::sqrt(std::abs(ToPage().determinant()))));
            m_writer.Stroke(ToPage().map(line), pen);
        }
    }

    void Rasterize(const QRectF& bounds, const std::function<void(QPainter&)>& paint)
    {
        const QRectF page(0, 0, paintDevice()->width(), paintDevice()->height());
        const QRect area = (ToPage().mapRect(bounds) & page).toAlignedRect();
        if (area.isEmpty() || !ApplyClip())
            return;
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter raster(&image);
            raster.setTransform(ToPage() * QTransform::fromTranslate(-area.x(), -area.y()));
            paint(raster);
        }
        m_writer.DrawImage(area, image);
    }

    EmfWriter& m_writer;
    bool m_isClipStale = false;
    bool m_isAllHidden = false;
};

}  // namespace

Metafile::Metafile(QSize size, const QString& description)
    : m_size(size)
    , m_writer(size, description)
    , m_engine(std::make_unique<MetafileEngine>(m_writer))
{}

Metafile::~Metafile() = default;

int Metafile::metric(PaintDeviceMetric metric) const
{
    constexpr double kMillimetresPerPixel = 25.4 / EmfWriter::kDotsPerInch;
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * kMillimetresPerPixel);
    case PdmHeightMM:
        return qRound(m_size.height() * kMillimetresPerPixel);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    default:
        return EmfWriter::kDotsPerInch;
    }
}

}  // namespace vexo::designer
