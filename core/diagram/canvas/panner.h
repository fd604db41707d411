#pragma once

#include <QPoint>
#include <QTimer>

class QAbstractScrollArea;
class QPainter;

namespace vexo {

/// Scrolls a view after a middle click: the faster, the further the pointer is from that click.
class Panner
{
public:
    explicit Panner(QAbstractScrollArea& view);

    bool IsActive() const { return m_timer.isActive(); }
    /// Does nothing when there is nothing to scroll.
    void Start(QPoint origin);
    void Stop();
    void MoveTo(QPoint pointer) { m_pointer = pointer; }

    Qt::CursorShape Cursor() const;
    /// Marks the origin, in viewport coordinates.
    void Paint(QPainter& painter) const;

private:
    QPoint Speed() const;
    void Step();

    QAbstractScrollArea& m_view;
    QTimer m_timer;
    QPoint m_origin;
    QPoint m_pointer;
};

}  // namespace vexo
