#include "core/controls/image_popup.h"

#include "core/controls/enter_key.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <qdrawutil.h>

namespace vexo {

constexpr int kMargin = 2;
constexpr int kPictureSize = 16;

CImagePopup::CImagePopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setMouseTracking(true);
}

void CImagePopup::Init(int cellSize, int columns, int base, Alignment alignment)
{
    m_cellSize = std::max(cellSize, 2 * kMargin + 7);
    m_columns = columns > 0 ? columns : 4;
    m_base = base;
    m_alignment = alignment;
    setFixedSize(sizeHint());
}

void CImagePopup::SetImage(const CTCImageList& images)
{
    m_images = images;
    m_tips.clear();
    m_current = -1;
    setFixedSize(sizeHint());
}

void CImagePopup::Create(QPoint anchor)
{
    const QScreen* atAnchor = QGuiApplication::screenAt(anchor);
    const QRect desktop = (atAnchor ? atAnchor : screen())->geometry();
    QRect place(anchor, size());
    place.moveLeft(std::max(desktop.left(), std::min(anchor.x(), desktop.right() + 1 - width())));
    if (place.bottom() > desktop.bottom())
        place.translate(0, -height() - (parentWidget() ? parentWidget()->height() : 0));

    if (m_alignment == Alignment::Bottom)
        place.moveBottom(anchor.y() - 1);
    else if (m_alignment == Alignment::Right)
        place.moveRight(anchor.x() - 1);
    else if (m_alignment == Alignment::Left)
        place.moveLeft(anchor.x());
    move(place.topLeft());
    show();
}

QSize CImagePopup::sizeHint() const
{
    const int rows = (Count() + m_columns - 1) / m_columns;
    return {m_columns * m_cellSize + 2 * kMargin, rows * m_cellSize + 2 * kMargin};
}

bool CImagePopup::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const int cell = CellAt(help->pos()); cell >= 0) {
        const QString tip = m_tips.value(cell, QString::asprintf("%02d-%02d", cell, cell));
        QToolTip::showText(help->globalPos(), tip, this, CellRect(cell));
    }
    return true;
}

void CImagePopup::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int inset = std::max(0, (m_cellSize - kPictureSize) / 2);
    for (int index = 0; index < Count(); ++index) {
        const QRect cell = CellRect(index);
        m_images.At(index).paint(&painter, cell.x() + inset, cell.y() + inset, kPictureSize, kPictureSize);
        if (index == m_current)
            qDrawShadePanel(&painter, cell, palette());
    }
}

void CImagePopup::mouseMoveEvent(QMouseEvent* event)
{
    Select(CellAt(event->pos()));
}

void CImagePopup::mouseReleaseEvent(QMouseEvent* event)
{
    Select(CellAt(event->pos()));
    End(rect().contains(event->pos()));
}

void CImagePopup::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(*event) || event->key() == Qt::Key_Space)
        End(true);
    else if (event->key() == Qt::Key_Escape)
        End(false);
    else
        Select(Neighbour(event->key()));
}

void CImagePopup::closeEvent(QCloseEvent* event)
{
    const int value = m_base + (m_chosen ? std::max(m_current, 0) : 0);
    if (m_chosen)
        emit Chosen(value);
    else
        emit Cancelled(value);
    emit Closed(value);
    QFrame::closeEvent(event);
}

QRect CImagePopup::CellRect(int index) const
{
    return {index % m_columns * m_cellSize + kMargin, index / m_columns * m_cellSize + kMargin, m_cellSize,
            m_cellSize};
}

int CImagePopup::CellAt(QPoint point) const
{
    for (int index = 0; index < Count(); ++index) {
        if (CellRect(index).contains(point))
            return index;
    }
    return -1;
}

int CImagePopup::Neighbour(int key) const
{
    const auto orLast = [this](int index) { return index >= 0 ? index : Count() - 1; };
    const auto orFirst = [this](int index) { return m_current >= 0 && index < Count() ? index : 0; };
    switch (key) {
    case Qt::Key_Left:
        return orLast(m_current - 1);
    case Qt::Key_Up:
        return orLast(m_current - m_columns);
    case Qt::Key_Right:
        return orFirst(m_current + 1);
    case Qt::Key_Down:
        return orFirst(m_current + m_columns);
    default:
        return m_current;
    }
}

void CImagePopup::Select(int index)
{
    if (index < 0 || index >= Count() || index == m_current)
        return;
    m_current = index;
    update();
    emit SelectionChanged(m_base + index);
}

void CImagePopup::End(bool chosen)
{
    m_chosen = chosen && Count() > 0;
    close();
}

}  // namespace vexo
