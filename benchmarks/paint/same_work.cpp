#include "benchmarks/paint/same_work.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>

namespace vexo {

/// A device whose engine keeps every call instead of drawing it. It offers every feature, so that QPainter
/// hands gradients, paths and texts on as they are instead of breaking them up.
class SameWork::Recorder : public QPaintDevice
{
public:
    Recorder(QSize size, std::vector<Step>& steps)
        : m_size(size)
        , m_engine(steps)
    {}
    ~Recorder() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    /// What the screen draws, so the elements' kept grounds are copied here as they are there.
    int devType() const override { return QInternal::CustomRaster; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int kDpi = 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (10 * kDpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * kDpi);
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(std::vector<Step>& steps)
            : QPaintEngine(AllFeatures)
            , m_steps(steps)
        {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        void updateState(const QPaintEngineState& state) override
        {
            State kept;
            kept.changed = state.state();
            kept.pen = state.pen();
            kept.brush = state.brush();
            kept.font = state.font();
            kept.brushOrigin = state.brushOrigin();
            kept.transform = state.transform();
            kept.hints = state.renderHints();
            kept.composition = state.compositionMode();
            kept.clipOperation = state.clipOperation();
            kept.clipsByPath = kept.changed & DirtyClipPath;
            if (kept.clipsByPath)
                kept.clipPath = state.clipPath();
            else if (kept.changed & DirtyClipRegion)
                kept.clipRegion = state.clipRegion();
            if (kept.changed & DirtyClipEnabled && !state.isClipEnabled())
                kept.clipOperation = Qt::NoClip;
            if (IsSameAsBefore(kept))
                return;
            m_current = kept;
            m_steps.push_back(std::move(kept));
        }

        // Lines and rectangles that follow each other in one state are one call, as a hand-written screen
        // would draw a grid or a table.
        void drawRects(const QRectF* rects, int count) override
        {
            if (m_steps.empty() || !std::holds_alternative<Rects>(m_steps.back()))
                m_steps.push_back(Rects{});
            auto& kept = std::get<Rects>(m_steps.back()).rects;
            kept.insert(kept.end(), rects, rects + count);
        }
        void drawLines(const QLineF* lines, int count) override
        {
            if (m_steps.empty() || !std::holds_alternative<Lines>(m_steps.back()))
                m_steps.push_back(Lines{});
            auto& kept = std::get<Lines>(m_steps.back()).lines;
            kept.insert(kept.end(), lines, lines + count);
        }
        void drawEllipse(const QRectF& rect) override { m_steps.push_back(Ellipse{rect}); }
        void drawPath(const QPainterPath& path) override { m_steps.push_back(Path{path}); }
        void drawPoints(const QPointF* points, int count) override
        {
            m_steps.push_back(Points{QPolygonF(QList<QPointF>(points, points + count))});
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            m_steps.push_back(Shape{QPolygonF(QList<QPointF>(points, points + count)), mode});
        }
        void drawPixmap(const QRectF& to, const QPixmap& pixmap, const QRectF& from) override
        {
            m_steps.push_back(Bitmap{to, pixmap.toImage(), from});
        }
        void drawImage(const QRectF& to, const QImage& image, const QRectF& from,
                       Qt::ImageConversionFlags) override
        {
            m_steps.push_back(Bitmap{to, image, from});
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            QStaticText laidOut(item.text());
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(painter()->transform(), item.font());
            m_steps.push_back(Text{at, item.text(), laidOut, QFontMetricsF(item.font()).ascent()});
        }

    private:
        /// A painter sets its pen and brush again for every figure. Only a change is a step, so that a run of
        /// lines in one pen is one call however it was asked for.
        bool IsSameAsBefore(const State& state) const
        {
            constexpr int kCompared = DirtyPen | DirtyBrush | DirtyFont | DirtyBrushOrigin;
            if (state.changed & ~kCompared || m_steps.empty())
                return false;
            return (!(state.changed & DirtyPen) || state.pen == m_current.pen) &&
                   (!(state.changed & DirtyBrush) || state.brush == m_current.brush) &&
                   (!(state.changed & DirtyFont) || state.font == m_current.font) &&
                   (!(state.changed & DirtyBrushOrigin) || state.brushOrigin == m_current.brushOrigin);
        }

        std::vector<Step>& m_steps;
        State m_current;
    };

    QSize m_size;
    mutable Engine m_engine;
};

SameWork SameWork::Record(QSize size, const std::function<void(QPaintDevice&)>& paint)
{
    SameWork work;
    Recorder device(size, work.m_steps);
    paint(device);
    return work;
}

namespace {

void Apply(QPainter& painter, const SameWork::State& state)
{
    const int changed = state.changed;
    if (changed & QPaintEngine::DirtyTransform)
        painter.setTransform(state.transform);
    if (changed & QPaintEngine::DirtyPen)
        painter.setPen(state.pen);
    if (changed & QPaintEngine::DirtyBrush)
        painter.setBrush(state.brush);
    if (changed & QPaintEngine::DirtyBrushOrigin)
        painter.setBrushOrigin(state.brushOrigin);
    if (changed & QPaintEngine::DirtyFont)
        painter.setFont(state.font);
    if (changed & QPaintEngine::DirtyHints) {
        painter.setRenderHints(~QPainter::RenderHints(), false);
        painter.setRenderHints(state.hints, true);
    }
    if (changed & QPaintEngine::DirtyCompositionMode)
        painter.setCompositionMode(state.composition);
    if (changed & QPaintEngine::DirtyClipPath)
        painter.setClipPath(state.clipPath, state.clipOperation);
    else if (changed & QPaintEngine::DirtyClipRegion)
        painter.setClipRegion(state.clipRegion, state.clipOperation);
    else if (changed & QPaintEngine::DirtyClipEnabled)
        painter.setClipping(state.clipOperation != Qt::NoClip);
}

}  // namespace

void SameWork::Draw(QPainter& painter) const
{
    for (const Step& step : m_steps) {
        if (const auto* state = std::get_if<State>(&step))
            Apply(painter, *state);
        else if (const auto* rects = std::get_if<Rects>(&step))
            painter.drawRects(rects->rects.data(), static_cast<int>(rects->rects.size()));
        else if (const auto* lines = std::get_if<Lines>(&step))
            painter.drawLines(lines->lines.data(), static_cast<int>(lines->lines.size()));
        else if (const auto* shape = std::get_if<Shape>(&step)) {
            switch (shape->mode) {
            case QPaintEngine::PolylineMode:
                painter.drawPolyline(shape->points);
                break;
            case QPaintEngine::WindingMode:
                painter.drawPolygon(shape->points, Qt::WindingFill);
                break;
            default:
                painter.drawPolygon(shape->points, Qt::OddEvenFill);
                break;
            }
        } else if (const auto* ellipse = std::get_if<Ellipse>(&step))
            painter.drawEllipse(ellipse->rect);
        else if (const auto* points = std::get_if<Points>(&step))
            painter.drawPoints(points->points);
        else if (const auto* path = std::get_if<Path>(&step))
            painter.drawPath(path->path);
        else if (const auto* text = std::get_if<Text>(&step))
            painter.drawStaticText(text->at - QPointF(0, text->ascent), text->laidOut);
        else if (const auto* bitmap = std::get_if<Bitmap>(&step))
            painter.drawImage(bitmap->to, bitmap->image, bitmap->from);
    }
}

}  // namespace vexo
