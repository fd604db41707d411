#include "core/diagram/fill.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/shapes/lines.h"
#include "core/elements/shapes/sectors.h"
#include "core/elements/shapes/tapered_shapes.h"
#include "tests/core/elements/plant_fixtures.h"

namespace vexo {
namespace {

constexpr Color kGround = TestImage::kGround;
constexpr Color kPipeWall = Rgb(64, 64, 64);

/// Which quarters of a 100 x 100 figure show ink at `reach` from its centre, counter-clockwise from top
/// right.
QString InkedQuarters(const TestImage& image, int reach)
{
    QString quarters;
    for (const QPoint way : {QPoint(1, -1), QPoint(-1, -1), QPoint(-1, 1), QPoint(1, 1)})
        quarters += image.At(50 + way.x() * reach, 50 + way.y() * reach) == kGround ? '.' : '#';
    return quarters;
}

TEST(Sectors, SweepTheirAngle)
{
    const struct {
        float sweep;
        const char* pie;
        const char* arcFrom90;
    } cases[] = {{90, "#...", ".#.."},  {180, "##..", ".##."}, {270, "###.", ".###"},
                 {360, "####", "####"}, {-90, "###.", "#..."}, {0, "####", "...."}};
    for (const auto& c : cases) {
        CDrawPie pie;
        pie.SetSweepAngle(c.sweep);
        EXPECT_EQ(InkedQuarters(PaintedIn(pie, {0, 0, 100, 100}), 20), c.pie) << c.sweep;

        CDrawArc arc;
        arc.SetLogFontWidth(6);
        arc.SetStartAngle(90);
        arc.SetSweepAngle(c.sweep);
        EXPECT_EQ(InkedQuarters(PaintedIn(arc, {0, 0, 100, 100}), 35), c.arcFrom90) << c.sweep;
    }
}

TEST(TaperedShapes, NarrowInTheirDirection)
{
    CDrawTrapezia hopper;
    const TestImage flat = PaintedIn(hopper, {0, 0, 100, 30});
    EXPECT_EQ(flat.At(30, 30), kBlack);
    EXPECT_EQ(flat.At(70, 30), kBlack);
    EXPECT_EQ(flat.At(28, 30), kGround);
    EXPECT_EQ(flat.At(50, 15), kRed);
    EXPECT_EQ(PaintedIn(hopper, {0, 0, 100, 80}).Bounds().bottom, 51);

    CDrawArrow arrow;
    arrow.SetDirect(Direction::Down);
    EXPECT_EQ(PaintedIn(arrow, {0, 0, 8, 4}).Rows().mid(0, 4).replaceInStrings(".", ""),
              (QStringList{"rrrrrrrr", "rrrrrr", "rrrr", "rr"}));
    arrow.SetDirect(Direction::Left);
    EXPECT_EQ(PaintedIn(arrow, {0, 0, 4, 8}).Bounds(), (Rect{1, 1, 4, 7}));
    EXPECT_EQ(PaintedIn(arrow, {0, 0, 40, 1}).Count(kRed), 0);
}

TEST(Lines, GridLeavesTheRemainderEmpty)
{
    CDrawGrid grid;
    const TestImage image = PaintedIn(grid, {0, 0, 101, 52});
    EXPECT_EQ(image.Bounds(), (Rect{0, 0, 100, 51}));
    EXPECT_EQ(image.At(33, 5), kGreen);
    EXPECT_EQ(image.At(34, 5), kGround);
    grid.SetRowCol(0, -4);
    EXPECT_EQ(Painted(grid).Count(kGreen), 2 * 101 + 2 * 52 - 1);
}

TEST(Lines, ArrowLineHasItsHeadAtTheEndAndIsHitAlongItsWidth)
{
    CDrawLineEx line;
    line.SetArrow(true);
    const TestImage image = PaintedIn(line, {110, 50, 10, 50});
    EXPECT_EQ(image.At(18, 52), kBlack);
    EXPECT_EQ(image.At(22, 52), kGround);

    line.SetLogFontWidth(8);
    EXPECT_EQ(line.GetHitCode({60, 53}), HitCode::Body);
    EXPECT_EQ(line.GetHitCode({60, 56}), HitCode::None);
    EXPECT_EQ(line.GetHitCode({11, 51}), HitCode::BottomRight);
}

TEST(Polygons, FollowTheZoomAndTheirGroup)
{
    CDrawPoly polygon;
    polygon.SetFillMode(kFillSolid);
    polygon.SetLogFontWidth(1);
    AddPoints(polygon, {{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    EXPECT_EQ(Painted(polygon, 2).Bounds(), (Rect{20, 20, 81, 61}));
    polygon.SetComposeFlag(true);
    EXPECT_EQ(PaintedIn(polygon, {10, 10, 70, 30}).Bounds(), (Rect{10, 10, 71, 31}));
}

TEST(Polygons, StraightPolylineIsSolidAndAsThickAsItsPen)
{
    CDrawMLine line;
    AddPoints(line, {{0, 10}, {100, 10}});
    EXPECT_EQ(line.GetRect(), (Rect{0, 8, 100, 12}));
    EXPECT_FALSE(line.IsHollow());
    line.AddPoint({100, 60});
    EXPECT_TRUE(line.IsHollow());
    line.SetLogFontType("PS_NULL");
    EXPECT_TRUE(Painted(line).Bounds().IsEmpty());
}

TEST(Pipes, AreWhiteOnTheAxisAndKeepTheirColourAtTheWalls)
{
    CDrawPipe pipe;
    const TestImage upright = PaintedIn(pipe, {10, 0, 31, 100});
    EXPECT_EQ(upright.Bounds(), (Rect{9, 0, 30, 100}));
    EXPECT_EQ(upright.At(9, 50), kPipeWall);
    EXPECT_EQ(upright.At(14, 50), Rgb(159, 159, 159));
    EXPECT_EQ(upright.At(19, 50), kWhite);
    EXPECT_EQ(upright.At(29, 50), kPipeWall);
    EXPECT_EQ(PaintedIn(pipe, {0, 0, 10, 1}).Count(kPipeWall), 10);

    CDrawFreePipe free;
    AddPoints(free, {{10, 50}, {100, 50}});
    EXPECT_EQ(Painted(free).At(50, 50), Rgb(216, 216, 216));
    EXPECT_EQ(Painted(free).At(50, 59), kPipeWall);
}

TEST(Pipes, FittingsOpenInTheirDirection)
{
    // Whether the axis of a pipe reaches the left, top, right and bottom edge of (10, 10, 50, 50).
    const auto openings = [](const TestImage& image) {
        QString sides;
        for (const Rect& edge :
             {Rect{11, 10, 12, 50}, {10, 11, 50, 12}, {48, 10, 49, 50}, {10, 48, 50, 49}}) {
            const QImage strip = image.Image().copy(edge.ToQRect());
            const TestImage part(strip.size(), [&](Painter& painter) { painter.DrawImage(QPoint(), strip); });
            sides += part.Count(kWhite) > 0 ? 'o' : '.';
        }
        return sides;
    };
    const struct {
        Direction direction;
        const char* elbow;
        const char* tee;
    } cases[] = {{Direction::Right, "..oo", ".ooo"},
                 {Direction::Left, "o..o", "oo.o"},
                 {Direction::Up, ".oo.", "ooo."},
                 {Direction::Down, "oo..", "o.oo"},
                 {Direction{4}, "....", "...."}};
    for (const auto& c : cases) {
        CDrawZhePipe elbow;
        elbow.SetDirect(c.direction);
        EXPECT_EQ(openings(PaintedIn(elbow, {10, 10, 50, 50})), c.elbow);
        CDrawYPipe tee;
        tee.SetDirect(c.direction);
        EXPECT_EQ(openings(PaintedIn(tee, {10, 10, 50, 50})), c.tee);
    }
}

TEST(Flows, RouteIsSquaredAndDashesCarryAroundCorners)
{
    CDrawFlow flow;
    flow.SetLogFontWidth(4);
    AddPoints(flow, {{10, 10}, {14, 13}, {57, 22}, {50, 50}});
    ASSERT_EQ(flow.GetHandleCount(), 3);
    EXPECT_EQ(flow.GetHandle(2), QPoint(57, 50));

    const TestImage image = Painted(flow);
    EXPECT_EQ(image.Rows()[8].mid(10, 50), "bbbbbbbbbbbbbbb.....bbbbbbbbbbbbbbb.....bbbbbbbbb.");
    EXPECT_EQ(image.At(57, 17), kBlue);
    EXPECT_EQ(image.At(57, 18), kGround);
    EXPECT_EQ(image.At(57, 22), kGround);
    EXPECT_EQ(image.At(57, 23), kBlue);
    EXPECT_EQ(Painted(flow, 2).Rows()[16].mid(20, 41), QString(30, 'b') + QString(10, '.') + "b");
}

TEST(Flows, DashesTravelWithTheClockAsTheFormulasSay)
{
    ManualClock clock;
    clock.Advance(400);
    CDrawFlatFlow flow;
    AddPoints(flow, {{0, 20}, {100, 20}});
    flow.SetRuning(true);
    const struct {
        double forward;
        double backward;
        int firstWholeDash;
    } cases[] = {{0.9, 0.5, 20}, {1, 1, 8}, {0, 2, 12}};
    for (const auto& c : cases) {
        GiveLogicResults(flow, {c.forward, c.backward});
        EXPECT_EQ(Painted(flow).Rows()[20].indexOf(".g") + 1, c.firstWholeDash);
    }

    int repaints = 0;
    flow.Animate();
    for (int tick = 0; tick < 20; ++tick) {
        clock.Advance(50);
        repaints += flow.Animate();
    }
    EXPECT_EQ(repaints, 10);
    flow.SetRuning(false);
    clock.Advance(100);
    EXPECT_FALSE(flow.Animate());
}

}  // namespace
}  // namespace vexo
