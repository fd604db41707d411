#include "core/diagram/flowchart_container.h"
#include "core/diagram/flowchart_lines.h"
#include "tests/core/diagram/diagram_fixtures.h"

namespace vexo {
namespace {

TEST(Container, KeepsTheNewestUndoStepsAndOnlyRealOnes)
{
    CDiagramEntityContainer container;
    container.SetUndoStackSize(3);
    for (int i = 0; i < 5; ++i) {
        const UndoableEdit edit(container);
        Put(container, {0, 0, 10, 10});
    }
    container.SetModified(false);
    {
        const UndoableEdit edit(container);
        container.Front(container.GetAt(0));
        container.Bottom(container.GetAt(4));
    }
    EXPECT_FALSE(container.IsModified());

    while (container.IsUndoPossible())
        container.Undo();
    EXPECT_EQ(container.GetSize(), 2);
}

TEST(Container, EachPasteGetsItsOwnGroupsNamesAndLinks)
{
    CFlowchartClipboardHandler clipboard;
    CFlowchartEntityContainer target;
    target.SetClipboardHandler(&clipboard);
    {
        CFlowchartEntityContainer source;
        source.SetClipboardHandler(&clipboard);
        auto& a = Put<CFlowchartEntityBox>(source, {0, 0, 128, 64});
        auto& b = Put<CFlowchartEntityBox>(source, {200, 0, 328, 64});
        source.SelectAll();
        source.Group();
        auto& left = Put<CFlowchartEntityBox>(source, {400, 0, 528, 64});
        ASSERT_TRUE(source.CreateLink(a, b) && source.CreateLink(b, left));
        source.CopyAllSelected();
    }
    target.Paste();
    target.Paste();

    ASSERT_EQ(target.GetSize(), 4);
    EXPECT_EQ(target.GetAt(0)->GetRect(), (Rect{10, 10, 138, 74}));
    target.UnselectAll();
    target.GetAt(3)->Select(true);
    EXPECT_EQ(target.GetSelection(), (std::vector{target.GetAt(2), target.GetAt(3)}));
    EXPECT_EQ(target.GetLinkArray().size(), 2u);
    EXPECT_TRUE(target.IsLinked());

    target.RemoveAt(0);
    EXPECT_EQ(target.GetLinkArray().size(), 1u);
    EXPECT_TRUE(target.IsLinked());
}

TEST(Links, JoinTheClosestFacingSides)
{
    const struct {
        bool toLine;
        Rect other;
        LinkSide from, to;
    } cases[] = {
        {false, {200, 0, 300, 50}, kRightSide, kLeftSide},
        {false, {-200, 0, -100, 50}, kLeftSide, kRightSide},
        {false, {50, 100, 150, 150}, kBottomSide, kTopSide},
        {false, {0, -90, 100, -40}, kTopSide, kBottomSide},
        {false, {50, 20, 150, 70}, kNoSide, kNoSide},
        {true, {300, 25, 120, 25}, kRightSide, kLineEnd},
    };
    for (const auto& c : cases) {
        CFlowchartEntityContainer container;
        const auto& box = Put<CFlowchartEntity>(container, {0, 0, 100, 50});
        const CFlowchartEntity& other = c.toLine ? Put<CFlowchartLinkableLineSegment>(container, c.other)
                                                 : Put<CFlowchartEntity>(container, c.other);
        const bool linked = container.CreateLink(box, other);
        const CFlowchartLink link = linked ? container.GetLinkArray().front() : CFlowchartLink();
        EXPECT_EQ(std::pair(link.fromSide, link.toSide), std::pair(c.from, c.to)) << c.other.left;
        EXPECT_EQ(container.HasLinks(box, other), linked);
    }
}

TEST(Links, AChainFollowsAcrossItsLinksOnly)
{
    CFlowchartEntityContainer container;
    auto& a = Put<CFlowchartEntity>(container, {0, 0, 100, 50});
    auto& b = Put<CFlowchartEntity>(container, {200, 0, 300, 50});
    auto& c = Put<CFlowchartEntity>(container, {400, 0, 500, 50});
    container.CreateLink(a, b);
    container.CreateLink(c, b);

    a.MoveRect(15, 30);
    container.AdjustLinkedObjects(a);
    EXPECT_EQ(c.GetRect(), (Rect{400, 30, 500, 80}));
    EXPECT_EQ(a.GetRect(), (Rect{15, 30, 115, 80}));
}

}  // namespace
}  // namespace vexo
