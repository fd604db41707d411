#include "core/controls/counter_display.h"
#include "core/controls/digi_static.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "tests/support/test_support.h"

#include <QPainter>
#include <QtTest/QTest>

namespace vexo {
namespace {

/// Draws at the size of the design, so that design coordinates are pixels.
QImage Render(const SegmentDisplay& display, int cells)
{
    QImage image(49 * cells, 83, QImage::Format_RGB32);
    image.fill(Qt::blue);
    Painter painter(&image);
    display.Draw(painter, Rect::FromQRect(image.rect()));
    return image.copy();
}

/// Top, upper left, upper right, middle, lower left, lower right, bottom: '#' lit, '.' unlit, ' ' absent.
QString ReadCell(const QImage& image, int cell)
{
    QString segments;
    for (const QPoint at : {QPoint(24, 7), {7, 24}, {41, 24}, {24, 41}, {7, 58}, {41, 58}, {24, 75}}) {
        const int green = image.pixelColor(at + QPoint(49 * cell, 0)).green();
        segments += green == 255 ? '#' : green == 52 ? '.' : ' ';
    }
    return segments;
}

TEST(SegmentDisplay, LightsTheSegmentsOfEachCharacter)
{
    const struct {
        const char* text;
        uint32_t style;
        int formatLength;
        QStringList cells;
    } cases[] = {
        {"24", 0, -1, {"#.###.#", ".###.#."}},
        {"2,4", DIGI_SMOOTH, 0, {"#.###.#", ".###.#."}},
        {"-7", 0, 3, {"       ", "...#...", "#.#..#."}},
        {"1", DIGI_HIDE_UNLIT, 0, {"  #  # "}},
        {"", 0, 0, {"       "}},
    };
    for (const auto& c : cases) {
        SegmentDisplay display;
        display.SetText(c.text);
        display.ModifyDigiStyle(0, c.style);
        display.SetFormatLength(c.formatLength);
        const QImage image = Render(display, static_cast<int>(c.cells.size()));
        for (int cell = 0; cell < c.cells.size(); ++cell)
            EXPECT_EQ(ReadCell(image, cell), c.cells[cell]) << c.text << ", cell " << cell;
    }
}

TEST(SegmentDisplay, ShowsCapitalsAndMayLeaveTheBackground)
{
    SegmentDisplay lower;
    SegmentDisplay upper;
    lower.SetText("ok");
    upper.Format("%cK", 'O');
    EXPECT_EQ(Render(lower, 2), Render(upper, 2));
    EXPECT_EQ(Render(upper, 2).pixelColor(0, 0), Qt::black);
    upper.SetTransparent(true);
    EXPECT_EQ(Render(upper, 2).pixelColor(0, 0), Qt::blue);
    EXPECT_FALSE(upper.ModifyDigiStyle(DIGI_SMOOTH, DIGI_SMOOTH));
}

TEST(DigiClock, ShowsTheTimeAndBlinksInAlarm)
{
    const ManualClock time(QDateTime({2024, 1, 2}, {21, 5, 3}));
    CDigiClock clock;
    EXPECT_EQ(clock.GetText(), "--:--:--");
    clock.SetAlarm(true);
    clock.Tick();
    EXPECT_EQ(clock.GetText(), "  :  :  ");
    EXPECT_TRUE(WaitFor([&] { return clock.GetText() == "21:05:03"; }));
}

TEST(DigiScroll, RotatesItsText)
{
    CDigiScroll sign;
    sign.SetTextLength(5);
    const std::tuple<const char*, int, const char*> cases[] = {
        {"ABC", 1, "BC  A"}, {"ABC", -1, " ABC "}, {"ABCDEFG", 6, "G ABC"}, {"ABCDEFG", 8, "ABCDE"}};
    for (const auto& [text, steps, shown] : cases) {
        sign.SetScrollText(text);
        sign.ScrollText(steps);
        EXPECT_EQ(sign.GetText(), shown);
    }
    sign.Scroll(true);
    EXPECT_TRUE(WaitFor([&] { return sign.GetText() != "ABCDE"; }));
}

TEST(Counter, FollowsClicksAndDragsWithinItsRange)
{
    CStaticCounter counter;
    counter.show();
    QTest::mouseClick(&counter, Qt::LeftButton);
    QTest::mouseClick(&counter, Qt::RightButton);
    EXPECT_EQ(counter.GetText(), "001");
    QTest::mousePress(&counter, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(&counter, {40, 10});
    QTest::mouseRelease(&counter, Qt::LeftButton, {}, {40, 10});
    EXPECT_EQ(counter.GetText(), "031");

    counter.SetFormatString("%.2f");
    QTest::mouseClick(&counter, Qt::RightButton);
    EXPECT_EQ(counter.GetText(), "31.01");
    counter.SetPos(qQNaN());
    EXPECT_DOUBLE_EQ(counter.GetPos(), 31.01);
    counter.SetRange(5, 5);
    EXPECT_EQ(counter.GetPos(), 5);
    const QImage emptyRange = counter.grab().toImage();
    EXPECT_EQ(emptyRange.pixelColor(20, counter.height() - 5), classic::kButtonFace.ToQColor());
}

TEST(Counter, BearsAFormatThatDoesNotSuitTheValue)
{
    CStaticCounter counter;
    const std::pair<const char*, const char*> cases[] = {
        {"%03d", "002"}, {"-%.1f-", "-2.5-"}, {"%s%n", "2.5"}};
    for (const auto& [format, shown] : cases) {
        counter.SetFormatString(format);
        counter.DisplayFloat(2.5);
        EXPECT_EQ(counter.GetText(), shown);
    }
    counter.DisplayTime(75, 59, 23, 1, "%D.%H:%M:%S");
    EXPECT_EQ(counter.GetText(), "2.00:00:15");
}

}  // namespace
}  // namespace vexo
