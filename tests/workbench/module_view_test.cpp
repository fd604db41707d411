#include "core/device/device.h"
#include "tests/support/test_support.h"
#include "workbench/modules/module_view.h"

#include <QPainter>
#include <QTest>

namespace vexo {
namespace {

void Show(CVexoDraftorView& view, const QString& model, std::initializer_list<int> extensions = {})
{
    CVexoDeviceV2Obj device;
    DEVICEPARAM params;
    params.name = "Boiler";
    params.model = model;
    for (const int index : extensions)
        params.extensions[index] = true;
    device.SetParams(params);
    view.SetDevice(&device);
    view.resize(view.sizeHint());
}

QColor ColorAt(CVexoDraftorView& view, int picture, QPoint offset)
{
    const QPoint point = view.GetPictures()[picture].GetPictureRect().topLeft() + offset;
    return view.grab().toImage().pixelColor(view.viewport()->mapToParent(point));
}

TEST(ModuleView, ShowsTheControllerAndItsExtensionsSideBySide)
{
    CVexoDraftorView view;
    EXPECT_EQ(view.GetCaption(), "Device: unknow");
    EXPECT_EQ(view.GetPictures().at(0).GetTerminals(), (IoCount{8, 4}));

    Show(view, "JRX-18DC-D-R", {1, 3, 9});
    EXPECT_EQ(view.GetCaption(), "Device: Boiler");
    EXPECT_EQ(view.windowTitle(), "Boiler");
    const auto& pictures = view.GetPictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].GetPictureRect().topLeft(), QPoint(40, 50));
    EXPECT_EQ(pictures[2].GetModuleIndex(), 3);
    EXPECT_EQ(pictures[2].GetTerminals(), (IoCount{8, 8}));
    EXPECT_EQ(pictures[2].GetPictureRect().left(), pictures[1].GetPictureRect().right() + 1 - 2);

    Show(view, "JRX-14AC-PT100-R");
    EXPECT_EQ(pictures.at(0).GetTerminals().inputs, 6);
    Show(view, "KVZ-2");
    EXPECT_TRUE(pictures.empty());
}

TEST(ModuleView, LabelsAndHitCodesFollowTheKindOfModule)
{
    const CPlcGraphObj large(kModuleLayout26, 0, {16, 10});
    const CPlcGraphObj medium(kModuleLayout18, 0, {12, 6});
    const CPlcGraphObj extension(kModuleLayout8, 1, {4, 4});
    EXPECT_EQ(QStringList({large.GetInputLabel(12), large.GetInputLabel(13), large.GetOutputLabel(9),
                           medium.GetInputLabel(11)}),
              QStringList({"ID", "I14", "Q10", "IC"}));

    const struct {
        const CPlcGraphObj& picture;
        QPoint point;
        int code;
    } cases[] = {
        {large, {120, 25}, 2},      {large, {20, 210}, 20},  {large, {260, 170}, 59},
        {medium, {190, 90}, 54},    {medium, {60, 120}, -1}, {extension, {80, 25}, 1},
        {extension, {35, 170}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.picture.HitTest(c.point), c.code) << c.point.x() << ',' << c.point.y();
}

TEST(ModuleView, RunLightsThePowerLampsAlsoOfAModuleAddedLater)
{
    CVexoDraftorView view;
    const QPoint powerLamp(23, 26);
    view.SetRunning(true);
    Show(view, "JRX-12AC-R", {1});
    EXPECT_GT(ColorAt(view, 1, powerLamp).green(), 180);
    EXPECT_EQ(ColorAt(view, 1, {71, 105}), QColor(255, 0, 0));

    view.SetConnected(true);
    EXPECT_EQ(ColorAt(view, 1, {71, 105}), QColor(0, 200, 0));
    view.SetRunning(false);
    EXPECT_LT(ColorAt(view, 1, powerLamp).green(), 120);
    EXPECT_EQ(ColorAt(view, 1, {71, 105}), QColor(255, 0, 0));
}

TEST(ModuleView, DisplayOutlastsAChangeOfTheDeviceButNotAStop)
{
    CVexoDraftorView view;
    const QPoint middleOfCell12(16 + 2 * 11 + 5, 80 + 23 + 11);
    view.SetRunning(true);
    view.SetDisplayCell(12, 131);
    Show(view, "JRX-12AC-R");
    EXPECT_EQ(ColorAt(view, 0, middleOfCell12), QColor(Qt::black));
    view.SetRunning(false);
    view.SetRunning(true);
    EXPECT_NE(ColorAt(view, 0, middleOfCell12), QColor(Qt::black));
}

/// The colour at a point of the picture drawn alone, at its own corner.
QColor ColorOf(const CPlcGraphObj& picture, QPoint point)
{
    QImage image(picture.GetPictureRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter);
    return image.pixelColor(point);
}

TEST(ModuleView, PointsAndTheDisplayShowOnlyWhileThePictureIsEnabled)
{
    CPlcGraphObj picture(kModuleLayout12, 0, {8, 4});
    const QPoint thirdInput = kModuleLayout12.InputLamp(2).center();
    const QPoint firstOutput = kModuleLayout12.OutputLamp(0).center();
    const QPoint middleOfCell12(16 + 2 * 11 + 5, 80 + 23 + 11);
    const auto isLit = [&](QPoint point) { return ColorOf(picture, point).green() > 180; };
    const auto showsCell = [&] { return ColorOf(picture, middleOfCell12) == QColor(Qt::black); };
    QImage glyph(8, 12, QImage::Format_ARGB32);
    glyph.fill(Qt::black);
    picture.Display().SetGlyph(ModuleDisplay::GlyphTable::Normal, 131, glyph);

    picture.Start();
    picture.Display().SetCell(12, 131);
    EXPECT_FALSE(isLit(thirdInput));
    picture.SetInputValue(2, true);
    picture.SetOutputValue(0, true);
    picture.SetInputValue(64, true);  // beyond the terminals of any module, and ignored
    EXPECT_TRUE(isLit(thirdInput));
    EXPECT_TRUE(isLit(firstOutput));
    EXPECT_TRUE(showsCell());

    picture.SetEnabled(false);
    EXPECT_FALSE(isLit(thirdInput));
    EXPECT_FALSE(isLit(firstOutput));
    EXPECT_FALSE(showsCell());
    picture.Start();
    EXPECT_TRUE(isLit(thirdInput));
    picture.SetInputValue(2, false);
    EXPECT_FALSE(isLit(thirdInput));
}

TEST(ModuleView, TheAlternativeColourTakesItsOwnGlyphs)
{
    CPlcGraphObj picture(kModuleLayout26, 0, {16, 10});
    const QPoint middleOfCell0(16 + 5, 67 + 11);
    QImage normal(8, 12, QImage::Format_ARGB32);
    normal.fill(Qt::black);
    QImage alternative = normal;
    alternative.fill(Qt::red);
    picture.Display().SetGlyph(ModuleDisplay::GlyphTable::Normal, 40, normal);
    picture.Display().SetGlyph(ModuleDisplay::GlyphTable::Alternative, 40, alternative);
    picture.Display().SetGlyph(ModuleDisplay::GlyphTable::Attribute1, 40, normal);
    picture.Start();
    const QColor glass = ColorOf(picture, middleOfCell0);

    picture.Display().SetCell(0, 40);
    EXPECT_EQ(ColorOf(picture, middleOfCell0), QColor(Qt::black));
    picture.Display().SetAlternativeColor(true);
    EXPECT_EQ(ColorOf(picture, middleOfCell0), QColor(Qt::red));
    picture.Display().SetCell(0, 40, ModuleDisplay::GlyphTable::Attribute1);
    EXPECT_EQ(ColorOf(picture, middleOfCell0), QColor(Qt::black)) << "only normal cells change colour";
    picture.Display().SetCell(0, 41);
    EXPECT_EQ(ColorOf(picture, middleOfCell0), glass) << "a character without a glyph";
}

TEST(ModuleView, ItsSymbolsHaveNoGlyphInTheAlternativeColour)
{
    CVexoDraftorView view;
    Show(view, "JRX-26AC-R");
    view.SetRunning(true);
    const QPoint middleOfCell0(16 + 5, 67 + 11);
    const QColor blank = ColorAt(view, 0, middleOfCell0);
    view.SetDisplayCell(0, 131);
    const QColor shown = ColorAt(view, 0, middleOfCell0);
    EXPECT_NE(shown, blank);
    view.SetAlternativeDisplayColor(true);
    EXPECT_EQ(ColorAt(view, 0, middleOfCell0), blank);
    view.SetAlternativeDisplayColor(false);
    EXPECT_EQ(ColorAt(view, 0, middleOfCell0), shown);
}

TEST(ModuleView, TheDisplayCursorBlinksUntilItIsTurnedOff)
{
    CVexoDraftorView view;
    Show(view, "JRX-12AC-R");
    view.SetRunning(true);
    const QPoint middleOfCell12(16 + 2 * 11 + 5, 80 + 23 + 11);
    const auto isShown = [&] { return ColorAt(view, 0, middleOfCell12) == QColor(Qt::black); };

    view.SetDisplayCursor(true, 12);
    EXPECT_TRUE(isShown());
    EXPECT_TRUE(WaitFor([&] { return !isShown(); }, 5'000));
    EXPECT_TRUE(WaitFor(isShown, 5'000));

    view.SetDisplayCursor(false, 12);
    EXPECT_FALSE(isShown());
    QTest::qWait(700);  // two blinks' time
    EXPECT_FALSE(isShown());
    view.SetDisplayCursor(true, 11);
    EXPECT_FALSE(isShown());
}

TEST(ModuleView, ArrowKeyAndClickPressAFrontKeyExceptInTheStation)
{
    for (const bool enabled : {true, false}) {
        CVexoDraftorView view;
        Show(view, "JRX-12AC-R");
        view.SetFrontKeysEnabled(enabled);
        const QPoint onUpKey(183, 92);
        const QColor released = ColorAt(view, 0, onUpKey);
        QTest::keyClick(&view, Qt::Key_Up);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {100, 100});
        EXPECT_EQ(ColorAt(view, 0, onUpKey) != released, enabled);
    }
}

}  // namespace
}  // namespace vexo
