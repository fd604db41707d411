#include "core/platform/painter.h"

#include <QFontMetrics>

#include <QCache>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QSet>
#include <QTextLayout>

#include <cstring>

namespace vexo {
namespace {

constexpr int kCachedLines = 4096;
/// Live values and clock labels: enough for those that a plant's screen shows at once.
constexpr int kCachedPassingLines = 512;
/// The layout flags of `DrawText` that `LayOut` follows as Qt does; any other goes to Qt itself.
constexpr int kLaidOutFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute |
                              Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextSingleLine |
                              Qt::TextDontClip | Qt::TextWordWrap | Qt::TextWrapAnywhere;

/// A font and a text, and for a text laid out in a box, the box's size and the flags: built without an
/// allocation of its own, as each text that is drawn looks one up.
struct TextKey {
    std::array<char, sizeof(LOGFONT) + 4 * sizeof(int)> bytes{};
    QString text;

    TextKey(const LOGFONT& font, const QString& text, QSize box = {}, int flags = 0,
            Qt::LayoutDirection direction = Qt::LeftToRight)
        : text(text)
    {
        const std::array<int, 4> layout = {box.width(), box.height(), flags, direction};
        std::memcpy(bytes.data(), &font, sizeof font);
        std::memcpy(bytes.data() + sizeof font, layout.data(), sizeof layout);
    }
    friend bool operator==(const TextKey&, const TextKey&) = default;
    friend size_t qHash(const TextKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, qHashBits(key.bytes.data(), key.bytes.size()), key.text);
    }
};

/// Texts worked out into glyphs, which takes several times as long as painting them. Scales and tables are
/// painted again and again with the same texts, so a text is kept once it is drawn a second time: a value
/// that changes at each repaint would only push them out. The bound is one of lines, not bytes: full of
/// clock-sized lines it holds about 3 MB, and a text of several lines counts as many (`LinesOf`). Passing
/// texts are kept apart, only the last few hundred lines, which are enough to repaint a screen between two
/// changes.
template <class Shaped>
class KeptTexts
{
public:
    /// A glyph run must not outlive the application.
    void Clear()
    {
        m_kept.clear();
        m_passing.clear();
        m_fresh = {};
    }

    /// Valid until the next call.
    template <class Make>
    const Shaped& Get(const TextKey& key, TextReuse reuse, const Make& make)
    {
        QCache<TextKey, Shaped>& kept = reuse == TextReuse::Passing ? m_passing : m_kept;
        if (Shaped* shaped = kept.object(key))
            return *shaped;
        const size_t hash = qHash(key);
        const bool isKept = reuse == TextReuse::Passing || m_drawnOnce.remove(hash);
        if (!isKept) {
            if (m_drawnOnce.size() >= kCachedLines)
                m_drawnOnce.clear();
            m_drawnOnce.insert(hash);
        }
        m_fresh = make();
        const qsizetype lines = LinesOf(m_fresh);
        if (!isKept || lines > kept.maxCost())
            return m_fresh;
        auto* shaped = new Shaped(std::exchange(m_fresh, {}));
        kept.insert(key, shaped, lines);
        return *shaped;
    }

private:
    QCache<TextKey, Shaped> m_kept{kCachedLines};
    QCache<TextKey, Shaped> m_passing{kCachedPassingLines};
    QSet<size_t> m_drawnOnce;  // by the hash of their key
    Shaped m_fresh;
};

/// A line of text as glyphs.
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

qsizetype LinesOf(const ShapedLine&)
{
    return 1;
}

/// Text laid out in a box as `QPainter::drawText` lays it out, as glyphs.
struct BoxedText {
    struct Run {
        QPointF offset;  ///< of its line, from the box's corner
        QGlyphRun glyphs;
    };
    std::vector<Run> runs;  ///< of the lines that are drawn
    bool clips = false;     ///< to the box, where the lines drawn overrun it
    QRectF bounds;          ///< of every line, from the box's corner
    int lines = 0;          ///< drawn
};

qsizetype LinesOf(const BoxedText& text)
{
    return std::max(text.lines, 1);
}

/// As `QPainter::drawText` does for the flags of `kLaidOutFlags`, in a painter that lays out left to right or
/// as the text reads: lines one below the other on whole pixels, a leading apart, each aligned of its own
/// across the box and all together down it. Lines below the box are left out unless the text may overrun it.
BoxedText LayOut(const QFont& font, QString text, QSizeF box, int flags, Qt::LayoutDirection direction)
{
    for (QChar& character : text) {
        if (character == u'\n')
            character = flags & Qt::TextSingleLine ? QChar(u' ') : QChar(QChar::LineSeparator);
        else if (character == u'\t')
            character = u' ';
    }
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);

    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const bool mayOverrun = flags & Qt::TextDontClip;
    const qreal lineWidth = wraps ? std::max<qreal>(0, box.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font).leading();
    QSizeF all(0, -leading);
    QSizeF drawn;
    int drawnLines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        all.rheight() = std::ceil(all.height() + leading);
        line.setPosition({0, all.height()});
        all.rheight() += line.ascent() + line.descent();
        all.rwidth() = std::max(all.width(), line.naturalTextWidth());
        if (drawnLines == 0 || mayOverrun || drawn.height() < box.height()) {
            drawn = all;
            ++drawnLines;
        }
    }
    layout.endLayout();

    const auto across = [&](qreal width) {
        return flags & Qt::AlignRight     ? box.width() - width
               : flags & Qt::AlignHCenter ? (box.width() - width) / 2
                                          : 0;
    };
    const auto down = [&](qreal height) {
        return flags & Qt::AlignBottom    ? box.height() - height
               : flags & Qt::AlignVCenter ? (box.height() - height) / 2
                                          : 0;
    };
    BoxedText laidOut;
    if (layout.lineCount() == 0)
        return laidOut;
    laidOut.bounds = {across(all.width()), down(all.height()), all.width(), all.height()};
    const qreal top = down(drawn.height());
    laidOut.clips =
        !mayOverrun &&
        !QRectF({0, 0}, box).contains({across(drawn.width()), top, drawn.width(), drawn.height()});
    laidOut.lines = drawnLines;
    for (int index = 0; index < drawnLines; ++index) {
        const QTextLine line = layout.lineAt(index);
        const QPointF offset(across(line.horizontalAdvance()), top);
        for (const QGlyphRun& run : line.glyphRuns())
            laidOut.runs.push_back({offset, run});
    }
    return laidOut;
}

/// The texts of one kind that are kept.
template <class Shaped>
KeptTexts<Shaped>& Kept()
{
    static KeptTexts<Shaped> texts;
    [[maybe_unused]] static const bool cleansUp = [] {
        qAddPostRoutine([] { Kept<Shaped>().Clear(); });
        return true;
    }();
    return texts;
}

/// The size of a line, which is small enough to keep for any text that is measured.
QSize ExtentOf(const LOGFONT& font, const QString& text)
{
    static QCache<TextKey, QSize> extents(kCachedLines);
    const TextKey key(font, text);
    if (const QSize* extent = extents.object(key))
        return *extent;
    const QFontMetrics metrics(font.ToQFont());
    const QSize extent(metrics.horizontalAdvance(text), metrics.height());
    extents.insert(key, new QSize(extent));
    return extent;
}

/// Whether glyphs can be drawn as they are kept: a printer gets the text itself.
bool DrawsGlyphs(QPainter& painter)
{
    return painter.isActive() && painter.paintEngine()->type() == QPaintEngine::Raster;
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
    const ShapedLine& line = Kept<ShapedLine>().Get({m_state.font, text}, reuse,
                                                    [&] { return Shape(m_state.font.ToQFont(), text); });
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
    if (DrawsGlyphs(m_qt)) {
        m_qt.setPen(m_state.textColor.ToQColor());
        for (const QGlyphRun& run : line.runs)
            m_qt.drawGlyphRun(origin - QPointF(0, line.baseline), run);
    } else {
        ApplyFont();
        m_qt.drawText(origin, text);
    }
    if (isTurned)
        m_qt.restore();
}

void Painter::DrawText(const QString& text, const Rect& rect, int flags, TextReuse reuse)
{
    const QRect box = rect.ToQRect();
    if (text.isEmpty() || box.isEmpty())
        return;
    const QString lines = QString(text).remove('\r');
    // Text that reads from right to left is aligned by Qt in ways of its own.
    const Qt::LayoutDirection direction = m_qt.layoutDirection();
    const bool isOwnLayout = (flags & ~kLaidOutFlags) == 0 && !lines.contains(u'\x9c') &&
                             direction != Qt::RightToLeft && !lines.isRightToLeft() && DrawsGlyphs(m_qt);
    if (!isOwnLayout) {
        ApplyFont();
        if (m_state.bkMode == BkMode::Opaque)
            m_qt.fillRect(m_qt.boundingRect(box, flags, lines) & box, m_state.bkColor.ToQColor());
        m_qt.drawText(box, flags, lines);
        return;
    }

    const BoxedText& laidOut =
        Kept<BoxedText>().Get({m_state.font, lines, box.size(), flags, direction}, reuse, [&] {
            return LayOut(m_state.font.ToQFont(), lines, box.size(), flags, direction);
        });
    const QPointF corner = box.topLeft();
    if (m_state.bkMode == BkMode::Opaque)
        m_qt.fillRect(laidOut.bounds.translated(corner).toAlignedRect() & box, m_state.bkColor.ToQColor());
    if (laidOut.clips) {
        m_qt.save();
        m_qt.setClipRect(box, Qt::IntersectClip);
    }
    m_qt.setPen(m_state.textColor.ToQColor());
    for (const BoxedText::Run& run : laidOut.runs) {
        // Qt places a line at a whole 64th of a pixel, cut towards 0, and its glyphs from there.
        const QPointF line = corner + run.offset;
        m_qt.drawGlyphRun({std::trunc(line.x() * 64) / 64, std::trunc(line.y() * 64) / 64}, run.glyphs);
    }
    if (laidOut.clips)
        m_qt.restore();
}

QSize Painter::GetTextExtent(const QString& text) const
{
    return ExtentOf(m_state.font, text);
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
