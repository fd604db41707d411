#include "core/platform/painter.h"

#include <QFontMetrics>

#include <QCache>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QSet>
#include <QTextLayout>

namespace vexo {
namespace {

constexpr int kCachedLines = 4096;
/// Live values and clock labels: enough for those that a plant's screen shows at once.
constexpr int kCachedPassingLines = 512;

/// A line of text as glyphs. Working them out takes several times as long as painting them.
struct ShapedLine {
    QList<QGlyphRun> runs;
    qreal baseline = 0;  ///< the y of the glyphs
    QSize size;
    int ascent = 0;
};

ShapedLine Shape(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(font);
    return {line.glyphRuns(),
            line.ascent(),
            {metrics.horizontalAdvance(text), metrics.height()},
            metrics.ascent()};
}

/// Valid until the next call. Scales and tables are painted again and again with the same texts, so a line
/// is kept once it is drawn a second time: a value that changes at each repaint would only push them out.
/// The bound is one of lines, not bytes: full of clock-sized lines the cache holds about 3 MB. Passing texts
/// are kept apart, only the last few hundred, which are enough to repaint a screen between two changes.
const ShapedLine& GetShapedLine(const LOGFONT& font, const QString& text, TextReuse reuse)
{
    using Key = std::pair<QByteArray, QString>;
    static QCache<Key, ShapedLine> cache(kCachedLines);
    static QCache<Key, ShapedLine> passing(kCachedPassingLines);
    static QSet<size_t> drawnOnce;  // by the hash of their key
    static ShapedLine fresh;
    [[maybe_unused]] static const bool cleansUp = [] {
        qAddPostRoutine([] {  // a glyph run must not outlive the application
            cache.clear();
            passing.clear();
            fresh = {};
        });
        return true;
    }();

    const Key key(QByteArray(reinterpret_cast<const char*>(&font), sizeof font), text);
    QCache<Key, ShapedLine>& kept = reuse == TextReuse::Passing ? passing : cache;
    if (ShapedLine* line = kept.object(key))
        return *line;
    const size_t hash = qHash(key);
    if (reuse == TextReuse::Passing || drawnOnce.remove(hash)) {
        auto* line = new ShapedLine(Shape(font.ToQFont(), text));
        kept.insert(key, line);
        return *line;
    }
    if (drawnOnce.size() >= kCachedLines)
        drawnOnce.clear();
    drawnOnce.insert(hash);
    fresh = Shape(font.ToQFont(), text);
    return fresh;
}

}  // namespace

void Painter::ApplyFont()
{
    m_qt.setFont(m_state.font.ToQFont());
    m_qt.setPen(m_state.textColor.ToQColor());
}

void Painter::TextOut(QPoint point, const QString& text, TextReuse reuse)
{
    if (text.isEmpty())
        return;
    const ShapedLine& line = GetShapedLine(m_state.font, text, reuse);
    const Qt::Alignment align = m_state.textAlign;
    const bool isOpaque = m_state.bkMode == BkMode::Opaque;
    const QSize size = line.size;

    QPoint corner;
    if (align & Qt::AlignHCenter)
        corner.setX(-size.width() / 2);
    else if (align & Qt::AlignRight)
        corner.setX(-size.width());
    if (align & Qt::AlignBaseline)
        corner.setY(-line.ascent);
    else if (align & Qt::AlignBottom)
        corner.setY(-size.height());

    const bool isTurned = m_state.font.escapement != 0;
    if (isTurned) {
        m_qt.save();
        m_qt.translate(point);
        m_qt.rotate(m_state.font.escapement / -10.0);
    } else {
        corner += point;
    }
    if (isOpaque)
        FillSolidRect(Rect::FromSize(corner, size), m_state.bkColor);
    const QPoint origin = corner + QPoint(0, line.ascent);
    if (m_qt.isActive() && m_qt.paintEngine()->type() == QPaintEngine::Raster) {
        m_qt.setPen(m_state.textColor.ToQColor());
        for (const QGlyphRun& run : line.runs)
            m_qt.drawGlyphRun(origin - QPointF(0, line.baseline), run);
    } else {
        // A printer gets the text itself.
        ApplyFont();
        m_qt.drawText(origin, text);
    }
    if (isTurned)
        m_qt.restore();
}

void Painter::DrawText(const QString& text, const Rect& rect, int flags)
{
    const QRect box = rect.ToQRect();
    if (text.isEmpty() || box.isEmpty())
        return;
    ApplyFont();
    const QString lines = QString(text).remove('\r');
    if (m_state.bkMode == BkMode::Opaque)
        m_qt.fillRect(m_qt.boundingRect(box, flags, lines) & box, m_state.bkColor.ToQColor());
    m_qt.drawText(box, flags, lines);
}

QSize Painter::GetTextExtent(const QString& text) const
{
    const QFontMetrics metrics(m_state.font.ToQFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QString Painter::ElideText(const QString& text, int width) const
{
    const QFontMetrics metrics(m_state.font.ToQFont());
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    return metrics.horizontalAdvance(elided) <= width ? elided : QString();
}

QSize Painter::MeasureText(const QString& text, int width, int flags) const
{
    const QFontMetrics metrics(m_state.font.ToQFont());
    return metrics.boundingRect({0, 0, width, kMaxCoordinate}, flags, QString(text).remove('\r')).size();
}

}  // namespace vexo
