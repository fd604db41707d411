#include "core/diagram/composite.h"
#include "core/diagram/element_kinds.h"
#include "core/elements/curves/chart.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/pipes/flows.h"
#include "tests/support/element_feed.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

#include <QRandomGenerator>

#include <limits>

namespace vexo {

void PrintTo(const ElementKind& kind, std::ostream* out)
{
    *out << kind.info.className;
}

namespace {

constexpr QSize kImageSize{320, 260};

class EveryKind : public testing::TestWithParam<ElementKind>
{
protected:
    static std::unique_ptr<CDiagramEntity> Place() { return PlaceSample(GetParam(), {20, 20, 150, 120}); }

    static QByteArray Store(CDiagramEntity& element)
    {
        Archive archive;
        archive.StoreObject(&element);
        return archive.Bytes();
    }

    static std::unique_ptr<CDiagramEntity> Load(const QByteArray& bytes)
    {
        std::unique_ptr<CDiagramEntity> element;
        Archive archive(bytes, ElementClasses());
        archive.TransferObject(element);
        if (!element || archive.Remaining() != 0)
            archive.Fail("the bytes are not one element");
        return element;
    }

    static TestImage Draw(CDiagramEntity& element, double zoom)
    {
        return {kImageSize, [&](Painter& painter) { element.DrawObject(painter, zoom); }};
    }
};

TEST_P(EveryKind, KeepsItsBytesThroughLoadingAndCloning)
{
    const std::unique_ptr<CDiagramEntity> element = Place();
    EXPECT_EQ(element->ClassName(), GetParam().info.className);
    EXPECT_EQ(element->GetGraphID(), GetParam().info.graphId);

    // The first load sets the current colours, which are stored too, to the design colours.
    const QByteArray bytes = Store(*Load(Store(*element)));
    EXPECT_EQ(bytes.size(), Store(*element).size());
    const std::unique_ptr<CDiagramEntity> loaded = Load(bytes);
    EXPECT_TRUE(Store(*loaded) == bytes);

    const std::unique_ptr<CDiagramEntity> clone = loaded->Clone();
    clone->CopyIdentity(*loaded);
    EXPECT_TRUE(Store(*clone) == bytes);
}

TEST_P(EveryKind, PaintsWithinItsBoundsAtEachZoom)
{
    const std::unique_ptr<CDiagramEntity> element = Place();
    for (const bool running : {false, true}) {
        element->SetRuning(running);
        FeedValue(*element, 640);
        for (const double zoom : {0.5, 1.0, 2.0}) {
            const Rect painted = Draw(*element, zoom).Bounds();
            EXPECT_EQ(painted.Intersected(element->GetPaintBounds(zoom)), painted) << zoom;
        }
    }
}

TEST_P(EveryKind, BearsOddRectanglesAndHugeValues)
{
    const std::unique_ptr<CDiagramEntity> element = Place();
    element->SetRuning(true);
    for (const Rect& rect :
         {Rect{9, 9, 9, 9}, Rect{9, 9, 10, 90}, Rect{90, 70, 10, 10}, Rect{-3000, -3000, 3000, 3000}}) {
        for (const double value : {0.0, -1e300, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
            FeedValue(*element, value);
            TestImage(kImageSize, [&](Painter& painter) { element->Draw(painter, rect); });
        }
    }
}

TEST_P(EveryKind, RefusesOrDrawsDamagedRecords)
{
    const QByteArray bytes = Store(*Place());
    const QByteArray extremes[] = {Hex("00000000"), Hex("FFFFFFFF"), Hex("FFFFFF7F"), Hex("00000080")};
    QRandomGenerator random(GetParam().info.graphId);
    for (int round = 0; round < 100; ++round) {
        // Every second time near the end, where the kind's own fields are.
        const int size = static_cast<int>(bytes.size());
        const int position = size - 4 - random.bounded(round % 2 == 0 ? 60 : size - 4);
        SCOPED_TRACE(testing::Message() << "round " << round << ", byte " << position);
        try {
            const auto element = Load(QByteArray(bytes).replace(position, 4, extremes[random.bounded(4)]));
            element->SetRuning(round % 3 == 0);
            FeedValue(*element, 640);
            Draw(*element, 1);
        } catch (const ArchiveError& error) {
            EXPECT_FALSE(error.Reason().isEmpty());
        }
    }
}

/// Names "Level" wherever the kind can, with its own members too.
void NameEverywhere(CDiagramEntity& element)
{
    element.SetUseVariableValue(true);
    element.SetLogicVariable("Level>1");
    for (const ActionSlot slot : kActionSlots) {
        element.GetAction_Real(slot).SetActionType(ActionType::SingleControl);
        element.GetAction_Real(slot).SetActionVariant("Level");
        element.SetActionEnable(slot, true);
    }
    DYNAMICSIZEPOSITION rect;
    rect.width = {true, "(Level*2)+LevelRate"};
    rect.top = {true, "Level"};
    element.SetDynamicSizePosition(rect);
    DYNAMICSHOWCOLOR colors;
    colors.fill = {true, "Level>=3", kRed};
    element.SetDynamicShowColor(colors);
    if (auto* chart = dynamic_cast<Chart*>(&element)) {
        chart->SetSeriesVariable(2, "Level");
    } else if (auto* flow = dynamic_cast<FlowRoute*>(&element)) {
        flow->SetForwordLogic("Level>0");
        flow->SetBackwordLogic("Level<0");
    } else if (auto* bitmap = dynamic_cast<CDrawBitmapMulti*>(&element)) {
        bitmap->AddLogicBitmap("Level==1", "one.bmp");
        bitmap->AddLogicBitmap("Level==2", "two.bmp");
    }
}

TEST_P(EveryKind, EveryNameThatItUsesFollowsARename)
{
    const std::unique_ptr<CDiagramEntity> element = Place();
    NameEverywhere(*element);
    QStringList before;
    element->CollectVariables(before);
    VariableRenames renames;
    QStringList expected;
    for (const QString& name : before) {
        expected << name + "X";
        if (!renames.Renames(name))
            renames.Add(name, name + "X");
    }

    EXPECT_EQ(element->RenameVariables(renames), !before.isEmpty());
    QStringList after;
    element->CollectVariables(after);
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(element->RenameVariables(renames));
}

TEST(Composite, ItsChildrenFollowARename)
{
    const std::unique_ptr<CDiagramEntity> child = PlaceSample(AllElementKinds().front(), {0, 0, 40, 40});
    CDiagramComposite composite;
    const std::array children{child.get()};
    composite.SetDrawObj(children);
    VariableRenames renames;
    renames.Add("level", "Height");

    EXPECT_TRUE(composite.RenameVariables(renames));
    EXPECT_EQ(composite.GetElementObjs().front()->GetVariable(), "Height");
}

INSTANTIATE_TEST_SUITE_P(Elements, EveryKind,
                         testing::ValuesIn(AllElementKinds().begin(), AllElementKinds().end()),
                         [](const auto& test) { return std::string(test.param.info.className); });

}  // namespace
}  // namespace vexo
