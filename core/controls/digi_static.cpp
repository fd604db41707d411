#include "core/controls/digi_static.h"

#include "core/platform/clock.h"
#include "core/platform/painter.h"

#include <QApplication>

namespace vexo {

CDigiStatic::CDigiStatic(QWidget* parent)
    : QWidget(parent)
{}

QSize CDigiStatic::sizeHint() const
{
    return GetNaturalSize() / 2;
}

void CDigiStatic::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    DrawFitted(painter, Rect::FromQRect(rect()));
}

void CDigiStatic::DoInvalidate()
{
    if (m_drawImmediately)
        repaint();
    else
        update();
}

CDigiClock::CDigiClock(QWidget* parent)
    : CDigiStatic(parent)
{
    SetText("--:--:--");
    connect(&m_timer, &QTimer::timeout, this, &CDigiClock::Tick);
    m_timer.start(1000);
}

void CDigiClock::Tick()
{
    m_oddTick = !m_oddTick;
    SetText(m_alarm && m_oddTick ? "  :  :  " : GetLocalDateTime().toString("HH:mm:ss"));
    if (m_alarm)
        QApplication::beep();
}

CDigiScroll::CDigiScroll(QWidget* parent)
    : CDigiStatic(parent)
{
    SetScrollText("This is an example scrolling display ");
    SetSpeed(200);
    connect(&m_timer, &QTimer::timeout, this, [this] { ScrollText(1); });
}

void CDigiScroll::SetScrollText(const QString& text)
{
    m_source = text;
    ContentToSize();
}

void CDigiScroll::SetSpeed(int milliseconds)
{
    m_timer.setInterval(std::max(milliseconds, 50));
}

void CDigiScroll::SetTextLength(int cells)
{
    if (cells < 0)
        return;
    m_length = cells;
    ContentToSize();
}

void CDigiScroll::Scroll(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void CDigiScroll::ScrollText(int steps)
{
    const qsizetype size = m_ring.size();
    if (size == 0)
        return;
    const qsizetype first = (steps % size + size) % size;
    m_ring = m_ring.mid(first) + m_ring.left(first);
    SetText(m_ring.left(m_length));
}

void CDigiScroll::ContentToSize()
{
    m_ring = m_source.leftJustified(m_length);
    if (!m_ring.isEmpty() && !m_ring.endsWith(' '))
        m_ring += ' ';
    SetText(m_ring.left(m_length));
}

}  // namespace vexo
