#include "core/controls/column_combo.h"
#include "core/controls/combo_boxes.h"
#include "core/controls/image_popup.h"
#include "core/controls/options_tree.h"
#include "tests/support/test_support.h"

#include <QScreen>
#include <QToolTip>
#include <QtTest/QTest>

namespace vexo {
namespace {

QImage Filled(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

CTCImageList Squares(int count, Qt::GlobalColor color)
{
    CTCImageList images;
    EXPECT_TRUE(images.CreateTC(Filled({16 * count, 16}, color)));
    return images;
}

QColor ColorOf(const QIcon& icon)
{
    return icon.pixmap(16).toImage().pixelColor(8, 8);
}

TEST(CheckCombo, TogglesWithoutClosingAndKeepsChecksWithTheirItems)
{
    CCheckComboBox combo;
    combo.addItems({"A", "B", "C"});
    combo.show();
    QList<int> toggled;
    QObject::connect(&combo, &CCheckComboBox::CheckToggled, [&](int index) { toggled << index; });
    QTest::mouseClick(&combo, Qt::LeftButton, {}, {10, 10});
    EXPECT_FALSE(combo.view()->isVisible());

    combo.showPopup();
    const int y = combo.view()->visualRect(combo.model()->index(2, 0)).center().y();
    QTest::mouseClick(combo.view()->viewport(), Qt::LeftButton, {}, {8, y});
    QTest::keyClick(combo.view(), Qt::Key_Up);
    QTest::keyClick(combo.view(), Qt::Key_Space);
    EXPECT_TRUE(combo.view()->isVisible());
    QTest::mouseClick(combo.view()->viewport(), Qt::LeftButton, {}, {50, y});
    EXPECT_TRUE(WaitFor([&] { return !combo.view()->isVisible(); }));
    QTest::keyClick(&combo, Qt::Key_Space);
    EXPECT_EQ(toggled, (QList{0, 2, 1, 2}));

    combo.insertItem(0, "new");
    EXPECT_EQ((QList{combo.GetCheck(0), combo.GetCheck(1), combo.GetCheck(2), combo.GetCheck(3)}),
              (QList{false, true, true, false}));
}

TEST(BitmapCombo, RowsGrowToTheLargestPicture)
{
    CBitmapPickerCombo combo;
    combo.AddBitmap(Filled({20, 10}, Qt::red));
    EXPECT_EQ(combo.AddBitmap(Filled({20, 50}, Qt::blue)), 1);
    EXPECT_GE(combo.view()->sizeHintForRow(0), 52);
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.grab().toImage().pixelColor((combo.width() - 18) / 2, combo.height() / 2), Qt::blue);
}

TEST(ColumnCombo, KeepsColumnsAndChoosesIconsOverImages)
{
    CComboBoxSuper combo;
    combo.addItems({"Pump", "Valve"});
    combo.SetItemText(1, 2, "open");
    combo.SetItemImage(1, 0);
    combo.SetImageList(Squares(1, Qt::red));
    combo.removeItem(0);
    EXPECT_EQ(combo.GetItemText(0, 2), "open");
    EXPECT_EQ(ColorOf(combo.itemIcon(0)), Qt::red);
    combo.AddItemIcon(0, Squares(1, Qt::blue).At(0));
    EXPECT_EQ(ColorOf(combo.itemIcon(0)), Qt::blue);
}

TEST(OptionsTree, MarksSearchesAndReportsHits)
{
    CTreeOptionsCtrl tree;
    tree.SetImageListEx(Squares(1, Qt::green), Squares(1, Qt::gray));
    QTreeWidgetItem* first = tree.InsertItem("first", 0, nullptr, 1);
    QTreeWidgetItem* second = tree.InsertItem("second", 0, nullptr, 2);
    QTreeWidgetItem* child = tree.InsertItem("child", 0, second, 5);
    EXPECT_EQ(tree.FindItem(second, "child"), child);
    EXPECT_EQ(tree.FindItem(first, 5U), nullptr);
    EXPECT_EQ(tree.TreeVisit(first, 5), child);

    tree.SetItemEnable(child, false);
    EXPECT_EQ(ColorOf(child->icon(0)), Qt::gray);
    tree.SetAllItemEnable(first);
    EXPECT_EQ(ColorOf(child->icon(0)), Qt::green);

    QList<uint32_t> hits;
    QObject::connect(&tree, &CTreeOptionsCtrl::ItemHit, [&](int, uint32_t data) { hits << data; });
    tree.show();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {10, tree.visualItemRect(second).center().y()});
    ASSERT_TRUE(second->isExpanded());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(child).center());
    ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }));
    EXPECT_EQ(hits, QList{5U});
}

/// Opens twelve pictures in five columns, with the base 100, and records how the choice ends.
CImagePopup* OpenPopup(QStringList& log)
{
    auto* popup = new CImagePopup;
    popup->SetImage(Squares(12, Qt::red));
    popup->Init(20, 5, 100);
    QObject::connect(popup, &CImagePopup::Chosen, [&log](int value) { log << QString::number(value); });
    QObject::connect(popup, &CImagePopup::Cancelled,
                     [&log](int value) { log << QString("no %1").arg(value); });
    popup->Create({50, 50});
    return popup;
}

TEST(ImagePopup, StaysOnTheScreenAndNamesItsPictures)
{
    QStringList log;
    CImagePopup* popup = OpenPopup(log);
    const QRect desktop = popup->screen()->geometry();
    popup->Create(desktop.bottomRight());
    EXPECT_EQ(popup->geometry().bottomRight(), desktop.bottomRight() - QPoint(0, 1));

    popup->SetImageToolTips({"Pump"});
    for (const auto& [x, tip] : {std::pair{10, "Pump"}, {70, "03-03"}}) {
        QHelpEvent hover(QEvent::ToolTip, {x, 10}, popup->mapToGlobal(QPoint(x, 10)));
        QCoreApplication::sendEvent(popup, &hover);
        EXPECT_EQ(QToolTip::text(), tip);
    }
    QToolTip::hideText();
    popup->close();
}

TEST(ImagePopup, FollowsKeysAndMouse)
{
    using namespace Qt;
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{Key_Right, Key_Left, Key_Return}, "111"},
        {{Key_Up, Key_Right, Key_Down, Key_Space}, "105"},
        {{Key_Left, Key_Up, Key_Right, Key_Down, Key_Return}, "100"},
        {{Key_Left, Key_Escape}, "no 100"},
    };
    for (const auto& [keys, result] : cases) {
        QStringList log;
        CImagePopup* popup = OpenPopup(log);
        for (const Key key : keys)
            QTest::keyClick(popup, key);
        EXPECT_EQ(log, QStringList{result});
    }
    QStringList log;
    QTest::mouseClick(OpenPopup(log), LeftButton, {}, {50, 30});
    QTest::mouseRelease(OpenPopup(log), LeftButton, {}, {300, 30});
    EXPECT_EQ(log, (QStringList{"107", "no 100"}));
}

}  // namespace
}  // namespace vexo
