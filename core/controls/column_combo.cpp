#include "core/controls/column_combo.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace vexo {
namespace {

constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kFirstColumnRole = Qt::UserRole + 2;

}  // namespace

/// Lets the style draw background and picture, and draws the columns itself.
class CComboBoxSuper::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(CComboBoxSuper& combo)
        : QStyledItemDelegate(&combo)
        , m_combo(combo)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override
    {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const QRect room =
            m_combo.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
        option.text.clear();
        m_combo.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);

        const bool highlighted =
            (option.state & QStyle::State_Selected) && !index.data(Qt::ForegroundRole).isValid();
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        DrawColumns(*painter, room, index.row());
        painter->restore();
    }

private:
    void DrawColumns(QPainter& painter, QRect room, int item) const
    {
        const int last = static_cast<int>(m_combo.m_columnWidths.size()) - 1;
        for (int column = 0; column <= last && room.isValid(); ++column) {
            QRect cell = room;
            if (column < last) {
                cell.setWidth(m_combo.m_columnWidths[column]);
                painter.fillRect(cell.right(), cell.top(), 1, cell.height(), kLightGray.ToQColor());
            }
            painter.drawText(cell.adjusted(3, 0, -1, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                             m_combo.GetItemText(item, column));
            room.setLeft(cell.right() + 1);
        }
    }

    const CComboBoxSuper& m_combo;
};

CComboBoxSuper::CComboBoxSuper(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new Delegate(*this));
}

void CComboBoxSuper::SetColumnCount(int count)
{
    m_columnWidths.resize(std::max(count, 1), DEFAULT_COLUMN_WIDTH);
}

void CComboBoxSuper::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < std::ssize(m_columnWidths))
        m_columnWidths[column] = width;
}

void CComboBoxSuper::SetItemText(int item, int column, const QString& text)
{
    if (column > 0)
        setItemData(item, text, kFirstColumnRole + column);
}

QString CComboBoxSuper::GetItemText(int item, int column) const
{
    return column > 0 ? itemData(item, kFirstColumnRole + column).toString() : itemText(item);
}

void CComboBoxSuper::SetItemColor(int item, Color color)
{
    // Black is "no colour of its own", which stays readable in a highlighted row.
    setItemData(item, color == kBlack ? QVariant() : QBrush(color.ToQColor()), Qt::ForegroundRole);
}

void CComboBoxSuper::SetItemBold(int item, bool bold)
{
    QFont itemFont = font();
    itemFont.setBold(bold);
    setItemData(item, itemFont, Qt::FontRole);
}

void CComboBoxSuper::SetItemImage(int item, int image)
{
    setItemData(item, image, kImageRole);
    RefreshPictures();
}

void CComboBoxSuper::SetImageList(const CTCImageList& images)
{
    m_images = images;
    RefreshPictures();
}

void CComboBoxSuper::SetUseImage(bool use)
{
    m_useImage = use;
    RefreshPictures();
}

void CComboBoxSuper::SetUseIcon(bool use)
{
    m_useIcon = use;
    RefreshPictures();
}

void CComboBoxSuper::AddItemIcon(int index, const QIcon& icon)
{
    m_icons.Set(index, icon);
    SetUseIcon(true);
}

void CComboBoxSuper::RefreshPictures()
{
    const CTCImageList& pictures = m_useIcon ? m_icons : m_images;
    for (int item = 0; item < count(); ++item) {
        const QVariant image = itemData(item, kImageRole);
        if (image.isValid())
            setItemIcon(item, m_useIcon || m_useImage ? pictures.At(image.toInt()) : QIcon());
    }
}

}  // namespace vexo
