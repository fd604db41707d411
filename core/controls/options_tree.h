#pragma once

#include "core/controls/image_list.h"

#include <QTreeWidget>

namespace vexo {

/// A tree whose items carry a number and an "enabled" mark. The mark chooses between two icons; an item
/// without it can still be clicked.
class CTreeOptionsCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeOptionsCtrl(QWidget* parent = nullptr);

    /// Appends an enabled item, at the top level when `parent` is null.
    QTreeWidgetItem* InsertItem(const QString& text, int image = -1, QTreeWidgetItem* parent = nullptr,
                                uint32_t userData = 0);
    void SetItemImage(QTreeWidgetItem* item, int image);
    /// Sets the user data and enables the item.
    void SetItemDataEx(QTreeWidgetItem* item, uint32_t userData);
    void SetUserItemData(QTreeWidgetItem* item, uint32_t userData);
    uint32_t GetUserItemData(const QTreeWidgetItem* item) const;
    void SetItemEnable(QTreeWidgetItem* item, bool enable);
    bool GetItemEnable(const QTreeWidgetItem* item) const;
    /// Enables all that `TreeVisit` would search.
    void SetAllItemEnable(QTreeWidgetItem* item);
    /// Expands the item and all below it.
    void ExpandTreeItems(QTreeWidgetItem* item);

    /// These search `start` and all below it.
    QTreeWidgetItem* FindItem(QTreeWidgetItem* start, const QString& text) const;
    QTreeWidgetItem* FindItem(QTreeWidgetItem* start, uint32_t userData) const;
    /// As `FindItem`, but goes on from a childless item to its next sibling.
    QTreeWidgetItem* TreeVisit(QTreeWidgetItem* start, uint32_t userData) const;

    /// An empty list leaves the icons of its kind as they are.
    void SetImageListEx(const CTCImageList& enabled, const CTCImageList& disabled = {});
    void SetImageListIcon(int index, const QIcon& enabled, const QIcon& disabled);
    /// Removes the items and the icons.
    void Clear();

    void SetTreeMessageID(int id) { m_messageId = id; }

signals:
    /// The left button went down on an item, and not on its expander. It comes after the tree has handled the
    /// press, so the receiver may rebuild the tree.
    void ItemHit(int treeMessageId, uint32_t userData);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RefreshIcon(QTreeWidgetItem* item) const;
    void RefreshIcons();

    CTCImageList m_enabledIcons;
    CTCImageList m_disabledIcons;
    int m_messageId = 1;
};

}  // namespace vexo
