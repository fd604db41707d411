// Draws every control onto one picture: controls_sheet docs/images/controls.png

#include "core/controls/column_combo.h"
#include "core/controls/combo_boxes.h"
#include "core/controls/counter_display.h"
#include "core/controls/dib.h"
#include "core/controls/digi_static.h"
#include "core/controls/header_band.h"
#include "core/controls/image_popup.h"
#include "core/controls/numeric_spinner.h"
#include "core/controls/options_tree.h"
#include "core/controls/paged_tabs.h"
#include "core/controls/picture_view.h"
#include "core/controls/skinned_button.h"
#include "core/controls/status_bar.h"
#include "core/controls/tabbed_bar.h"
#include "core/controls/tray_icon.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/widgets/application.h"

#include <QApplication>

#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryFile>
#include <QtTest/QTest>

namespace vexo {
namespace {

QWidget* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignTop);
    layout->addStretch();
    return row;
}

QWidget* Shown(const QPixmap& picture)
{
    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

QWidget* Snapshot(QWidget& window)
{
    return Shown(window.grab());
}

QWidget* Drawn(QSize size, const std::function<void(Painter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        Painter painter(&image);
        draw(painter);
    }
    return Shown(QPixmap::fromImage(image));
}

/// The box, and beside it its open list with the second item under the cursor.
QWidget* WithList(QComboBox* combo)
{
    combo->setFixedWidth(220);
    combo->show();
    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QWidget* list = Snapshot(*combo->view()->window());
    combo->hidePopup();
    return Row({combo, list});
}

CTCImageList Dots(int saturation)
{
    QImage strip(12 * 16, 16, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < 12; ++index) {
        painter.setBrush(QColor::fromHsv(index * 30, saturation, 200));
        painter.drawEllipse(index * 16 + 2, 2, 12, 12);
    }
    CTCImageList dots;
    dots.CreateTC(strip);
    return dots;
}

QWidget* Segments(const QString& text, uint32_t style)
{
    auto* display = new CDigiStatic;
    display->SetText(text);
    display->ModifyDigiStyle(0, style);
    return Row({display});
}

void AddDisplays(QFormLayout& sheet)
{
    sheet.addRow("CDigiStatic", Row({Segments("-0123456.789", 0), Segments("-2345.68", DIGI_SMOOTH)}));
    sheet.addRow("", Segments("abcdefghijklmnopqrstuvwxyz", 0));
    sheet.addRow("", Segments("PUMP (0123456789) *+/\\'", DIGI_SMOOTH | DIGI_14SEG_DIGITS | DIGI_HIDE_UNLIT));
    auto* clock = new CDigiClock;
    clock->SetColor(Rgb(60, 0, 0), kRed);
    clock->Tick();
    auto* sign = new CDigiScroll;
    sign->SetColor(Rgb(50, 40, 0), Rgb(255, 200, 0));
    sign->ScrollText(8);
    sheet.addRow("CDigiClock, CDigiScroll", Row({clock, sign}));

    auto* counter = new CStaticCounter;
    counter->SetPos(63);
    QTest::mouseClick(counter, Qt::RightButton);
    auto* time = new CStaticCounter;
    time->setMinimumWidth(240);
    time->DisplayTime("%H:%M:%S");
    QWidget* bar = Drawn({122, 14}, [](Painter& painter) {
        C3DBar rod;
        rod.SetBarColour(Rgb(0, 60, 100));
        rod.DrawHorizontal(painter, {0, 0, 120, 14});
    });
    sheet.addRow("CStaticCounter, C3DBar", Row({counter, time, bar}));
}

void AddCombos(QFormLayout& sheet)
{
    auto* fills = new CBitmapPickerCombo;
    for (const Qt::BrushStyle style : {Qt::DiagCrossPattern, Qt::HorPattern, Qt::Dense4Pattern}) {
        QImage sample(60, 18, QImage::Format_RGB32);
        sample.fill(Qt::white);
        QPainter(&sample).fillRect(sample.rect(), QBrush(Qt::darkBlue, style));
        fills->AddBitmap(sample, style == Qt::Dense4Pattern ? "Dense" : "");
    }
    sheet.addRow("CBitmapPickerCombo", WithList(fills));

    auto* checks = new CCheckComboBox;
    checks->addItems({"Extension 1", "Extension 2", "Extension 3"});
    QTest::keyClick(checks, Qt::Key_Space);
    sheet.addRow("CCheckComboBox", WithList(checks));

    auto* columns = new CComboBoxSuper;
    columns->addItems({"Pump", "Valve", "Fan"});
    columns->SetColumnCount(3);
    columns->SetImageList(Dots(220));
    for (int item = 0; item < 3; ++item) {
        columns->SetItemImage(item, 4 * item);
        columns->SetItemText(item, 1, QString("Q00%1").arg(item));
        columns->SetItemText(item, 2, item == 0 ? "fault" : "running");
    }
    columns->SetItemColor(0, kRed);
    columns->SetItemBold(2, true);
    sheet.addRow("CComboBoxSuper", WithList(columns));
}

void AddInputs(QFormLayout& sheet)
{
    auto* number = new CNumEdit2;
    auto* spinner = new CNumSpinCtrl3;
    spinner->SetBuddy(number);
    spinner->SetRange(0, 500);
    number->selectAll();
    QTest::keyClicks(number, "125");
    QTest::keyClick(number, Qt::Key_Up);
    sheet.addRow("CNumEdit2, CNumSpinCtrl3", Row({number, spinner}));

    auto* name = new CEditQv;
    QTest::keyClicks(name, "Feed pump");
    auto* rate = new CComboBoxQv;
    rate->addItems({"9600", "19200"});
    QTest::keyClick(rate, Qt::Key_Down);
    sheet.addRow("CEditQv, CComboBoxQv", Row({name, rate}));
}

QWidget* FontSample(const CAutoFont& font)
{
    auto* label = new QLabel(font.ContractFont());
    label->setFont(font.ToQFont());
    label->setStyleSheet("color: " + font.GetFontColor().ToQColor().name());
    return label;
}

void AddFontAndButtons(QFormLayout& sheet)
{
    CAutoFont font;
    font.SetHeightA(16);
    font.SetBold(true);
    font.SetFontColor(Rgb(160, 0, 0));
    sheet.addRow("CAutoFont", FontSample(font));

    QImage skin(4 * 40, 24, QImage::Format_RGB32);
    skin.fill(Qt::magenta);
    QPainter painter(&skin);
    int x = 0;
    for (const char* color : {"lightsteelblue", "steelblue", "gainsboro", "lightskyblue"}) {
        painter.setBrush(QColor(color));
        painter.drawRoundedRect(std::exchange(x, x + 40), 0, 39, 23, 6, 6);
    }
    const std::array buttons{new CWBButton("Normal"), new CWBButton("Pressed"), new CWBButton("Disabled")};
    for (CWBButton* button : buttons)
        button->LoadBitmaps(skin.copy());
    buttons[1]->setDown(true);
    buttons[2]->setEnabled(false);
    sheet.addRow("CWBButton", Row({buttons[0], buttons[1], buttons[2]}));
}

void AddPictures(QFormLayout& sheet)
{
    auto* tree = new CTreeOptionsCtrl;
    tree->SetImageListEx(Dots(220), Dots(0));
    QTreeWidgetItem* root = tree->InsertItem("Alarms", 7);
    tree->InsertItem("High level", 0, root);
    tree->SetItemEnable(tree->InsertItem("Low level (disabled)", 0, root), false);
    tree->ExpandTreeItems(root);
    tree->setFixedSize(220, 66);

    CImagePopup popup;
    popup.SetImage(Dots(220));
    popup.Init(20, 5);
    QTest::keyClick(&popup, Qt::Key_Left);
    sheet.addRow("CTreeOptionsCtrl, CImagePopup", Row({tree, Snapshot(popup)}));

    QTemporaryFile file;
    Icon("application").pixmap(48).save(&file, "PNG");
    file.close();
    auto* picture = new CPictureEx;
    picture->Load(file.fileName());
    CDib bitmap;
    bitmap.Load(file.fileName());
    bitmap.Zoom(2);
    QWidget* wholeAndPart = Drawn({160, 48}, [&](Painter& painter) {
        bitmap.Draw(painter, 0, 0, 96, 48);
        bitmap.Draw(painter, {112, 0}, {24, 24}, {12, 8});
    });
    sheet.addRow("CPictureEx, CDib", Row({picture, wholeAndPart}));
}

/// A tray belongs to the desktop, so the sheet shows what the icon hands to it.
void AddTrayIcon(QFormLayout& sheet)
{
    QMenu menu;
    menu.addAction("&Show");
    menu.addAction("E&xit");
    CTrayIcon tray(Icon("relay"), "vexoRelayd");
    tray.setContextMenu(&menu);
    menu.adjustSize();
    sheet.addRow("CTrayIcon", Row({Shown(tray.icon().pixmap(24)), new QLabel(tray.toolTip()),
                                   Snapshot(*tray.contextMenu())}));
}

void AddTabs(QFormLayout& sheet)
{
    auto* tabs = new CTabCtrlQv;
    tabs->AddPage("General", 1, std::make_unique<QLabel>(" The first page"));
    tabs->AddPage("Limits", 2, std::make_unique<QLabel>(" The second page"));
    tabs->setFixedSize(220, 76);

    auto* dialogs = new CTabCtrlSSL;
    for (const char* title : {"Low", "High"}) {
        auto page = std::make_unique<CTabPageSSL>();
        (new QFormLayout(page.get()))->addRow(QString(title) + " limit", new QLineEdit("80"));
        dialogs->AddSSLPage(title, dialogs->GetSSLPageCount(), std::move(page));
    }
    dialogs->ActivateSSLPage(1);
    dialogs->setFixedSize(220, 76);
    sheet.addRow("CTabCtrlQv, CTabCtrlSSL", Row({tabs, dialogs}));
}

void AddBars(QFormLayout& sheet)
{
    auto* band = new CHeaderToolbar;
    band->SetGradient(true);
    band->SetGradientStartColor(Rgb(0, 150, 110));
    band->SetWindowText("Relay running");
    sheet.addRow("CHeaderToolbar", band);

    auto* host = new CBHTabedReBar;
    for (const char* title : {"Shapes", "Gauges"}) {
        auto* bar = new QToolBar;
        for (int index = 0; index < 6; ++index)
            bar->addAction(Dots(220).At(index), title);
        host->AddBar(bar, title);
    }
    sheet.addRow("CBHTabedReBar", Row({host}));

    auto* status = new CExtStatusControlBar;
    status->showMessage("Ready");
    status->AddPane("position", 0);
    status->SetPaneText(0, "120, 48");
    status->AddPane("user", 1);
    status->SetPaneWidth(1, 120);
    status->AddPaneControl(new QLabel("Admin"), "user");
    sheet.addRow("CExtStatusControlBar", status);
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    vexo::SetUpApplication("controls_sheet");
    const vexo::ManualClock clock(QDateTime({2024, 1, 2}, {12, 34, 56}));

    QWidget window;
    auto* sheet = new QFormLayout(&window);
    for (const auto add : {vexo::AddDisplays, vexo::AddCombos, vexo::AddInputs, vexo::AddFontAndButtons,
                           vexo::AddPictures, vexo::AddTrayIcon, vexo::AddTabs, vexo::AddBars})
        add(*sheet);
    window.resize(sheet->sizeHint());
    return window.grab().save(QApplication::arguments().value(1, "controls.png")) ? 0 : 1;
}
