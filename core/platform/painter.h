#pragma once

#include "core/platform/color.h"
#include "core/platform/font.h"
#include "core/platform/geometry.h"

#include <QPainter>

#include <optional>
#include <span>

namespace vexo {

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

/// The width is in pixels and is never zoomed; below 1 it counts as 1. Only thin pens draw dashes.
struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};
constexpr Pen kNullPen{kBlack, 1, PenStyle::Null};

/// The values are the stored fill modes. A forward diagonal runs down to the right.
enum class BrushStyle {
    Null = 0,
    Solid = 1,
    Horizontal = 2,
    Vertical = 3,
    ForwardDiagonal = 4,
    BackwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
    Halftone = 100,  ///< every second pixel
};

struct Brush {
    Color color = kWhite;
    BrushStyle style = BrushStyle::Solid;

    friend bool operator==(const Brush&, const Brush&) = default;
};
constexpr Brush kNullBrush{kWhite, BrushStyle::Null};

/// Whether the background colour fills the gaps of hatches and dashes and the box behind a text.
enum class BkMode { Transparent, Opaque };

enum class Edge { Raised, Sunken, Etched, Bump };
/// Whether a text is likely to be drawn again for long, so that its glyphs are worth keeping among many:
/// a passing one, such as a live value, is kept only among the last few hundred.
enum class TextReuse { Repeated, Passing };

/// Draws plant screens on a `QPainter`, to the pixel and the same on every device.
///
/// It starts with a thin black pen, a white brush, black text and an opaque white background. Figures exclude
/// their right and bottom edge and may be inverted, thin lines exclude their last pixel, text hangs from its
/// top, and figures are not anti-aliased unless the name says so.
class Painter
{
    struct State {
        Pen pen;
        Brush brush;
        LOGFONT font = GetFirstFont();
        Color textColor = kBlack;
        Color bkColor = kWhite;
        BkMode bkMode = BkMode::Opaque;
        Qt::Alignment textAlign = Qt::AlignLeft | Qt::AlignTop;
    };

public:
    /// The font that a painter starts with.
    static LOGFONT GetFirstFont() { return LOGFONT::Make(u"System", 16, kBoldWeight); }

    /// Puts back the pen, brush, font, colours, modes and clip when it goes out of scope.
    class Scope
    {
    public:
        [[nodiscard]] explicit Scope(Painter& painter);
        ~Scope();
        Q_DISABLE_COPY_MOVE(Scope)

    private:
        Painter& m_painter;
        State m_state;
        int m_clips;
    };

    /// Draws through a painter that is active, with its transformation and clip.
    explicit Painter(QPainter& painter);
    explicit Painter(QPaintDevice* device);
    ~Painter();
    Q_DISABLE_COPY_MOVE(Painter)

    void SetPen(const Pen& pen) { m_state.pen = pen; }
    void SetBrush(const Brush& brush) { m_state.brush = brush; }
    void SetFont(const LOGFONT& font) { m_state.font = font; }
    void SetTextColor(Color color) { m_state.textColor = color; }
    void SetBkColor(Color color) { m_state.bkColor = color; }
    void SetBkMode(BkMode mode) { m_state.bkMode = mode; }
    /// Which point of its box `TextOut` places: left, centre or right, and top, baseline or bottom.
    void SetTextAlign(Qt::Alignment alignment) { m_state.textAlign = alignment; }
    const Pen& GetPen() const { return m_state.pen; }
    const Brush& GetBrush() const { return m_state.brush; }
    const LOGFONT& GetFont() const { return m_state.font; }
    Color GetTextColor() const { return m_state.textColor; }
    Color GetBkColor() const { return m_state.bkColor; }

    /// Narrows the clip until the enclosing `Scope` ends.
    void Clip(const Rect& rect);
    void Clip(const QPainterPath& path);

    // Lines, with the pen.
    void MoveTo(QPoint point) { m_position = point; }
    void MoveTo(int x, int y) { MoveTo({x, y}); }
    void LineTo(QPoint point);
    void LineTo(int x, int y) { LineTo({x, y}); }
    void Line(QPoint from, QPoint to);
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points) { Polyline(std::span(points)); }
    /// Separate lines in one pen, as of a grid, each as `Line` draws it: in one call where the pen allows.
    void Lines(std::span<const QLine> lines);
    /// The part of the ellipse in `box` that runs counter-clockwise from the ray through `start` to the ray
    /// through `end`. Equal rays give the whole ellipse.
    void Arc(const Rect& box, QPoint start, QPoint end);
    /// An anti-aliased line with flat ends, whose dashes grow with its width.
    void SmoothLine(QPoint from, QPoint to, const Pen& pen);

    // Figures, outlined with the pen and filled with the brush. Without a pen they are one pixel smaller.
    void Rectangle(const Rect& rect);
    /// `corner` is the size of the ellipse that rounds the corners.
    void RoundRect(const Rect& rect, QSize corner);
    void Ellipse(const Rect& box);
    void Pie(const Rect& box, QPoint start, QPoint end);
    void Chord(const Rect& box, QPoint start, QPoint end);
    void Polygon(std::span<const QPoint> points);
    void Polygon(std::initializer_list<QPoint> points) { Polygon(std::span(points)); }

    // These use neither the pen nor the brush.
    void SetPixel(QPoint point, Color color);
    void FillSolidRect(const Rect& rect, Color color);
    void FillRect(const Rect& rect, const Brush& brush);
    /// A border of one pixel inside the rectangle.
    void FrameRect(const Rect& rect, Color color) { Draw3dRect(rect, color, color); }
    void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight);
    /// A border of two pixels in the classic colours.
    void DrawEdge(const Rect& rect, Edge edge);
    void DrawFocusRect(const Rect& rect);

    /// One line of text, placed by the text alignment and turned by the font's escapement. Texts that are
    /// drawn again and again keep their glyphs in a cache of bounded size; a passing text, such as a clock
    /// label, would only push them out.
    void TextOut(QPoint point, const QString& text, TextReuse reuse = TextReuse::Repeated);
    void TextOut(int x, int y, const QString& text, TextReuse reuse = TextReuse::Repeated)
    {
        TextOut({x, y}, text, reuse);
    }
    /// Text laid out in `rect` and clipped to it. `flags` are Qt's alignment and text flags; "&" is literal.
    /// The layout is kept as `TextOut` keeps its glyphs.
    void DrawText(const QString& text, const Rect& rect, int flags = Qt::AlignLeft | Qt::AlignTop,
                  TextReuse reuse = TextReuse::Repeated);
    /// The size of one line.
    QSize GetTextExtent(const QString& text) const;
    /// The beginning of a line that fits in `width` with an ellipsis after it, or the whole line when it
    /// fits. Empty when not even the ellipsis fits.
    QString ElideText(const QString& text, int width) const;
    /// The size that `DrawText` needs in a rectangle of that width.
    QSize MeasureText(const QString& text, int width, int flags) const;

    /// Scales the image into `target`, leaving out the pixels of the colour `transparent`.
    void DrawImage(const Rect& target, const QImage& image, std::optional<Color> transparent = {});
    void DrawImage(QPoint topLeft, const QImage& image, std::optional<Color> transparent = {});

    /// For what the operations above do not offer. Set its pen and brush before use, and restore all else.
    QPainter& Native() { return m_qt; }

private:
    enum class ArcShape { Open, Pie, Chord };

    bool HasPen() const { return m_state.pen.style != PenStyle::Null; }
    bool HasThinPen() const { return m_state.pen.width <= 1; }
    void ApplyFont();
    template <class Draw>
    void DrawFigure(const Brush& brush, const Draw& draw);
    void DrawArcShape(const Rect& box, QPoint start, QPoint end, ArcShape shape);

    std::optional<QPainter> m_owned;
    QPainter& m_qt;
    State m_state;
    QPoint m_position;
    int m_clips = 0;
};

}  // namespace vexo
