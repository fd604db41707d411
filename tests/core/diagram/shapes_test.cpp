#include "core/diagram/composite.h"
#include "core/diagram/fill.h"
#include "core/diagram/flowchart_lines.h"
#include "core/diagram/multi_line.h"
#include "tests/core/diagram/diagram_fixtures.h"
#include "tests/support/test_image.h"

namespace vexo {
namespace {

TestImage Drawn(CDiagramEntity& element, double zoom = 1)
{
    return {{400, 300}, [&](Painter& painter) { element.DrawObject(painter, zoom); }};
}

TEST(ElementGeometry, HitsFollowTheShape)
{
    using enum HitCode;
    const struct {
        int graphId;
        Rect rect;
        QPoint point;
        HitCode hit;
    } cases[] = {
        {1032, {0, 0, 100, 50}, {50, 25}, Body},
        {1032, {0, 0, 100, 50}, {1, 1}, TopLeft},
        {1032, {0, 0, 100, 50}, {103, 25}, RightMiddle},
        {1032, {0, 0, 100, 50}, {104, 25}, None},
        {100, {0, 100, 100, 0}, {30, 71}, Body},
        {100, {0, 100, 100, 0}, {30, 30}, None},
        {100, {0, 100, 100, 0}, {1, 99}, TopLeft},
        {100, {0, 100, 100, 0}, {99, 1}, BottomRight},
        {307, {10, 0, 10, 900'000}, {11, 500}, Body},
        {307, {10, 0, 10, 900'000}, {12, 500}, None},
        {300, {0, 0, 128, 64}, {127, 63}, Body},
        {300, {0, 0, 128, 64}, {128, 30}, None},
        {301, {0, 0, 128, 64}, {10, 10}, None},
        {301, {0, 0, 128, 64}, {10, 32}, Body},
        {302, {0, 0, 32, 32}, {2, 2}, None},
        {302, {0, 0, 32, 32}, {6, 6}, Body},
    };
    for (const auto& c : cases) {
        const auto element = CEntityControlFactory::CreateFromGraphID(c.graphId);
        element->SetRect(c.rect);
        EXPECT_EQ(element->GetHitCode(c.point), c.hit)
            << c.graphId << " at " << c.point.x() << "," << c.point.y();
    }
}

TEST(Polyline, TakesAHundredDistinctPoints)
{
    CDiagramMultiLine line;
    for (const QPoint point :
         {QPoint(50, 50), QPoint(50, 50), QPoint(52, 48), QPoint(47, 50), QPoint(60, 20)})
        line.AddPoint(point);
    EXPECT_TRUE(
        std::ranges::equal(line.GetPoints(), std::array{QPoint(50, 50), QPoint(47, 50), QPoint(60, 20)}));
    EXPECT_EQ(line.GetRect(), (Rect{47, 20, 60, 50}));

    for (int i = 0; i < 200; ++i)
        line.AddPoint({i * 5, 0});
    EXPECT_EQ(line.GetPoints().size(), 100u);
}

TEST(Polyline, FollowsMovesAndZoomWithoutDrifting)
{
    CDiagramMultiLine line;
    line.AddPoint({10, 10});
    line.AddPoint({50, 10});
    for (int i = 0; i < 40; ++i)
        line.MoveRect(0.75, 0.25);

    EXPECT_EQ(line.GetPoints()[0], QPoint(40, 20));
    EXPECT_EQ(Drawn(line, 2).Bounds(), (Rect{80, 40, 160, 41}));
}

TEST(Composite, StretchesMovesAndCopiesItsChildrenOnce)
{
    CDiagramEntityContainer parts;
    Put(parts, {0, 0, 10, 10});
    auto& polyline = Put<CDiagramMultiLine>(parts, {});
    polyline.AddPoint({20, 15});
    polyline.AddPoint({40, 30});
    parts.SelectAll();
    CDiagramComposite composite;
    composite.SetDrawObj(parts.GetSelection());
    EXPECT_EQ(composite.GetRect(), (Rect{0, 0, 40, 30}));

    composite.SetRect(Rect{0, 0, 80, 60});
    composite.MoveRect(5, 7);
    EXPECT_EQ(Drawn(composite, 2).At(130, 104), kBlack) << "the middle of the stretched polyline";

    CDiagramComposite copy;
    copy.Copy(composite);
    copy.Copy(composite);
    const EntityList children = copy.GetDrawObj();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->GetRect(), (Rect{45, 37, 85, 67}));
    children[1]->SetComposeFlag(false);
    EXPECT_EQ(static_cast<CDiagramMultiLine&>(*children[1]).GetPoints()[1], QPoint(85, 67));
}

TEST(FlowchartShapes, AreEightDifferentPicturesWithinTheirPaintBounds)
{
    std::vector<QImage> pictures;
    for (int graphId = 300; graphId <= 307; ++graphId) {
        const auto shape = CEntityControlFactory::CreateFromGraphID(graphId);
        shape->SetTitle("Same");
        shape->SetRect(Rect{100, 100, 228, 164});
        const TestImage picture = Drawn(*shape);

        EXPECT_FALSE(picture.Bounds().IsEmpty()) << graphId;
        EXPECT_EQ(picture.Bounds().Intersected(shape->GetPaintBounds(1)), picture.Bounds()) << graphId;
        EXPECT_EQ(std::ranges::count(pictures, picture.Image()), 0) << graphId;
        pictures.push_back(picture.Image());
    }
}

TEST(Fill, GradientsLeadFromTheFillColourAsTheirModeSays)
{
    // At the left, top, right and bottom edge and in the centre: "f" fill, "b" back, "-" a blend of the two.
    const std::pair<int, const char*> cases[] = {{0, "....."},  {1, "bbbbb"},  {8, "f-b--"},
                                                 {9, "b-f--"},  {10, "fbfbb"}, {11, "-f-b-"},
                                                 {12, "-b-f-"}, {13, "bfbfb"}, {14, "....."}};
    for (const auto& c : cases) {
        const TestImage image({100, 100}, [&](Painter& painter) {
            PaintFilledRect(painter, {100, 100, 0, 0}, {.mode = c.first, .back = kBlue, .fill = kRed});
        });
        QString seen;
        for (const QPoint at :
             {QPoint(1, 50), QPoint(50, 1), QPoint(98, 50), QPoint(50, 98), QPoint(50, 50)}) {
            const Color color = image.At(at.x(), at.y());
            seen += color == TestImage::kGround ? '.'
                    : color.Red() > 230         ? 'f'
                    : color.Blue() > 230        ? 'b'
                                                : '-';
        }
        EXPECT_EQ(seen, c.second) << c.first;
        EXPECT_EQ(image.At(0, 50), kBlack) << "the outline of mode " << c.first;
    }
}

TEST(Fill, RingsLeaveNoGapsFromTheRimToTheCentre)
{
    const TestImage image({100, 50}, [](Painter& painter) {
        PaintFilledEllipse(painter, {0, 0, 100, 50},
                           {.mode = kFillToMiddleColumn, .back = kBlue, .fill = kRed});
    });
    EXPECT_GT(image.At(1, 25).Red(), 230);
    EXPECT_GT(image.At(50, 25).Blue(), 230);
    for (int x = 20; x < 80; ++x) {
        for (int y = 10; y < 40; ++y)
            ASSERT_NE(image.At(x, y), TestImage::kGround) << x << "," << y;
    }
}

}  // namespace
}  // namespace vexo
