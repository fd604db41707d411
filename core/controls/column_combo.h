#pragma once

#include "core/controls/image_list.h"

#include <QComboBox>

namespace vexo {

/// A combo box whose list has columns, and whose items may have a colour, bold text and a picture.
/// Column 0 is the text of the item.
class CComboBoxSuper : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_COLUMN_COUNT = 100;
    static constexpr int DEFAULT_COLUMN_WIDTH = 50;

    explicit CComboBoxSuper(QWidget* parent = nullptr);

    void SetColumnCount(int count);
    void SetColumnWidth(int column, int width);

    void SetItemText(int item, int column, const QString& text);
    QString GetItemText(int item, int column) const;
    void SetItemColor(int item, Color color);
    void SetItemBold(int item, bool bold);
    /// An index into the icons while they are in use, else into the image list.
    void SetItemImage(int item, int image);
    void SetItemData(int item, uint32_t value) { setItemData(item, value); }
    uint32_t GetItemData(int item) const { return itemData(item).toUInt(); }

    void SetImageList(const CTCImageList& images);
    void SetUseImage(bool use);
    void SetUseIcon(bool use);
    void SetIconWidth(int width) { setIconSize({width, width}); }
    /// Also puts the icons in use.
    void AddItemIcon(int index, const QIcon& icon);

private:
    class Delegate;

    void RefreshPictures();

    std::vector<int> m_columnWidths = std::vector(DEFAULT_COLUMN_COUNT, DEFAULT_COLUMN_WIDTH);
    CTCImageList m_images;
    CTCImageList m_icons;
    bool m_useImage = true;
    bool m_useIcon = false;
};

}  // namespace vexo
