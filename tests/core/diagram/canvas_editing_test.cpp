#include "core/diagram/flowchart_shapes.h"
#include "core/diagram/multi_line.h"
#include "tests/core/diagram/canvas_fixture.h"
#include "tests/core/widgets/handle_position.h"

#include <QMenu>
#include <QScrollBar>

#include <random>

namespace vexo {
namespace {

/// Each test runs at zoom 1, and at zoom 2 while scrolled.
class CanvasEditing : public testing::TestWithParam<int>, public ShownScreen
{
protected:
    CanvasEditing()
    {
        canvas.SetZoom(GetParam());
        canvas.SetScrollPosition(QPoint(70, 50) * (GetParam() - 1));
    }

    void Choose(int graphId) { canvas.StartDrawingObject(CEntityControlFactory::CreateFromGraphID(graphId)); }
    Rect RectOf(int index) const { return screen.GetAt(index) ? screen.GetAt(index)->GetRect() : Rect(); }
};
INSTANTIATE_TEST_SUITE_P(Zoom, CanvasEditing, testing::Values(1, 2));

TEST_P(CanvasEditing, PlacesByClickAndByDrag)
{
    Choose(305);
    Click({100, 100});
    EXPECT_EQ(RectOf(0), (Rect{100, 100, 140, 124}));
    EXPECT_FALSE(canvas.IsDrawing());

    canvas.SetMultidraw(true);
    canvas.SetSnapToGrid(true);
    Choose(100);
    Drag({203, 203}, {123, 243});
    Click({300, 100});
    EXPECT_EQ(RectOf(1), (Rect{200, 200, 120, 240}));
    EXPECT_EQ(screen.GetSelection(), std::vector{screen.GetAt(2)});

    Key(Qt::Key_Escape);
    Click({300, 300});
    EXPECT_EQ(screen.GetSize(), 3);
    EXPECT_EQ(screen.GetUndoCount(), 3);
}

TEST_P(CanvasEditing, PlacesAPolylinePointByPointAsOneStep)
{
    Choose(101);
    Click({100, 100});
    MoveTo({150, 150});
    Click({200, 120});
    DoubleClick({180, 220});
    ASSERT_EQ(screen.GetSize(), 1);
    const auto& line = static_cast<CDiagramMultiLine&>(*screen.GetAt(0));
    EXPECT_TRUE(std::ranges::equal(line.GetPoints(),
                                   std::array{QPoint(100, 100), QPoint(200, 120), QPoint(180, 220)}));
    EXPECT_EQ(canvas.GetInteractMode(), InteractMode::None);

    Choose(101);
    Click({300, 100});
    RightClick({300, 100});
    EXPECT_EQ(screen.GetSize(), 1) << "a single point is no polyline";
    EXPECT_EQ(screen.GetUndoCount(), 1);
}

TEST_P(CanvasEditing, SelectsWithoutModifying)
{
    CDiagramEntity* small = &Put(screen, {120, 120, 150, 150});
    CDiagramEntity* hollow = &Put(screen, {100, 100, 200, 200});
    CDiagramEntity* apart = &Put(screen, {301, 101, 340, 140});
    screen.SetModified(false);
    canvas.SetSnapToGrid(true);

    Click({135, 135});
    EXPECT_EQ(screen.GetSelection(), std::vector{small});
    Click({320, 120}, Qt::ControlModifier);
    EXPECT_EQ(screen.GetSelection(), (std::vector{small, apart}));
    Drag({310, 250}, {190, 130});
    EXPECT_EQ(screen.GetSelection(), (std::vector{hollow, apart}));
    Click({250, 300});
    Click({320, 120});
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_PageUp);
    RightClick({180, 180});
    EXPECT_EQ(screen.GetSelection(), std::vector{hollow});

    EXPECT_FALSE(screen.IsModified());
    EXPECT_FALSE(screen.IsUndoPossible());
}

TEST_P(CanvasEditing, MovesAndResizesWithinTheLimits)
{
    Put(screen, {100, 100, 160, 140}).SetMinimumSize({20, 20});
    Put<CDiagramLine>(screen, {300, 200, 240, 260});

    Drag({120, 120}, {143, 131});
    EXPECT_EQ(RectOf(0), (Rect{123, 111, 183, 151}));
    Drag({182, 150}, {202, 180});
    EXPECT_EQ(RectOf(0), (Rect{123, 111, 203, 181}));
    Drag({123, 146}, {300, 100});
    EXPECT_EQ(RectOf(0), (Rect{183, 111, 203, 181}));
    Drag({300, 200}, {320, 190});
    EXPECT_EQ(RectOf(1), (Rect{320, 190, 240, 260}));

    canvas.SetMargins({90, 90, 8, 8});
    canvas.SetRestraints(Restraints::Margins);
    canvas.SetSnapToGrid(true);
    Key(Qt::Key_A, Qt::ControlModifier);
    Drag({193, 130}, {60, 141});
    EXPECT_EQ(RectOf(0), (Rect{90, 120, 110, 190}));
    EXPECT_EQ(RectOf(1), (Rect{227, 199, 147, 269}));
    EXPECT_EQ(screen.GetUndoCount(), 5);
}

TEST_P(CanvasEditing, ArrowKeysStepByUnitOrGrid)
{
    Put(screen, {96, 96, 160, 136});
    Click({120, 120});
    Key(Qt::Key_Down);
    EXPECT_EQ(RectOf(0), (Rect{96, 97, 160, 137}));

    canvas.SetSnapToGrid(true);
    Key(Qt::Key_Left);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(RectOf(0), (Rect{88, 97, 160, 137}));

    canvas.SetKeyboardInterface(kAllKeys & ~kKeysArrows);
    Key(Qt::Key_Up);
    EXPECT_EQ(screen.GetUndoCount(), 3);
}

TEST_P(CanvasEditing, AlignsToTheTopmost)
{
    const std::pair<void (CDiagramEditor::*)(), Rect> cases[] = {
        {&CDiagramEditor::LeftAlignSelected, {200, 100, 230, 120}},
        {&CDiagramEditor::RightAlignSelected, {250, 100, 280, 120}},
        {&CDiagramEditor::TopAlignSelected, {100, 150, 130, 170}},
        {&CDiagramEditor::BottomAlignSelected, {100, 190, 130, 210}},
        {&CDiagramEditor::MakeSameSizeSelected, {100, 100, 180, 160}},
    };
    Put(screen, {100, 100, 130, 120});
    Put(screen, {200, 150, 280, 210});
    Drag({80, 80}, {300, 250});
    for (const auto& [command, aligned] : cases) {
        (canvas.*command)();
        (canvas.*command)();
        EXPECT_EQ(RectOf(0), aligned);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(RectOf(0), (Rect{100, 100, 130, 120}));
    }
}

TEST_P(CanvasEditing, OrdersGroupsDeletesAndUndoes)
{
    const auto order = [&] {
        QString names;
        for (const auto& element : screen.GetData())
            names += element->GetName();
        return names;
    };
    for (const int i : {0, 1, 2})
        Put(screen, {100 + 60 * i, 100, 140 + 60 * i, 140}).SetName(QChar('a' + i));

    Click({120, 120});
    Key(Qt::Key_PageUp);
    EXPECT_EQ(order(), "bac");
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(order(), "bca");
    Key(Qt::Key_PageDown);
    EXPECT_EQ(order(), "bac");
    canvas.ShowPopup({});
    canvas.findChild<QAction*>("to back")->trigger();
    canvas.findChild<QMenu*>()->close();
    EXPECT_EQ(order(), "abc");

    Click({240, 120}, Qt::ControlModifier);
    canvas.Group();
    Key(Qt::Key_Delete);
    EXPECT_EQ(order(), "b");
    Key(Qt::Key_Z, Qt::ControlModifier);
    Click({180, 120});
    Drag({120, 120}, {120, 200});
    EXPECT_EQ(RectOf(2), (Rect{220, 180, 260, 220})) << "the group came back";
}

TEST_P(CanvasEditing, LinkedBoxesFollowAndAreCopiedToAnotherScreen)
{
    CFlowchartClipboardHandler clipboard;
    screen.SetClipboardHandler(&clipboard);
    Choose(300);
    Click({60, 100});
    Choose(300);
    Click({260, 140});
    Click({100, 120}, Qt::ControlModifier);
    canvas.OnLink();
    EXPECT_EQ(RectOf(1), (Rect{260, 100, 388, 164}));
    EXPECT_EQ(PixelAt({220, 132}), kBlack);

    Click({220, 300});
    Drag({100, 120}, {110, 170});
    EXPECT_EQ(RectOf(1), (Rect{260, 150, 388, 214}));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    canvas.OnUnlink();
    EXPECT_EQ(canvas.Save().size(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(canvas.Save().last().startsWith("flowchart_link:2,1,"));
    Key(Qt::Key_A, Qt::ControlModifier);
    canvas.OnLinkDirection();
    EXPECT_TRUE(canvas.Save().last().startsWith("flowchart_link:1,2,")) << canvas.Save().last();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(canvas.Save().last().startsWith("flowchart_link:2,1,")) << "turning it round can be undone";

    ShownScreen other;
    other.screen.SetClipboardHandler(&clipboard);
    other.Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(other.screen.GetSize(), 2);
    EXPECT_EQ(other.screen.GetAt(1)->GetRect(), (Rect{270, 160, 398, 224}));
    EXPECT_TRUE(other.canvas.IsLinked());
}

TEST_P(CanvasEditing, ResizesThePaperNoFurtherThanItsElements)
{
    Put(screen, {100, 100, 200, 150});
    canvas.SetResize(true);
    canvas.SetVirtualSize({400, 300});
    Drag({400, 300}, {120, 250});
    EXPECT_EQ(screen.GetVirtualSize(), QSize(200, 250));
    canvas.Undo();
    EXPECT_EQ(screen.GetVirtualSize(), QSize(400, 300));
}

TEST_P(CanvasEditing, UndoingRandomEditsGivesBackEachEarlierState)
{
    std::mt19937 random(GetParam());
    const auto point = [&] { return QPoint(50 + random() % 350, 40 + random() % 280); };
    const std::function<void()> edits[] = {
        [&] {
            Choose(std::array{100, 300, 305, 306, 307, 1032}[random() % 6]);
            Drag(point(), point());
        },
        [&] {
            Choose(101);
            Click(point());
            RightClick(point());
        },
        [&] { Drag(point(), point()); },
        [&] { Drag(point(), point()); },
        [&] { Click(point(), Qt::ControlModifier); },
        [&] { Key(Qt::Key_Right, random() % 2 ? Qt::ShiftModifier : Qt::NoModifier); },
        [&] { Key(random() % 2 ? Qt::Key_PageDown : Qt::Key_Insert); },
        [&] {
            Key(std::array{Qt::Key_X, Qt::Key_C, Qt::Key_V}[random() % 3], Qt::ControlModifier);
        },
        [&] { random() % 2 ? canvas.Group() : canvas.Ungroup(); },
        [&] { random() % 2 ? canvas.TopAlignSelected() : canvas.MakeSameSizeSelected(); },
    };
    Put(screen, {100, 100, 200, 200}).SetStyle(3);

    std::vector<QByteArray> states{Bytes()};
    for (int i = 0; i < 200; ++i) {
        edits[random() % std::size(edits)]();
        if (QByteArray state = Bytes(); state != states.back())
            states.push_back(state);
        ASSERT_EQ(screen.GetUndoCount() + 1u, states.size())
            << "one step for each real change, at edit " << i;
    }
    EXPECT_GT(states.size(), 50u);
    for (states.pop_back(); !states.empty(); states.pop_back()) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(Bytes() == states.back()) << states.size();
    }
}

TEST(CanvasView, PaintsPaperGridAndMarginsInTheirColours)
{
    ShownScreen shown;
    CFlowchartEditor& canvas = shown.canvas;
    canvas.SetVirtualSize({400, 300});
    canvas.SetGridColor(kRed);
    canvas.SetGridSize({10, 20});
    canvas.ShowMargin(true);

    const std::pair<QPoint, Color> pixels[] = {{{30, 40}, kRed},
                                               {{30, 30}, Rgb(250, 250, 230)},
                                               {{392, 101}, Rgb(128, 128, 255)},
                                               {{101, 284}, Rgb(128, 128, 255)},
                                               {{410, 40}, kGray}};
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(shown.PixelAt(point), color) << point.x() << "," << point.y();

    canvas.SetGridSize({0, -1});
    canvas.SetZoom(0);
    EXPECT_GT(canvas.GetZoom(), 0);
    EXPECT_EQ(shown.PixelAt({100, 100}), kRed);
}

TEST(CanvasView, FitsScrollsAndPans)
{
    ShownScreen shown;
    CFlowchartEditor& canvas = shown.canvas;
    EXPECT_FALSE(canvas.ZoomToFit({100, 100}));
    const auto& far = Put(shown.screen, {700, 600, 884, 684});
    canvas.ZoomToFitScreen();
    EXPECT_GT(canvas.GetZoom(), 4);
    EXPECT_TRUE(canvas.viewport()->rect().contains(canvas.GetSurfaceRect(far)));

    const QPoint before = canvas.GetScrollPosition();
    QTest::mouseClick(canvas.windowHandle(), Qt::MiddleButton, {}, {300, 300});
    QTest::mouseMove(canvas.windowHandle(), {200, 305});
    EXPECT_TRUE(WaitFor([&] { return canvas.GetScrollPosition().x() < before.x(); }));
    EXPECT_EQ(canvas.GetScrollPosition().y(), before.y());
    shown.Key(Qt::Key_Escape);
    EXPECT_FALSE(canvas.GetPanning());
}

TEST(CanvasView, ScrollHandlesStandWhereTheViewIs)
{
    ShownScreen shown;
    CFlowchartEditor& canvas = shown.canvas;
    canvas.SetZoom(2);
    for (QScrollBar* bar : {canvas.horizontalScrollBar(), canvas.verticalScrollBar()})
        ExpectHandleWhereTheViewIs(*bar);
}

TEST(CanvasView, OutlivesItsContainerEvenInMidDrag)
{
    ShownScreen shown;
    auto screen = std::make_unique<CFlowchartEntityContainer>();
    Put(*screen, {100, 100, 200, 200});
    shown.canvas.SetDiagramEntityContainer(screen.get());
    shown.Press({150, 150});
    shown.MoveTo({180, 180});
    screen.reset();
    shown.MoveTo({190, 190});
    shown.Release({190, 190});
    EXPECT_EQ(shown.canvas.GetObjectCount(), 0);
}

}  // namespace
}  // namespace vexo
