#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/note.h"
#include "core/dialogelements/pictures.h"
#include "core/dialogelements/switches.h"
#include "core/platform/clock.h"
#include "tests/support/element_feed.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TestImage Picture(CDiagramEntity& element, double zoom = 1)
{
    return {{200, 200}, [&](Painter& painter) { element.DrawObject(painter, zoom); }};
}

void StartOnLevel(CDiagramEntity& element)
{
    element.SetRect(0, 0, 80, 90);
    element.SetVariable("Level");
    element.SetRuning(true);
}

TEST(Note, ShowsEachValueAtItsOwnPlaceAndGetsItsMemoBack)
{
    const struct {
        const char* memo;
        std::vector<double> values;
        const char* shown;
    } cases[] = {
        {"Note:\r\n1. @I1\r\n2. @AI3\r\n", {1, 0.5}, "Note:\r\n1. 1\r\n2. .5\r\n"},
        {"\na @A b @B", {1, 2}, "\na 1 b 2"},
        {"mail@A1 @A12 @A1 @A12", {1, 2, 3}, "mail@A1 1 2 3"},
        {"3 @ 5 is @Sum", {15}, "3 @ 5 is 15"},
    };
    for (const auto& c : cases) {
        CDEDiagramText original;
        original.SetMemo(c.memo);
        CDEDiagramText note;
        LoadRecord(note, StoreRecord(original));
        ASSERT_EQ(note.GetVariableCount(), std::ssize(c.values)) << c.memo;

        note.SetRuning(true);
        EXPECT_TRUE(note.UpdateVariableValues(c.values));
        note.DoSomethingAfterUpdateValue();
        EXPECT_EQ(note.GetVariableShow(), c.shown);
        note.SetRuning(false);
        EXPECT_EQ(note.GetVariableShow(), c.memo);
    }
}

TEST(Note, NamesTheFirstHundredVariablesWithoutRegardToCase)
{
    CDEDiagramText note;
    note.SetMemo(QString(" @Level").repeated(100) + " @Late");
    EXPECT_TRUE(note.IsVariableInUse("LEVEL"));
    EXPECT_FALSE(note.IsVariableInUse("Late"));

    note.SetRuning(true);
    EXPECT_FALSE(note.UpdateVariableValue("Other", 1));
    EXPECT_TRUE(note.UpdateVariableValue("level", 7));
    note.DoSomethingAfterUpdateValue();
    EXPECT_EQ(note.GetVariableShow(), QString(" 7").repeated(100) + " @Late");
}

TEST(Note, PaintBoundsHoldTextThatOverflowsOrIsTurned)
{
    for (const float angle : {0.0F, 45.0F, 90.0F, 270.0F}) {
        CDEDiagramText note;
        note.SetRect(60, 80, 100, 92);
        note.SetAngle(angle);
        const Rect painted = Picture(note).Bounds();
        EXPECT_GT(painted.Height(), 12) << angle;
        EXPECT_EQ(painted.Intersected(note.GetPaintBounds(1)), painted) << angle;
    }
}

TEST(DataSet, ShowsAndSetsTheVariableOfItsPressAction)
{
    CDEDiagramDataSet element;
    element.GetAction_Real(ActionSlot::Press).SetActionVariant("Level");
    EXPECT_EQ(element.GetVariableShow(), "Level");

    element.SetRuning(true);
    EXPECT_FALSE(element.UpdateVariableValue("level", 1));
    EXPECT_EQ(element.GetVariableShow(), "##");
    FeedValue(element, 3.25);
    EXPECT_EQ(element.GetVariableShow(), "3.25");

    const auto action = element.GetAction(ActionSlot::Press, {});
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetActionType(), ActionType::SetUp);
    EXPECT_TRUE(action->IsNeedInputData());

    element.SetRuning(false);
    element.SetRuning(true);
    EXPECT_EQ(element.GetVariableShow(), "##");
}

TEST(Meter, NeedleAndTextFollowTheScaledValue)
{
    const struct {
        float low;
        float high;
        int format;
        double value;
        double angle;
        const char* text;
    } cases[] = {
        {0, 50, 0, -3.7, 120, "-3 [V]"},    {0, 50, 0, 25, 90, "25 [V]"},    {0, 50, 0, 80, 60, "80 [V]"},
        {0, 50, 2, 1250, 105, "12.50 [V]"}, {10, 10, 0, 10.5, 90, "10 [V]"},
    };
    for (const auto& c : cases) {
        CDiagramMeter meter;
        meter.SetRange(c.low, c.high);
        meter.SetFormat(c.format);
        StartOnLevel(meter);
        FeedValue(meter, c.value);
        EXPECT_DOUBLE_EQ(meter.GetNeedleAngle(), c.angle);
        EXPECT_EQ(meter.GetDisplayText(), c.text);
        meter.SetRuning(false);
        EXPECT_EQ(meter.GetDisplayText(), "");
    }
}

TEST(Meter, KeepsItsColourInARunAndShowsTheNeedleOnlyOnTheBand)
{
    CDiagramMeter meter;
    StartOnLevel(meter);
    meter.SetRect(0, 0, 200, 150);
    FeedValue(meter, 25);
    const TestImage image = Picture(meter);
    EXPECT_EQ(image.At(3, 70), classic::kButtonShadow);
    EXPECT_EQ(image.At(100, 70), kRed);
    EXPECT_EQ(image.At(85, 70), kWhite);
    EXPECT_EQ(image.At(100, 90), classic::kButtonShadow);
    EXPECT_EQ(image.At(190, 130), classic::kButtonHighlight);
}

TEST(Switches, BothFollowTheTruncatedValue)
{
    for (const int id : {518, 519}) {
        const auto element = CEntityControlFactory::CreateFromGraphID(id);
        StartOnLevel(*element);
        const QImage off = Picture(*element).Image();
        for (const double value : {0.7, 1.0, -1.0}) {
            FeedValue(*element, value);
            EXPECT_EQ(Picture(*element).Image() == off, value == 0.7) << id << ' ' << value;
        }
    }
}

TEST(Bitmap, FillsTheZoomedRectangleAndTurnsOnItsMask)
{
    const ScratchProgramFolder folder;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.Write("Bitmap/red.bmp", {})));
    ASSERT_TRUE(red.save(folder.Path("outside.bmp")));

    CDiagramBitmap bitmap;
    bitmap.SetRect(10, 10, 50, 40);
    bitmap.SetBitmapFileName("RED.bmp");
    EXPECT_EQ(Picture(bitmap, 2).Count(kRed), 80 * 60);

    bitmap.SetColorMask(kBlue);
    bitmap.SetAngle(45);
    EXPECT_EQ(Picture(bitmap).At(10, 10), kBlue);
    EXPECT_EQ(Picture(bitmap).At(30, 25), kRed);

    for (const char* name : {"missing.bmp", "../outside.bmp"}) {
        bitmap.SetBitmapFileName(name);
        EXPECT_TRUE(Picture(bitmap).Bounds().IsEmpty()) << name;
    }
}

TEST(Gif, PlaysOnlyWhileItsVariableIsOnAndGoesOnWhenMoved)
{
    // One pixel, red and then blue, each for 100 ms.
    const ScratchProgramFolder folder;
    folder.Write("Bitmap/two.gif",
                 "GIF89a" + Hex("0100 0100 80 00 00 FF0000 0000FF"
                                "21F904 00 0A00 00 00 2C 0000 0000 0100 0100 00 02 02 4401 00"
                                "21F904 00 0A00 00 00 2C 0000 0000 0100 0100 00 02 02 4C01 00 3B"));
    ManualClock clock;
    CDEDiagramGif gif;
    gif.SetFileName("two.gif");
    StartOnLevel(gif);
    const auto colorAfter = [&](int milliseconds, double value) {
        clock.Advance(milliseconds);
        FeedValue(gif, value);
        return Picture(gif).At(40, 40);
    };

    EXPECT_EQ(colorAfter(500, 0), kRed);
    EXPECT_EQ(colorAfter(0, 1), kBlue);
    gif.SetDynamicRect(Edges{5, 5, 70, 70});
    EXPECT_EQ(colorAfter(59, 1), kBlue);
    EXPECT_EQ(colorAfter(1, 1), kRed);
    EXPECT_EQ(colorAfter(500, 0.5), kRed);
}

}  // namespace
}  // namespace vexo
