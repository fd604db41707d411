#include "core/diagram/fill.h"
#include "core/elements/alarm_icons.h"
#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/fan.h"
#include "core/elements/equipment/knife_switch.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/switches/button.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/texts/clock_text.h"
#include "core/elements/texts/data_box.h"
#include "tests/core/elements/plant_fixtures.h"

#include <QFile>

namespace vexo {
namespace {

constexpr Rect kBox{0, 0, 100, 60};

/// "r" or "g" for the colour that prevails at a pixel while the variable is 0, 0.5, 1 and -1.
QString StatesAt(CDiagramEntity&& element, QPoint pixel)
{
    QString states;
    for (const double value : {0.0, 0.5, 1.0, -1.0}) {
        RunWithValue(element, value);
        const Color color = PaintedIn(element, kBox).At(pixel.x(), pixel.y());
        states += color == TestImage::kGround ? '.' : color.Red() > color.Green() ? 'r' : 'g';
    }
    return states;
}

void WritePicture(const ScratchProgramFolder& folder, const QString& name, Color color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color.ToQColor());
    ASSERT_TRUE(image.save(folder.Path(name)));
}

TEST(Indicators, EachKindHasItsOwnRuleForOn)
{
    const ScratchProgramFolder folder;
    EXPECT_EQ(StatesAt(CDraw3dCircle(), {50, 30}), "ggrr");
    EXPECT_EQ(StatesAt(CDrawValve(), {30, 31}), "ggrr");
    EXPECT_EQ(StatesAt(CDrawButtonSwitch(), {30, 30}), "ggrr");
    EXPECT_EQ(StatesAt(CDrawSwitch(), {50, 30}), ".rr.");
    EXPECT_EQ(StatesAt(CDrawTransfer(), {50, 4}), "grrg");
    EXPECT_EQ(StatesAt(CDrawTransfer(), {50, 55}), "rggr");
}

TEST(Indicators, LinkLampReadsTheVariableOfItsDevice)
{
    CDrawCommStatus lamp;
    EXPECT_EQ(lamp.GetVariableCount(), 0);
    lamp.SetDeviceID("0A1B");
    EXPECT_EQ(lamp.GetVariable(), "__CommStatus_2016__(0A1B)");
    EXPECT_EQ(StatesAt(std::move(lamp), {50, 30}), "ggrr");
}

TEST(Indicators, BreakerShowsStateColoursOnlyInGradientsAndSwitchesThemByFormula)
{
    CDrawBreaker breaker;
    EXPECT_EQ(PaintedIn(breaker, kBox).At(50, 30), TestImage::kGround);

    breaker.SetOnFillMode(kFillRightwards);
    breaker.SetOnFillColor(kRed);
    breaker.SetDynamic_Back(true, {true, "trip", kYellow});
    breaker.SetDynamic_Fill(true, {true, "trip", kYellow});
    RunWithValue(breaker, 0.5);
    EXPECT_FALSE(breaker.RefreshDynamics([](const QString&) { return 0.9; }));
    EXPECT_EQ(Painted(breaker).At(50, 30), kRed);
    EXPECT_TRUE(breaker.RefreshDynamics([](const QString&) { return 1.0; }));
    EXPECT_EQ(Painted(breaker).At(50, 30), kYellow);
    RunWithValue(breaker, -3);
    EXPECT_EQ(Painted(breaker).At(50, 30), TestImage::kGround);
}

TEST(Indicators, FanTurnsOnRefreshesAndNotOnRepaints)
{
    CDrawFan fan;
    fan.SetRect(kBox);
    fan.SetRuning(true);
    const auto topRight = [&] { return Painted(fan).At(60, 10); };
    GiveLogicResults(fan, {0.9});
    EXPECT_EQ(topRight(), kYellow);
    GiveLogicResults(fan, {1});
    GiveLogicResults(fan, {1});
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_EQ(topRight(), kGreen);
}

TEST(Indicators, ButtonIsBevelledAndSinksByMouseOrByValue)
{
    CDrawButton button;
    const TestImage raised = PaintedIn(button, kBox);
    EXPECT_EQ(raised.At(0, 0), kWhite);
    EXPECT_EQ(raised.At(1, 1), Rgb(223, 223, 223));
    EXPECT_EQ(raised.At(98, 58), Rgb(144, 144, 144));
    EXPECT_EQ(raised.At(99, 59), Rgb(96, 96, 96));

    const auto isSunken = [&] { return Painted(button).At(2, 2) == kGray; };
    button.OnMessage_LButtonDown(true);
    EXPECT_TRUE(isSunken());
    button.SetClickDownWithValue(true);
    EXPECT_FALSE(isSunken());
    RunWithValue(button, 0.5);
    EXPECT_TRUE(isSunken());
}

TEST(Indicators, BevelButtonsCutALongCaptionAtTheirFaceAndShowItsBeginning)
{
    // Each at (20, 20), in its usual caption, which is wider than it: the query button's and a click-sized
    // "Button". As a screen and a zoomed preview draw them, and held down.
    const struct {
        std::function<std::unique_ptr<CDiagramEntity>()> make;
        Rect rect;
    } cases[] = {
        {[] { return std::make_unique<CDrawButtonDbSearch>(); }, {20, 20, 120, 60}},
        {[] { return std::make_unique<CDrawButton>(); }, {20, 20, 52, 44}},
    };
    for (const auto& c : cases) {
        for (const bool held : {false, true}) {
            for (const double zoom : {1.0, 0.5}) {
                const auto element = c.make();
                element->SetForeColor(kBlue);
                element->SetRect(c.rect);
                if (held)
                    element->OnMessage_LButtonDown(true);
                const TestImage image({160, 100},
                                      [&](Painter& painter) { element->DrawObject(painter, zoom); });

                Rect caption;
                for (int y = 0; y < 100; ++y) {
                    for (int x = 0; x < 160; ++x) {
                        const Color pixel = image.At(x, y);
                        if (pixel.Blue() > pixel.Red() + 30)
                            caption = caption.United({x, y, x + 1, y + 1});
                    }
                }
                const Rect face = element->GetEdges().AtZoom(zoom).Normalized().Deflated(2, 2);
                const std::string where =
                    element->ClassName().data() + (" at " + std::to_string(zoom)) + (held ? ", held" : "");
                EXPECT_EQ(caption.Intersected(face), caption) << where;
                EXPECT_LT(caption.left, face.left + 6) << where;
                EXPECT_GT(caption.right, face.right - 6) << where;
            }
        }
    }
}

TEST(DataBox, ShowsAndJudgesTheScaledValue)
{
    const struct {
        int decimals;
        double raw;
        const char* text;
    } cases[] = {{2, 12345, "123.45"}, {0, 12.9, "12"}, {3, -5, "-0.005"},
                 {5, 123456, "1"},     {-1, 7.5, "7"},  {2, 99999999, "999999.99"}};
    CDrawDatabox box;
    for (const auto& c : cases) {
        box.SetDataFormat(c.decimals);
        RunWithValue(box, c.raw);
        EXPECT_EQ(box.GetShownText(), c.text);
    }

    box.SetDataFormat(1);
    box.SetAlarmEnable(true);
    box.SetAlarmRange(50, 1000);
    RunWithValue(box, 500);
    EXPECT_EQ(box.OnTimer(), AlarmChange::Began);
    box.SetRuning(false);
    EXPECT_EQ(box.GetShownText(), "123.4");
}

TEST(ClockText, AsksForARepaintWhenItsTextChanges)
{
    ManualClock clock;
    CDrawTime time;
    const char* texts[] = {"2024-01", "2024-01-02", "2024-01-02 03:04:05", "2024-01-02\n03:04:05", ""};
    for (int format = 0; format < 5; ++format) {
        time.SetFormatType(TimeFormat{format});
        EXPECT_EQ(time.GetShow(), texts[format]);
    }

    time.SetFormatType(TimeFormat::DateTime);
    time.Animate();
    clock.Advance(950);
    EXPECT_FALSE(time.Animate());
    clock.Advance(50);
    EXPECT_TRUE(time.Animate());
}

TEST(Pictures, ComeFromTheBitmapFolderAloneAndAreReadBeforePainting)
{
    const ScratchProgramFolder folder;
    WritePicture(folder, "Bitmap/Pump.PNG", kBlue);
    WritePicture(folder, "outside.bmp", kBlue);
    folder.Write("Bitmap/damaged.bmp", "BM and no more");

    CDrawBitmap bitmap;
    for (const char* name : {"missing.bmp", "damaged.bmp", "..\\outside.bmp", ""}) {
        bitmap.SetPictureFile(name);
        EXPECT_TRUE(PaintedIn(bitmap, kBox).Bounds().IsEmpty()) << name;
    }
    bitmap.SetPictureFile("pump.png");
    ASSERT_TRUE(QFile::remove(folder.Path("Bitmap/Pump.PNG")));
    EXPECT_EQ(Painted(bitmap).Count(kBlue), 100 * 60);
}

TEST(Pictures, FollowTheirFormulas)
{
    const ScratchProgramFolder folder;
    WritePicture(folder, "Bitmap/r.bmp", kRed);
    WritePicture(folder, "Bitmap/g.bmp", kGreen);
    WritePicture(folder, "Bitmap/b.bmp", kBlue);
    const auto shown = [](CDiagramEntity& element, std::initializer_list<double> results) {
        element.SetRuning(true);
        GiveLogicResults(element, results);
        return PaintedIn(element, kBox).At(2, 2);
    };

    CDrawBitmap bitmap;
    bitmap.SetPictureFile("g.bmp");
    bitmap.SetAlternateFile("r.bmp");
    EXPECT_EQ(shown(bitmap, {1}), kGreen);
    bitmap.SetLogicEnabled(true);
    EXPECT_EQ(shown(bitmap, {0.7}), kGreen);
    bitmap.SetStretch(false);
    EXPECT_EQ(shown(bitmap, {1}), kRed);
    EXPECT_EQ(Painted(bitmap).Count(kRed), 4 * 4);

    CDrawBitmapMulti multi;
    multi.SetDefaultFile("g.bmp");
    multi.SetLogicBitmaps({{"a", "r.bmp"}, {"ignored", ""}, {"b", "b.bmp"}});
    EXPECT_EQ(multi.GetLogicVariable(1), "b");
    EXPECT_EQ(shown(multi, {0, 0}), kGreen);
    EXPECT_EQ(shown(multi, {0.5, 0}), kRed);
    EXPECT_EQ(shown(multi, {1, 1}), kBlue);
}

TEST(Pictures, MultiStateSlotsFillInOrderAndKeepOnlyWholeStates)
{
    CDrawBitmapMulti multi;
    multi.AddLogicBitmap("a", "");
    multi.AddLogicBitmap("", "a.bmp");
    for (int state = 0; state <= CDrawBitmapMulti::GetLogicBitmapCountMax(); ++state)
        multi.AddLogicBitmap(QString("x == %1").arg(state), "a.bmp");
    EXPECT_EQ(multi.GetLogicVariableCount(), 50);
    EXPECT_EQ(multi.GetLogicBitmap(0)->logic, "x == 0");
    EXPECT_EQ(multi.GetLogicBitmap(49)->logic, "x == 49") << "the one too many is left out";
    EXPECT_FALSE(multi.GetLogicBitmap(50));
    EXPECT_FALSE(multi.GetLogicBitmap(-1));

    multi.ClearLogicBitmap();
    EXPECT_EQ(multi.GetLogicVariableCount(), 0);
    EXPECT_EQ(multi.GetLogicBitmap(0), MULTILOGICBITMAP{});
}

TEST(Pictures, GifPlaysInARun)
{
    const ScratchProgramFolder folder;
    ManualClock clock;
    CDrawBitmap bitmap;
    bitmap.SetPictureFile("dog.gif");
    bitmap.SetRuning(true);
    bitmap.Animate();
    const TestImage first = PaintedIn(bitmap, kBox);
    EXPECT_EQ(first.Bounds(), (Rect{0, 0, 64, 48}));
    EXPECT_FALSE(bitmap.Animate());
    clock.Advance(120);
    EXPECT_TRUE(bitmap.Animate());
    EXPECT_NE(Painted(bitmap).Image(), first.Image());
}

TEST(Pictures, ShippedArtworkLoads)
{
    const ScratchProgramFolder folder;
    const QString names =
        "blank full hline vline fflash flash grid fgrid left right middle top bottom center start "
        "switchon1 switchoff1 switchon2 switchoff2 switchon3 switchoff3 plant pc_1 plc_1 jrx_12";
    for (const QString& name : names.split(' '))
        EXPECT_TRUE(PictureFile({}, name + ".bmp").IsLoaded()) << name;
    for (int index = -1; index <= kAlarmIconCount; ++index)
        EXPECT_EQ(GetAlarmIcon(index).isNull(), index < 0 || index == kAlarmIconCount) << index;
}

}  // namespace
}  // namespace vexo
