#include "core/controls/counter_display.h"

#include "core/platform/clock.h"
#include "core/platform/painter.h"

#include <QMouseEvent>
#include <QRegularExpression>

#include <cmath>
#include <cstdarg>
#include <ctime>

namespace vexo {
namespace {

constexpr double kFineStep = 0.01;

/// From the highest bit: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr uint8_t kDigitStrokes[] = {0xFC, 0x60, 0xDA, 0xF2, 0x66, 0xB6, 0xBE, 0xE0, 0xFE, 0xF6};
constexpr uint8_t kMinusStroke = 0x02;

/// Draws the character cells of a counter of a given height.
class StrokeFont
{
public:
    explicit StrokeFont(int height)
        : m_width(std::max(height * 6 / 100, 1))
        , m_length(std::max(height * 35 / 100, 1))
    {}

    int CellWidth() const { return m_length + 4 * m_width; }

    int Advance(QChar previous, QChar next) const
    {
        if (next == ':')
            return m_width + m_length;
        return previous == ':' ? m_length + 1 : CellWidth();
    }

    void Draw(Painter& painter, QPoint origin, QChar character, Color color) const
    {
        painter.SetPen({color, m_width});
        for (const QLine& stroke : Strokes(character))
            painter.Line(origin + stroke.p1(), origin + stroke.p2());
    }

private:
    std::vector<QLine> Strokes(QChar character) const
    {
        const int w = m_width;
        const int l = m_length;
        const int bottom = 2 * l + 4 * w;
        if (character == '.')
            return {{2 * w, bottom, l / 2, bottom}};
        if (character == ':')
            return {{4 * w, l, l / 2 + 2 * w, l}, {4 * w, 2 * l + w, l / 2 + 2 * w, 2 * l + w}};

        const QLine all[] = {{2 * w, w, l, w},
                             {w + l, 2 * w, w + l, l + 2 * w},
                             {w + l, l + 4 * w, w + l, bottom - w},
                             {2 * w, bottom, l, bottom},
                             {w, l + 4 * w, w, bottom - w},
                             {w, 2 * w, w, l + 2 * w},
                             {2 * w, l + 3 * w, l, l + 3 * w}};
        const int digit = character.digitValue();
        const uint8_t lit = digit >= 0 ? kDigitStrokes[digit] : character == '-' ? kMinusStroke : 0;
        std::vector<QLine> strokes;
        for (size_t index = 0; index < std::size(all); ++index) {
            if (lit & (0x80 >> index))
                strokes.push_back(all[index]);
        }
        return strokes;
    }

    int m_width;
    int m_length;
};

/// Passes the value as the kind of number that the format asks for, so that no format can read a wrong
/// argument.
QString ApplyFormat(QString format, double value)
{
    static const QRegularExpression conversion(R"(%[-+ 0]*\d{0,2}(?:\.\d{0,2})?(?:([diuxX])|[feEgG]))");
    const QRegularExpressionMatch match = conversion.match(format);
    if (!match.hasMatch())
        return FormatG(value);
    const QByteArray pattern = match.captured().toLatin1();
    const QString number = match.hasCaptured(1) ? QString::asprintf(pattern.constData(), Truncate(value))
                                                : QString::asprintf(pattern.constData(), value);
    return format.replace(match.capturedStart(), match.capturedLength(), number);
}

}  // namespace

CStaticCounter::CStaticCounter(QWidget* parent)
    : QWidget(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CStaticCounter::Display(const QString& text)
{
    m_text = text;
    update();
}

void CStaticCounter::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Display(QString::vasprintf(format, arguments));
    va_end(arguments);
}

void CStaticCounter::DisplayInt(int value)
{
    m_floatMode = false;
    Display(ApplyFormat(m_format, value));
}

void CStaticCounter::DisplayFloat(double value)
{
    m_floatMode = true;
    Display(ApplyFormat(m_format, value));
}

void CStaticCounter::DisplayTime(const QString& format)
{
    const std::time_t now = GetLocalDateTime().toSecsSinceEpoch();
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> text{};
    const size_t length = std::strftime(text.data(), text.size(), qUtf8Printable(format), &local);
    m_drawBar = false;
    Display(QString::fromUtf8(text.data(), static_cast<qsizetype>(length)));
}

void CStaticCounter::DisplayTime(uint seconds, uint minutes, uint hours, uint days, const QString& format)
{
    const qint64 total = seconds + 60LL * minutes + 3600LL * hours + 86400LL * days;
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(total % 86400));
    QString text = format;
    text.replace("%D", QString::number(total / 86400));
    text.replace("%H", time.toString("HH"));
    text.replace("%M", time.toString("mm"));
    text.replace("%S", time.toString("ss"));
    m_drawBar = false;
    Display(text);
}

void CStaticCounter::SetFormatString(const QString& format)
{
    m_format = format;
    m_floatMode = format.indexOf('f') > 0;
}

void CStaticCounter::SetPos(int value)
{
    m_floatMode = false;
    MoveTo(value);
}

void CStaticCounter::SetPos(double value)
{
    m_floatMode = true;
    MoveTo(value);
}

void CStaticCounter::SetRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    update();
}

void CStaticCounter::SetColours(Color digits, Color background, Color bar)
{
    m_digitColor = digits;
    m_backColor = background;
    m_bar.SetBarColour(bar);
    update();
}

void CStaticCounter::SetColor(Color /*off*/, Color digits)
{
    m_digitColor = digits;
    update();
}

void CStaticCounter::SetBkColor(Color color)
{
    m_backColor = color;
    update();
}

void CStaticCounter::SetColourFaded(Color color)
{
    m_fadedColor = color;
    update();
}

void CStaticCounter::SetDrawFaded(bool draw)
{
    m_drawFaded = draw;
    update();
}

void CStaticCounter::SetDraw3DBar(bool draw)
{
    m_drawBar = draw;
    update();
}

void CStaticCounter::SetBarHeight(int height)
{
    m_barHeight = std::max(height, 6);
    update();
}

void CStaticCounter::Draw(Painter& painter, const Rect& rect) const
{
    const Painter::Scope scope(painter);
    painter.FillSolidRect(rect, m_backColor);
    DrawDigits(painter, rect);
    if (m_drawBar)
        DrawBar(painter, {rect.left, rect.bottom - m_barHeight, rect.right, rect.bottom});
}

void CStaticCounter::DrawDigits(Painter& painter, const Rect& rect) const
{
    const StrokeFont font(m_drawBar ? rect.Height() + 2 - m_barHeight : rect.Height());
    const Color faded = m_fadedColor.value_or(Blend(kBlack, m_digitColor, 1, 3));
    // Only whole cells count, or the last digit would be cut off.
    const QString text = m_text.rightJustified(rect.Width() / font.CellWidth());
    QPoint origin = rect.TopLeft();
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (index > 0)
            origin.rx() += font.Advance(text[index - 1], text[index]);
        if (m_drawFaded && text[index] != ':')
            font.Draw(painter, origin, '8', faded);
        font.Draw(painter, origin, text[index], m_digitColor);
    }
}

void CStaticCounter::DrawBar(Painter& painter, const Rect& rect) const
{
    painter.FillSolidRect(rect, classic::kButtonFace);
    painter.Draw3dRect(rect, classic::kButtonShadow, classic::kButtonHighlight);
    const double share = m_maximum > m_minimum ? (m_position - m_minimum) / (m_maximum - m_minimum) : 0;
    m_bar.DrawHorizontal(painter,
                         {rect.left, rect.top, rect.left + Truncate(share * rect.Width()), rect.bottom});
}

void CStaticCounter::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    Draw(painter, Rect::FromQRect(rect()));
}

void CStaticCounter::mousePressEvent(QMouseEvent* event)
{
    m_lastX = event->pos().x();
    m_dragged = false;
}

void CStaticCounter::mouseMoveEvent(QMouseEvent* event)
{
    const int distance = event->pos().x() - std::exchange(m_lastX, event->pos().x());
    if (!m_interactive || distance == 0 || !(event->buttons() & (Qt::LeftButton | Qt::RightButton)))
        return;
    m_dragged = true;
    MoveTo(m_position + distance * (event->buttons() & Qt::LeftButton ? 1 : kFineStep));
}

void CStaticCounter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_interactive || m_dragged)
        return;
    const double step = m_floatMode ? kFineStep : 1;
    if (event->button() == Qt::LeftButton)
        MoveTo(m_position - step);
    else if (event->button() == Qt::RightButton)
        MoveTo(m_position + step);
}

void CStaticCounter::MoveTo(double position)
{
    // Clamping lets a NaN through, and no later step would get rid of it.
    if (std::isnan(position))
        return;
    m_position = std::clamp(position, m_minimum, m_maximum);
    Display(ApplyFormat(m_format, m_floatMode ? m_position : std::trunc(m_position)));
}

}  // namespace vexo
