#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/gauges/vessels.h"
#include "core/platform/drawing.h"
#include "tests/core/elements/instrument_fixtures.h"

namespace vexo {
namespace {

TEST(SingleBar, FillsItsTroughInAllEightDirections)
{
    // Upright, the trough spans 4 to 104 and, with ticks of 7, either 2 to 29 or 12 to 36.
    const Rect levels[] = {{5, 79, 26, 101}, {5, 7, 26, 31},    {15, 79, 33, 101}, {15, 7, 33, 31},
                           {7, 15, 31, 33},  {79, 15, 101, 33}, {7, 5, 31, 26},    {79, 5, 101, 26}};
    CDrawSingleBar bar;
    bar.SetShowNumber(false);
    RunWith(bar, 250);
    for (int direction = 0; direction < 8; ++direction) {
        bar.SetDirect(direction);
        const QSize size = direction < 4 ? QSize(40, 108) : QSize(108, 40);
        EXPECT_EQ(BoundsOf(DrawnAt(bar, size), kRed), levels[direction]) << direction;
    }

    RunWith(bar, 0);
    EXPECT_EQ(DrawnAt(bar, {108, 40}).Count(kRed), 0);
}

TEST(Progress, GrowsFromEachEdgeAndLeavesOutABlockThatDoesNotFit)
{
    constexpr Color kBar = Rgb(0, 200, 0);
    // The outline covers the outermost pixels.
    const struct {
        int direction;
        int type;
        double value;
        Rect filled;
    } cases[] = {
        {0, 0, 250, {1, 1, 25, 99}},
        {1, 0, 250, {75, 1, 99, 99}},
        {2, 0, 250, {1, 75, 99, 99}},
        {3, 0, 250, {1, 1, 99, 25}},
        {0, 1, 250, {2, 1, 24, 99}},
        {0, 1, 235, {2, 1, 12, 99}},
        {2, 1, 250, {1, 76, 99, 98}},
        {0, 0, 5000, {1, 1, 99, 99}},
        {0, 0, -1, {}},
        {4, 0, 250, {}},
    };
    CDrawProgress progress;
    for (const auto& c : cases) {
        progress.SetDirect(Direction(c.direction));
        progress.SetProgressType(c.type);
        RunWith(progress, c.value);
        EXPECT_EQ(BoundsOf(DrawnAt(progress, {100, 100}), kBar), c.filled) << c.direction << " " << c.value;
    }
}

TEST(Rod, ShowsAQuarterInDesignAndItsValueInARun)
{
    constexpr Color kLevel = Rgb(121, 121, 255);
    CDrawRod rod;
    EXPECT_EQ(BoundsOf(DrawnAt(rod, {10, 100}), kLevel), (Rect{0, 75, 10, 100}));
    rod.SetRuning(true);
    EXPECT_EQ(DrawnAt(rod, {10, 100}).Count(kLevel), 0);
    RunWith(rod, 600);
    EXPECT_EQ(BoundsOf(DrawnAt(rod, {10, 100}), kLevel), (Rect{0, 40, 10, 100}));
}

TEST(Tank, IsDarkAtItsSidesAndBrightAlongItsAxis)
{
    CDrawTank tank;
    const TestImage upright = DrawnAt(tank, {40, 100});
    EXPECT_EQ(upright.At(0, 50), Rgb(64, 64, 64));
    EXPECT_EQ(upright.At(20, 50), kWhite);
    EXPECT_EQ(upright.At(0, 0), TestImage::kGround);
    EXPECT_NE(upright.At(20, 2), TestImage::kGround);

    tank.SetDirect(Direction::Right);
    const TestImage lying = DrawnAt(tank, {100, 40});
    EXPECT_EQ(lying.At(50, 0), Rgb(64, 64, 64));
    EXPECT_EQ(lying.At(50, 20), kWhite);

    tank.SetFillColor(kBlue);
    EXPECT_EQ(DrawnAt(tank, {100, 40}).At(50, 0), kBlue);
    tank.SetDirect(Direction::Down);
    EXPECT_EQ(DrawnAt(tank, {100, 40}).At(0, 20), kBlue);
}

TEST(Dial, PointsItsNeedleAndKeepsItsScaleAroundTheHubAtAnyZoom)
{
    // In 200 x 160 the hub is at (100, 120) and the needle is 75 long.
    const struct {
        double value;
        int format;
        QPoint onNeedle;
    } cases[] = {{-10, 0, {45, 120}}, {300, 0, {100, 65}}, {900, 0, {155, 120}}, {1500, 1, {72, 92}}};
    CDrawWatch dial;
    dial.SetNeedleColor(kBlue);
    dial.SetCaption({});
    dial.SetUnits({});
    for (const int zoom : {1, 2}) {
        for (const auto& c : cases) {
            dial.SetFormat(c.format);
            RunWith(dial, c.value);
            const TestImage image = DrawnAt(dial, {200, 160}, zoom);
            EXPECT_EQ(image.At(c.onNeedle.x() * zoom, c.onNeedle.y() * zoom), kBlue) << c.value;
            // The dots of the scale are 2 pixels at zoom 1, and grow with the rest.
            EXPECT_EQ(BoundsOf(image, kRed), (Rect{10 * zoom, 30 * zoom, 192 * zoom, 122 * zoom}));
        }
    }
}

// The caption and the numbers of a dial share a colour that nothing else of it has, and that blends into the
// grey face without losing its tint.
constexpr Color kText = Rgb(200, 0, 200);

bool IsText(const TestImage& image, int x, int y)
{
    const Color pixel = image.At(x, y);
    return pixel.Green() + 40 < pixel.Red() && pixel.Blue() > 150;
}

TEST(Dial, KeepsItsCaptionOffTheScaleNumbers)
{
    // A caption too wide for any room between the numbers is cut there.
    const struct {
        QSize size;
        double zoom;
        const char* caption;
        bool captioned;
    } cases[] = {
        {{160, 110}, 1, "Volts", true},      {{160, 110}, 2, "Volts", true},
        {{320, 220}, 1, "Volts", true},      {{160, 110}, 1, "Pressure", true},
        {{160, 110}, 0.5, "Pressure", true}, {{160, 96}, 1, "Pressure", true},
        {{32, 24}, 1, "Volts", false},  // the size of a click: no room for a caption
    };
    for (const auto& c : cases) {
        CDrawWatch dial;
        dial.SetCaption(c.caption);
        dial.SetForeColor(kText);
        const TestImage captioned = DrawnAt(dial, c.size, c.zoom);
        dial.SetCaption({});
        dial.SetUnits({});
        const TestImage bare = DrawnAt(dial, c.size, c.zoom);

        Rect caption;
        for (int y = 0; y < captioned.Image().height(); ++y) {
            for (int x = 0; x < captioned.Image().width(); ++x) {
                if (IsText(captioned, x, y) && !IsText(bare, x, y))
                    caption = caption.United({x, y, x + 1, y + 1});
            }
        }
        EXPECT_EQ(!caption.IsEmpty(), c.captioned) << c.caption << ", " << c.size.width() << " at " << c.zoom;
        // Neither a number nor a dot of the scale stands where the caption is written.
        int covered = 0;
        for (int y = caption.top; y < caption.bottom; ++y) {
            for (int x = caption.left; x < caption.right; ++x)
                covered += IsText(bare, x, y) || bare.At(x, y) == kRed;
        }
        EXPECT_EQ(covered, 0) << c.caption << ", " << c.size.width() << " x " << c.size.height() << " at "
                              << c.zoom;
    }
}

TEST(Dial, WritesNoTwoScaleNumbersOverEachOther)
{
    // The ends of the scale are the dots at the left and the right of the half circle. A dial with room for
    // its numbers writes them as it always has; a smaller one writes them smaller, a smaller one yet leaves
    // some out, and a tiny one shows its low end alone.
    const struct {
        QSize size;
        double zoom;
        int intervals;
        qsizetype shown;
        bool smaller;
        int leftEnd;
        int rightEnd;
    } cases[] = {
        {{320, 220}, 1, 6, 7, false, 10, 310}, {{160, 110}, 1, 6, 7, true, 20, 140},
        {{160, 110}, 0.5, 6, 7, true, 10, 70}, {{320, 220}, 1, 30, 11, true, 10, 310},
        {{80, 70}, 1, 6, 3, true, 20, 60},     {{50, 60}, 1, 6, 1, true, 15, 21},
    };
    const LOGFONT font = CDrawWatch().GetLogFont();
    for (const auto& c : cases) {
        const Rect rect = Rect::FromSize({}, c.size * c.zoom);
        QList<Rect> boxes;
        int lineHeight = 0;
        const TestImage image(rect.Size(), [&](Painter& painter) {
            painter.SetFont(font.Scaled(c.zoom));
            lineHeight = painter.GetTextExtent("0").height();
            const QList<LOGFONT> smaller = {font.Scaled(c.zoom * 0.85), font.Scaled(c.zoom * 0.7)};
            boxes = DrawWatchFace(painter, rect, kText, 600, 0, c.intervals, c.zoom, smaller).labels;
        });
        const QString row = QString("%1 x %2 at %3, %4 intervals")
                                .arg(c.size.width())
                                .arg(c.size.height())
                                .arg(c.zoom)
                                .arg(c.intervals);

        ASSERT_EQ(boxes.size(), c.shown) << row;
        EXPECT_EQ(boxes.front().left, c.leftEnd) << row;
        EXPECT_EQ(boxes.back().right, c.rightEnd) << row;
        EXPECT_EQ(boxes.front().Height() < lineHeight, c.smaller) << row;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            for (qsizetype j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << row << ": numbers " << i << " and " << j;
        }
        // The boxes are where the numbers are written.
        int outside = 0;
        for (int y = 0; y < image.Image().height(); ++y) {
            for (int x = 0; x < image.Image().width(); ++x) {
                const auto holds = [&](const Rect& box) { return box.Contains({x, y}); };
                outside += IsText(image, x, y) && std::ranges::none_of(boxes, holds);
            }
        }
        EXPECT_EQ(outside, 0) << row;
    }
}

}  // namespace
}  // namespace vexo
