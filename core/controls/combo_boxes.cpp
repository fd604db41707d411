#include "core/controls/combo_boxes.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace vexo {
namespace {

/// Draws the closed box without its content, and returns the room for that.
QRect DrawClosedBox(QStylePainter& painter, const QStyleOptionComboBox& option, const QComboBox& combo)
{
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    return painter.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                           &combo);
}

/// Gives all rows the height of the largest picture, and centres a picture that has no caption.
class BitmapDelegate : public QStyledItemDelegate
{
public:
    explicit BitmapDelegate(QComboBox& combo)
        : QStyledItemDelegate(&combo)
        , m_combo(combo)
    {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(m_combo.iconSize() + QSize(2, 2));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationSize = m_combo.iconSize();
        if (option->text.isEmpty()) {
            option->features.setFlag(QStyleOptionViewItem::HasDisplay, false);
            option->decorationPosition = QStyleOptionViewItem::Top;
        }
    }

private:
    const QComboBox& m_combo;
};

}  // namespace

CBitmapPickerCombo::CBitmapPickerCombo(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize({1, 1});
    setItemDelegate(new BitmapDelegate(*this));
}

int CBitmapPickerCombo::InsertBitmap(int index, const QImage& bitmap, const QString& text)
{
    if (index > count())
        return -1;
    if (index < 0)
        index = count();
    QIcon icon(QPixmap::fromImage(bitmap));
    icon.addPixmap(QPixmap::fromImage(bitmap), QIcon::Selected);
    setIconSize(iconSize().expandedTo(bitmap.size()));
    insertItem(index, icon, text);
    return index;
}

void CBitmapPickerCombo::paintEvent(QPaintEvent* event)
{
    if (!currentText().isEmpty())
        return QComboBox::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = DrawClosedBox(painter, option, *this);
    const QPixmap picture =
        option.currentIcon.pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemPixmap(field, Qt::AlignCenter, picture);
}

CCheckComboBox::CCheckComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new QStyledItemDelegate(this));
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int index = first; index <= last; ++index)
                    setItemData(index, Qt::Unchecked, Qt::CheckStateRole);
            });
    // Makes the size hint leave room for the check box.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
}

bool CCheckComboBox::GetCheck(int index) const
{
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool CCheckComboBox::SetCheck(int index, bool checked)
{
    const bool previous = GetCheck(index);
    if (checked != previous) {
        setItemData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        update();
    }
    return previous;
}

void CCheckComboBox::CheckAll(bool checked)
{
    for (int index = 0; index < count(); ++index)
        SetCheck(index, checked);
}

void CCheckComboBox::Toggle(int index)
{
    if (index < 0)
        return;
    SetCheck(index, !GetCheck(index));
    emit CheckToggled(index, GetCheck(index));
}

int CCheckComboBox::CheckBandWidth() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
}

void CCheckComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect field = DrawClosedBox(painter, option, *this);
    if (currentIndex() < 0)
        return;

    QStyleOptionButton box;
    box.initFrom(this);
    box.state |= GetCheck(currentIndex()) ? QStyle::State_On : QStyle::State_Off;
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth);
    box.rect = QRect(5, (height() - side) / 2, side, side);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    field.setLeft(CheckBandWidth() + 2);
    painter.drawItemText(field, Qt::AlignVCenter, palette(), isEnabled(),
                         fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width()),
                         QPalette::ButtonText);
}

void CCheckComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        QComboBox::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        Toggle(currentIndex());
}

void CCheckComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().x() < CheckBandWidth() && currentIndex() >= 0)
        Toggle(currentIndex());
    else
        QComboBox::mousePressEvent(event);
}

bool CCheckComboBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            Toggle(view()->currentIndex().row());
        return key->key() == Qt::Key_Space;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return watched == view()->viewport() && FilterListMouse(*static_cast<QMouseEvent*>(event));
    default:
        return QComboBox::eventFilter(watched, event);
    }
}

bool CCheckComboBox::FilterListMouse(const QMouseEvent& event)
{
    const QModelIndex item = view()->indexAt(event.pos());
    if (!item.isValid() || event.button() != Qt::LeftButton || event.pos().x() >= CheckBandWidth())
        return false;
    if (event.type() != QEvent::MouseButtonRelease) {
        view()->setCurrentIndex(item);
        Toggle(item.row());
    }
    return true;
}

}  // namespace vexo
