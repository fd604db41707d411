#include "core/controls/header_band.h"
#include "core/controls/paged_tabs.h"
#include "core/controls/skinned_button.h"
#include "core/controls/status_bar.h"
#include "core/controls/tabbed_bar.h"
#include "core/controls/tray_icon.h"
#include "tests/support/test_support.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QtTest/QTest>

namespace vexo {
namespace {

void ClickTab(QTabWidget& tabs, int index)
{
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
}

TEST(StatusBar, KeepsPanesInOrderAndDisposesOfTheirControls)
{
    CExtStatusControlBar bar;
    EXPECT_TRUE(bar.AddPane("size", 0));
    EXPECT_TRUE(bar.AddPane("user", 0));
    EXPECT_FALSE(bar.AddPane("user", 2));
    EXPECT_FALSE(bar.AddPane("far", 3));

    const QPointer owned = new QLabel("Admin");
    QLabel borrowed("mine");
    QLabel size("10 x 10");
    EXPECT_FALSE(bar.AddPaneControl(&borrowed, "far", false));
    bar.AddPaneControl(owned, "user");
    bar.AddPaneControl(&borrowed, "user", false);
    bar.AddPaneControl(&size, "size", false);
    bar.show();
    EXPECT_LT(borrowed.mapTo(&bar, QPoint()).x(), size.mapTo(&bar, QPoint()).x());
    bar.DisableControl(0, false);
    EXPECT_FALSE(owned->isEnabled());

    EXPECT_TRUE(bar.RemovePane("user"));
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(borrowed.parent(), nullptr);
    EXPECT_FALSE(bar.RemovePane("size"));
}

TEST(PagedTabs, ReportsTheUsersChoiceAndKeepsIdsAcrossRemovals)
{
    CTabPageSSL borrowed;
    QLineEdit firstField(&borrowed);
    CTabCtrlQv tabs;
    QList<int> activated;
    QObject::connect(&tabs, &CTabCtrlQv::PageActivated, [&](int index) { activated << index; });
    tabs.AddPage("A", 10, std::make_unique<QLabel>());
    tabs.AddPage("B", 20, &borrowed);
    tabs.AddPage("C", 30, std::make_unique<QLabel>());
    EXPECT_EQ(tabs.AddPage("B again", 40, &borrowed), -1);
    tabs.show();

    ClickTab(tabs, 1);
    EXPECT_EQ(tabs.focusWidget(), &firstField);
    QTest::keyClick(&firstField, Qt::Key_Escape);
    EXPECT_TRUE(borrowed.isVisible());

    tabs.ActivatePage(0);
    const QPointer owned = tabs.widget(0);
    tabs.RemovePage(0);
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(tabs.GetPageID(tabs.currentIndex()), 20);
    tabs.RemovePage(0);
    EXPECT_EQ(borrowed.parent(), nullptr);
    EXPECT_EQ(tabs.GetPageIndex(30), 0);
    EXPECT_EQ(tabs.SetPageID(5, 1), -1);
    EXPECT_EQ(activated, QList{1});
}

TEST(TabbedBar, ShowsOneBarAndGrowsToTheHighest)
{
    CBHTabedReBar host;
    auto* low = new QToolBar;
    auto* high = new QToolBar;
    high->setFixedHeight(80);
    host.AddBar(low, "Low");
    host.AddBar(high, "High");
    host.show();
    EXPECT_GT(host.height(), 80);
    ClickTab(host.GetTabCtrl(), 1);
    EXPECT_TRUE(high->isVisible());
    EXPECT_FALSE(low->isVisible());
}

TEST(TrayIcon, CallsTheHandlersOfAClickAndAdmitsAMissingTray)
{
    QString calls;
    CTrayIcon tray({}, QString(70, 'x'),
                   {{QSystemTrayIcon::DoubleClick, [&] { calls += 'a'; }},
                    {QSystemTrayIcon::Context, [&] { calls += 'b'; }},
                    {QSystemTrayIcon::DoubleClick, [&] { calls += 'c'; }}});
    emit tray.activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(calls, "ac");
    EXPECT_EQ(tray.toolTip().size(), 63);
    EXPECT_FALSE(tray.DeleteIcon());
    EXPECT_EQ(tray.AddIcon(), QSystemTrayIcon::isSystemTrayAvailable());
}

TEST(HeaderBand, PaintsGradientAndKeepsItsPictureAfterAFailedLoad)
{
    const ScratchProgramFolder folder;
    const ScriptedPrompter prompter;
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.Path("logo.bmp")));

    CHeaderToolbar band;
    band.resize(300, 32);
    band.SetGradient(true);
    band.SetGradientStartColor(Rgb(0, 255, 123));
    band.SetPicturePlaceMent(Qt::AlignRight);
    EXPECT_TRUE(band.LoadBackgroundPicture(folder.Path("logo.bmp")));
    EXPECT_FALSE(band.LoadBackgroundPicture("missing.bmp"));
    EXPECT_EQ(prompter.messages.size(), 1U);

    const QImage shown = band.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 20), QColor(0, 255, 123));
    EXPECT_LT(shown.pixelColor(299, 20).green(), 5);
    EXPECT_EQ(shown.pixelColor(299, 5), Qt::red);
}

TEST(SkinnedButton, ShowsThePictureOfItsState)
{
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage strip(160, 20, QImage::Format_RGB32);
    for (int state = 0; state < 4; ++state)
        QPainter(&strip).fillRect(40 * state, 0, 40, 20, colors[state]);
    CWBButton button;
    button.resize(100, 40);
    ASSERT_TRUE(button.LoadBitmaps(strip));
    const auto shown = [&] { return button.grab().toImage().pixelColor(50, 20); };
    EXPECT_EQ(shown(), colors[0]);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(shown(), colors[1]);
    QTest::mouseRelease(&button, Qt::LeftButton);
    button.setEnabled(false);
    EXPECT_EQ(shown(), colors[2]);
}

TEST(AutoFont, WritesAndReadsItsTextForm)
{
    CAutoFont font;
    EXPECT_EQ(font.ContractFont(), "-12,0,0,0,400,0,0,0,1,0,0,2,18,Times New Roman,0");
    const QString other = "-20,1,2,3,700,1,0,1,134,4,5,6,7,Arial,255";
    font.ExtractFont(other);
    EXPECT_EQ(font.GetFontColor(), kRed);
    EXPECT_EQ(font.ContractFont(), other);
    font.ExtractFont("1,2,3,4,5,");
    EXPECT_EQ(font.ContractFont(), "1,2,3,4,5,0,0,0,0,0,0,0,0,,0");
}

TEST(AutoFont, TakesFontAndColourFromTheDialogs)
{
    ScriptedPrompter prompter;
    CAutoFont font;
    prompter.dialogs = {[](QDialog& dialog) { dialog.reject(); },
                        [](QDialog& dialog) {
                            auto& fonts = dynamic_cast<QFontDialog&>(dialog);
                            QFont underlined = fonts.currentFont();
                            underlined.setUnderline(true);
                            fonts.setCurrentFont(underlined);
                            dialog.accept();
                        },
                        [](QDialog& dialog) {
                            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
                            dialog.accept();
                        }};
    EXPECT_FALSE(font.GetFontFromDialog());
    EXPECT_TRUE(font.GetFontFromDialog());
    EXPECT_TRUE(font.underline);
    EXPECT_EQ(font.height, -12);
    EXPECT_EQ(font.GetFontColor(), kRed);
}

}  // namespace
}  // namespace vexo
