#include "core/diagram/canvas/panner.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

namespace vexo {

namespace {

constexpr int kStepMs = 10;
constexpr int kDeadZone = 16;

}  // namespace

Panner::Panner(QAbstractScrollArea& view)
    : m_view(view)
{
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Step(); });
}

void Panner::Start(QPoint origin)
{
    if (m_view.horizontalScrollBar()->maximum() == 0 && m_view.verticalScrollBar()->maximum() == 0)
        return;
    m_origin = origin;
    m_pointer = origin;
    m_timer.start(kStepMs);
    m_view.viewport()->update();
}

void Panner::Stop()
{
    if (IsActive())
        m_view.viewport()->update();
    m_timer.stop();
}

QPoint Panner::Speed() const
{
    const QPoint distance = m_pointer - m_origin;
    return {distance.x() / kDeadZone, distance.y() / kDeadZone};
}

void Panner::Step()
{
    m_view.horizontalScrollBar()->setValue(m_view.horizontalScrollBar()->value() + Speed().x());
    m_view.verticalScrollBar()->setValue(m_view.verticalScrollBar()->value() + Speed().y());
}

Qt::CursorShape Panner::Cursor() const
{
    const QPoint speed = Speed();
    if (speed.x() == 0)
        return Qt::SizeVerCursor;
    if (speed.y() == 0)
        return Qt::SizeHorCursor;
    return (speed.x() > 0) == (speed.y() > 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

void Panner::Paint(QPainter& painter) const
{
    if (!IsActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::white);
    painter.drawEllipse(m_origin, kDeadZone, kDeadZone);
    painter.setBrush(Qt::lightGray);
    painter.drawEllipse(m_origin, 4, 4);
}

}  // namespace vexo
