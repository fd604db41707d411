#pragma once

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace vexo {

/// What a painting put on the screen, as plain QPainter calls: the texts, fills, lines, polylines, gradients
/// and pictures, each with the pen, brush, font and clip it was drawn in. It is taken once from a painting
/// and then drawn again by QPainter alone, as a hand-written screen of the same content would draw it: the
/// measure of what that content costs, apart from the code that decided it.
class SameWork
{
public:
    /// Records what `paint` draws on a device of `size`.
    static SameWork Record(QSize size, const std::function<void(QPaintDevice&)>& paint);

    /// Draws the recorded content. Texts keep their layout between paintings, in `QStaticText`, as our own
    /// painter keeps its shaped lines.
    void Draw(QPainter& painter) const;

    /// How many calls the content takes, state changes included.
    size_t CountCalls() const { return m_steps.size(); }

    struct State {
        QPen pen;
        QBrush brush;
        QFont font;
        QPointF brushOrigin;
        QTransform transform;
        QRegion clipRegion;
        QPainterPath clipPath;
        Qt::ClipOperation clipOperation = Qt::NoClip;
        bool clipsByPath = false;
        QPainter::RenderHints hints;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        int changed = 0;  ///< QPaintEngine::DirtyFlags
    };
    struct Rects {
        std::vector<QRectF> rects;
    };
    struct Lines {
        std::vector<QLineF> lines;
    };
    struct Shape {
        QPolygonF points;
        QPaintEngine::PolygonDrawMode mode;
    };
    struct Points {
        QPolygonF points;
    };
    struct Ellipse {
        QRectF rect;
    };
    struct Path {
        QPainterPath path;
    };
    struct Text {
        QPointF at;  ///< of the baseline
        QString text;
        QStaticText laidOut;
        qreal ascent = 0;
    };
    struct Bitmap {
        QRectF to;
        QImage image;
        QRectF from;
    };
    using Step = std::variant<State, Rects, Lines, Shape, Points, Ellipse, Path, Text, Bitmap>;

private:
    class Recorder;

    std::vector<Step> m_steps;
};

}  // namespace vexo
