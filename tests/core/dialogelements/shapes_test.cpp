#include "core/diagram/fill.h"
#include "core/dialogelements/controls.h"
#include "core/dialogelements/data_set.h"
#include "core/dialogelements/grid.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/trapezoids.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

constexpr Color kDark = Rgb(40, 40, 40);
constexpr Color kGround = TestImage::kGround;

TestImage Drawn(CDiagramEntity& element, int width, int height)
{
    return {{120, 120}, [&](Painter& painter) { element.Draw(painter, {0, 0, width, height}); }};
}

TEST(Grid, DrawsItsLinesAndWithoutCountsOnlyTheFrame)
{
    CDiagramGrid grid;
    const TestImage image = Drawn(grid, 100, 60);
    for (const QPoint line : {QPoint(20, 10), QPoint(20, 35), QPoint(20, 60), QPoint(33, 20), QPoint(66, 20)})
        EXPECT_EQ(image.At(line.x(), line.y()), kBlack);
    EXPECT_EQ(image.At(33, 9), classic::kButtonShadow);

    grid.DeleteAllItems();
    EXPECT_EQ(Drawn(grid, 100, 60).Count(classic::kButtonFace), 96 * 56);
}

TEST(Edit, KeepsALongTextInsideItsFrame)
{
    CDiagramEdit edit;
    edit.SetVariable(QString(300, u'W'));
    const TestImage image = Drawn(edit, 80, 24);
    EXPECT_EQ(image.Bounds(), (Rect{0, 0, 80, 24}));
    EXPECT_GT(image.Count(kGreen), 0);
}

TEST(Rod, ShowsTwoFifthsInDesignMode)
{
    CDiagramRod rod;
    const TestImage image = Drawn(rod, 40, 100);
    EXPECT_EQ(image.At(5, 99), kWhite);
    EXPECT_EQ(image.At(5, 59), Rgb(46, 46, 46));  // 255 - 40 * 215 / 41
    EXPECT_EQ(image.At(5, 58), Rgb(0, 128, 128));
}

TEST(ShadedShapes, PaintACurrentColourWithoutStoringIt)
{
    const auto check = [](auto&& element, QPoint start) {
        const QByteArray record = StoreRecord(element);
        element.SetCurrentColor_Fore(kRed);
        EXPECT_EQ(Drawn(element, 40, 100).At(start.x(), start.y()), kRed) << element.ClassName();
        EXPECT_EQ(StoreRecord(element), record) << element.ClassName();
        element.SetForeColor(kBlue);
        EXPECT_EQ(Drawn(element, 40, 100).At(start.x(), start.y()), kBlue) << element.ClassName();
    };
    check(CDiagramRod(), {5, 99});
    check(CDiagramRect(), {5, 0});
}

TEST(DataSet, PaintsItsBackgroundByTransparencyFrameAndFillMode)
{
    const struct {
        bool transparent;
        bool frame;
        int mode;
        Color edge;
        Color inside;
    } cases[] = {
        {true, true, kFillDownwards, kGround, kGround},
        {false, false, kFillSolid, kGround, kGround},
        {false, true, kFillHollow, kYellow, kYellow},
        {false, false, kFillDownwards, kBlack, kYellow},
    };
    for (const auto& c : cases) {
        CDEDiagramDataSet dataSet;
        dataSet.SetColor(kBlack, kYellow, kYellow, kRed);
        dataSet.SetTransparent(c.transparent);
        dataSet.SetShowFrame(c.frame);
        dataSet.SetFillMode(c.mode);
        const TestImage image = Drawn(dataSet, 100, 60);
        EXPECT_EQ(image.At(99, 40), c.edge) << c.mode;
        EXPECT_EQ(image.At(80, 40), c.inside) << c.mode;
    }
}

TEST(Rod, GrowsFromTheChosenSide)
{
    const struct {
        int direction;
        int lines;
        double value;
        Rect level;
        QPoint start;
    } cases[] = {
        {0, 1, 250, {0, 0, 10, 100}, {0, 50}},  {1, 1, 250, {30, 0, 40, 100}, {39, 50}},
        {2, 2, 500, {0, 50, 40, 100}, {5, 99}}, {3, 2, 500, {0, 0, 40, 50}, {5, 0}},
        {2, 1, 5000, {0, 0, 40, 100}, {0, 50}},
    };
    for (const auto& c : cases) {
        CDiagramRod rod;
        rod.SetTransparentEnable(true);
        rod.SetDirect(c.direction);
        rod.SetFillDirect(c.lines);
        rod.SetRuning(true);
        EXPECT_TRUE(Drawn(rod, 40, 100).Bounds().IsEmpty());
        rod.UpdateVariableValue("", c.value);
        const TestImage image = Drawn(rod, 40, 100);
        EXPECT_EQ(image.Bounds(), c.level);
        EXPECT_EQ(image.At(c.start.x(), c.start.y()), kWhite) << c.direction;
    }
}

TEST(PipeShapes, AutoShadesTheRectangleAlongAndTheEllipseAcross)
{
    CDiagramRect pipe;
    const TestImage straight = Drawn(pipe, 100, 20);
    EXPECT_EQ(straight.At(0, 10), kDark);
    EXPECT_EQ(straight.At(50, 2), kWhite);
    EXPECT_EQ(straight.At(75, 2), Rgb(148, 148, 148));
    EXPECT_EQ(Drawn(pipe, 20, 100).At(2, 50), kWhite);

    CDiagramEllipse ellipse;
    EXPECT_EQ(Drawn(ellipse, 100, 20).At(50, 2), kWhite);
    ellipse.SetFillDirect(kBandAuto);
    const TestImage round = Drawn(ellipse, 100, 20);
    EXPECT_EQ(round.At(10, 10), kWhite);
    EXPECT_EQ(round.At(50, 5), Rgb(147, 147, 147));
    EXPECT_EQ(round.At(2, 2), kGround);
}

TEST(PipeShapes, TheElbowLeavesTheCornerOfItsDirectionOpen)
{
    const QPoint centers[] = {{0, 90}, {90, 90}, {0, 0}, {90, 0}};
    for (int direction = 0; direction < 4; ++direction) {
        CDiagramElbow elbow;
        elbow.SetDirect(direction);
        const TestImage image = Drawn(elbow, 90, 90);
        const auto onDiagonal = [&](double share) {
            const QPoint point = centers[direction] + (QPoint(90, 90) - 2 * centers[direction]) * share;
            return image.At(point.x(), point.y());
        };
        EXPECT_EQ(onDiagonal(0.15), kGround) << direction;
        EXPECT_GT(onDiagonal(0.46).Red(), 220) << direction;
        EXPECT_EQ(onDiagonal(0.85), kGround) << direction;
    }
}

TEST(Trapezoid, CutsTheCornerOfItsDirection)
{
    // Two points on either side of the slanted edge, and one on the line of the start colour.
    const struct {
        QPoint outside;
        QPoint inside;
        QPoint start;
    } cases[] = {
        {{73, 20}, {67, 20}, {20, 0}}, {{73, 30}, {67, 30}, {20, 0}}, {{27, 20}, {33, 20}, {80, 0}},
        {{27, 30}, {33, 30}, {80, 0}}, {{70, 18}, {70, 23}, {0, 25}}, {{30, 18}, {30, 23}, {100, 25}},
        {{60, 37}, {60, 33}, {0, 25}}, {{40, 37}, {40, 33}, {0, 10}},
    };
    CDiagramTrapezoid shape;
    EXPECT_EQ(Drawn(shape, 100, 50).At(0, 25), kBlack);
    shape.SetShowFrame(false);
    shape.SetColor(kRed, kWhite, kBlue, kBlack);
    for (const auto& c : cases) {
        SCOPED_TRACE(shape.GetDirect());
        const TestImage image = Drawn(shape, 100, 50);
        EXPECT_EQ(image.At(c.outside.x(), c.outside.y()), kGround);
        EXPECT_NE(image.At(c.inside.x(), c.inside.y()), kGround);
        EXPECT_EQ(image.At(c.start.x(), c.start.y()), kRed);
        shape.SetDirect(shape.GetDirect() + 1);
    }
    EXPECT_TRUE(Drawn(shape, 100, 50).Bounds().IsEmpty());
}

TEST(Trapezoid, TheStandardOneNarrowsTowardsItsDirection)
{
    const QPoint narrowCorners[] = {{97, 5}, {3, 5}, {5, 3}, {5, 97}};
    CDiagramTrapezoidStandard shape;
    shape.SetColor(kRed, kWhite, kBlue, kGreen);
    for (int direction = 0; direction < 4; ++direction) {
        shape.SetDirect(direction);
        const TestImage image = Drawn(shape, 100, 100);
        const QPoint narrow = narrowCorners[direction];
        EXPECT_EQ(image.At(narrow.x(), narrow.y()), kGround) << direction;
        EXPECT_NE(image.At(100 - narrow.x(), 100 - narrow.y()), kGround) << direction;
        EXPECT_EQ(image.At(50, 50), kWhite);
        EXPECT_EQ(direction < 2 ? image.At(0, 50) : image.At(50, 0), kGreen);
    }
}

}  // namespace
}  // namespace vexo
