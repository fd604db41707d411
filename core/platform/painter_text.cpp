#include "core/platform/painter.h"

#include <QFontMetrics>

namespace vexo {

void Painter::ApplyFont()
{
    m_qt.setFont(m_state.font.ToQFont());
    m_qt.setPen(m_state.textColor.ToQColor());
}

void Painter::TextOut(QPoint point, const QString& text)
{
    if (text.isEmpty())
        return;
    ApplyFont();
    const QFontMetrics metrics = m_qt.fontMetrics();
    const Qt::Alignment align = m_state.textAlign;
    const bool isOpaque = m_state.bkMode == BkMode::Opaque;
    const bool needsWidth = isOpaque || align.testAnyFlags(Qt::AlignHCenter | Qt::AlignRight);
    const QSize size(needsWidth ? metrics.horizontalAdvance(text) : 0, metrics.height());

    QPoint corner;
    if (align & Qt::AlignHCenter)
        corner.setX(-size.width() / 2);
    else if (align & Qt::AlignRight)
        corner.setX(-size.width());
    if (align & Qt::AlignBaseline)
        corner.setY(-metrics.ascent());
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
    m_qt.drawText(corner + QPoint(0, metrics.ascent()), text);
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

QSize Painter::MeasureText(const QString& text, int width, int flags) const
{
    const QFontMetrics metrics(m_state.font.ToQFont());
    return metrics.boundingRect({0, 0, width, kMaxCoordinate}, flags, QString(text).remove('\r')).size();
}

}  // namespace vexo
