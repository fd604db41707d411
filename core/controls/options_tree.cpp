#include "core/controls/options_tree.h"

#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace vexo {
namespace {

// Clear of the first user roles, which owners of a tree like to use.
constexpr int kUserDataRole = Qt::UserRole + 100;
constexpr int kEnabledRole = Qt::UserRole + 101;
constexpr int kImageRole = Qt::UserRole + 102;

using ItemTest = std::function<bool(QTreeWidgetItem*)>;

QTreeWidgetItem* FindInSubtree(QTreeWidgetItem* item, const ItemTest& matches)
{
    if (!item || matches(item))
        return item;
    for (int child = 0; child < item->childCount(); ++child) {
        if (QTreeWidgetItem* found = FindInSubtree(item->child(child), matches))
            return found;
    }
    return nullptr;
}

/// Searches the item and its later siblings, up to the first that has children, and the subtree of that.
QTreeWidgetItem* FindOnward(QTreeWidgetItem* item, const ItemTest& matches)
{
    while (item && item->childCount() == 0) {
        if (matches(item))
            return item;
        const QTreeWidgetItem* parent =
            item->parent() ? item->parent() : item->treeWidget()->invisibleRootItem();
        item = parent->child(parent->indexOfChild(item) + 1);
    }
    return FindInSubtree(item, matches);
}

ItemTest HasUserData(uint32_t userData)
{
    return [userData](QTreeWidgetItem* item) { return item->data(0, kUserDataRole).toUInt() == userData; };
}

}  // namespace

CTreeOptionsCtrl::CTreeOptionsCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setIconSize({16, 16});
}

QTreeWidgetItem* CTreeOptionsCtrl::InsertItem(const QString& text, int image, QTreeWidgetItem* parent,
                                              uint32_t userData)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    SetItemDataEx(item, userData);
    if (image >= 0)
        SetItemImage(item, image);
    (parent ? parent : invisibleRootItem())->addChild(item);
    return item;
}

void CTreeOptionsCtrl::SetItemImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, kImageRole, image);
    RefreshIcon(item);
}

void CTreeOptionsCtrl::SetItemDataEx(QTreeWidgetItem* item, uint32_t userData)
{
    SetUserItemData(item, userData);
    SetItemEnable(item, true);
}

void CTreeOptionsCtrl::SetUserItemData(QTreeWidgetItem* item, uint32_t userData)
{
    item->setData(0, kUserDataRole, userData);
}

uint32_t CTreeOptionsCtrl::GetUserItemData(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kUserDataRole).toUInt() : 0;
}

void CTreeOptionsCtrl::SetItemEnable(QTreeWidgetItem* item, bool enable)
{
    item->setData(0, kEnabledRole, enable);
    RefreshIcon(item);
}

bool CTreeOptionsCtrl::GetItemEnable(const QTreeWidgetItem* item) const
{
    return item && item->data(0, kEnabledRole).toBool();
}

void CTreeOptionsCtrl::SetAllItemEnable(QTreeWidgetItem* item)
{
    FindOnward(item, [this](QTreeWidgetItem* visited) {
        SetItemEnable(visited, true);
        return false;
    });
}

void CTreeOptionsCtrl::ExpandTreeItems(QTreeWidgetItem* item)
{
    if (item)
        expandRecursively(indexFromItem(item));
}

QTreeWidgetItem* CTreeOptionsCtrl::FindItem(QTreeWidgetItem* start, const QString& text) const
{
    return FindInSubtree(start, [&text](QTreeWidgetItem* item) { return item->text(0) == text; });
}

QTreeWidgetItem* CTreeOptionsCtrl::FindItem(QTreeWidgetItem* start, uint32_t userData) const
{
    return FindInSubtree(start, HasUserData(userData));
}

QTreeWidgetItem* CTreeOptionsCtrl::TreeVisit(QTreeWidgetItem* start, uint32_t userData) const
{
    return FindOnward(start, HasUserData(userData));
}

void CTreeOptionsCtrl::SetImageListEx(const CTCImageList& enabled, const CTCImageList& disabled)
{
    for (int index = 0; index < enabled.GetImageCount(); ++index)
        m_enabledIcons.Set(index, enabled.At(index));
    for (int index = 0; index < disabled.GetImageCount(); ++index)
        m_disabledIcons.Set(index, disabled.At(index));
    RefreshIcons();
}

void CTreeOptionsCtrl::SetImageListIcon(int index, const QIcon& enabled, const QIcon& disabled)
{
    m_enabledIcons.Set(index, enabled);
    m_disabledIcons.Set(index, disabled);
    RefreshIcons();
}

void CTreeOptionsCtrl::Clear()
{
    clear();
    m_enabledIcons = {};
    m_disabledIcons = {};
}

void CTreeOptionsCtrl::mousePressEvent(QMouseEvent* event)
{
    const QTreeWidgetItem* item = itemAt(event->pos());
    if (event->button() == Qt::LeftButton && item &&
        event->pos().x() >= visualRect(indexFromItem(item)).left()) {
        QTimer::singleShot(0, this,
                           [this, userData = GetUserItemData(item)] { emit ItemHit(m_messageId, userData); });
    }
    QTreeWidget::mousePressEvent(event);
}

void CTreeOptionsCtrl::RefreshIcon(QTreeWidgetItem* item) const
{
    if (const QVariant image = item->data(0, kImageRole); image.isValid())
        item->setIcon(0, (GetItemEnable(item) ? m_enabledIcons : m_disabledIcons).At(image.toInt()));
}

void CTreeOptionsCtrl::RefreshIcons()
{
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        RefreshIcon(*item);
}

}  // namespace vexo
