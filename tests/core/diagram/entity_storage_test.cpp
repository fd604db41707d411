#include "core/diagram/composite.h"
#include "core/diagram/counters.h"
#include "core/diagram/flowchart_container.h"
#include "core/diagram/flowchart_lines.h"
#include "core/diagram/multi_line.h"
#include "tests/core/diagram/diagram_fixtures.h"

namespace vexo {
namespace {

template <class... Numbers>
QByteArray Raw(Numbers... numbers)
{
    return (QByteArray(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

QByteArray Text(const QByteArray& text)
{
    return char(text.size()) + text;
}

/// A base record in which no two neighbouring fields are alike.
QByteArray HandMadeRecord(bool withOptionalFields)
{
    QByteArray bytes(100, '\x7E');
    if (withOptionalFields)
        bytes.replace(1, 6, "UUUUUU");
    bytes += Raw(10.5, 110.0, 20.0, 70.0) + Raw(6, 4, 2, 3, 500, 600) + Raw(1.0, 1);
    bytes += Text("basic") + Text("Pump") + Text("P1") + Raw(7, 0, 0);
    bytes += Raw(-20, 0, 0, 0, 700) + QByteArray(8, 0) + QByteArray("Arial").leftJustified(32, 0);
    bytes += Raw(0x11, 0x22, 0x33, 0x44, 0x11, 0x33, 0x22) + Raw(9, 2, 3) + Text("PS_DOT") + Raw(5);
    bytes += Text("Level") + Raw(1, 90.f, 10.f, 1, 80.f, 20.f, 0) + '\x05' + Text("horn.wav");
    bytes += Raw(1, 0, 0) + Raw(0);
    bytes += Text("x") + Text("w") + Text("y") + Text("h") + Raw(1, 0, 0, 1, 1, 0);
    bytes +=
        Text("v") + Raw(0x51) + Text("f") + Raw(0x52) + Text("b") + Raw(0x53) + Text("l") + Raw(0, 1, 0, 1);
    bytes += Raw(0.1, 0.9, 0.2, 0.8);
    if (withOptionalFields)
        bytes += Raw(101, 102, 3) + Text("Too high") + Raw(0x54) + Text("i") + Raw(1) + Text("ID");
    for (const char* variable : {"a0", "a1", "a2"}) {
        CAction action;
        action.SetActionVariant(variable);
        bytes += StoreRecord(action);
    }
    return bytes;
}

TEST(ElementRecord, LoadsEachFieldFromItsPlaceAndStoresTheSameBytes)
{
    CDiagramEntity element;
    LoadRecord(element, HandMadeRecord(true));

    EXPECT_TRUE(element.GetEdges() == (Edges{10.5, 20, 110, 70}));
    EXPECT_EQ(element.GetMinimumSize(), QSize(2, 3));
    EXPECT_EQ(element.GetString(), "basic:10.500000,20.000000,110.000000,70.000000,Pump,P1,7;");
    EXPECT_TRUE(element.GetColor() == (ElementColors{.fore{0x11}, .back{0x33}, .fill{0x44}, .line{0x22}}));
    EXPECT_TRUE(element.GetCurrentColors() == element.GetColor());
    EXPECT_EQ(std::tuple(element.GetFillMode(), element.GetFillDirect(), element.GetLogFontWidth()),
              std::tuple(9, 2, 3));
    EXPECT_EQ(std::tuple(element.GetRangeLow(), element.GetRangeHigh(), element.GetAlarmLow(),
                         element.GetAlarmHigh()),
              std::tuple(10.f, 90.f, 20.f, 80.f));
    EXPECT_TRUE(element.GetActionEnable(ActionSlot::Release));
    EXPECT_FALSE(element.GetActionEnable(ActionSlot::Press));
    EXPECT_EQ(element.GetAction_Real(ActionSlot::Release).GetActionVariant(), "a1");
    EXPECT_TRUE(element.GetDynamicSizePosition() ==
                (DYNAMICSIZEPOSITION{{false, "w"}, {true, "h"}, {true, "x"}, {false, "y"}, true, false}));
    EXPECT_TRUE(element.GetDynamicShowColor() == (DYNAMICSHOWCOLOR{{true, "v"},
                                                                   {false, "f", {0x51}},
                                                                   {true, "b", {0x52}},
                                                                   {false, "l", {0x53}},
                                                                   {true, "i", {0x54}}}));
    EXPECT_EQ(std::tuple(element.GetItemData2(), element.GetStyle()), std::tuple(102u, 3));
    EXPECT_EQ(element.GetOnlyOneID(), "ID");
    EXPECT_EQ(StoreRecord(element), HandMadeRecord(true));

    const auto clone = element.Clone();
    EXPECT_EQ(clone->GetOnlyOneID().size(), 32);
    EXPECT_EQ(clone->GetGroup(), 0);
    clone->CopyIdentity(element);
    EXPECT_EQ(StoreRecord(*clone), HandMadeRecord(true));
}

TEST(ElementRecord, AnOlderRecordGetsDefaultsForTheOptionalFields)
{
    CDiagramEntity element;
    LoadRecord(element, HandMadeRecord(true));
    LoadRecord(element, HandMadeRecord(false));

    EXPECT_EQ(element.GetAlarmCaption(), "");
    EXPECT_TRUE(element.GetDynamicShowColor().fill == DynamicColor());
    EXPECT_EQ(element.GetOnlyOneID().size(), 32);
    EXPECT_EQ(StoreRecord(element).left(8), "~UUUUUU~");
}

TEST(ElementKinds, EachIsMadeByItsIdentifierAndHasItsOwnTail)
{
    const struct {
        int graphId;
        std::string_view className;
        const char* type;
        int tailBytes;
    } cases[] = {
        {100, "CDiagramLine", "line", 100},
        {101, "CDiagramMultiLine", "line", 904},
        {300, "CFlowchartEntityBox", "flowchart_box", 200},
        {301, "CFlowchartEntityCondition", "flowchart_condition", 200},
        {302, "CFlowchartEntityConnector", "flowchart_connector", 200},
        {303, "CFlowchartEntityIO", "flowchart_IO", 200},
        {304, "CFlowchartEntityTerminator", "flowchart_start", 200},
        {305, "CFlowchartLabel", "flowchart_label", 200},
        {306, "CFlowchartLineSegment", "flowchart_line", 204},
        {307, "CFlowchartLinkableLineSegment", "flowchart_arrow", 200},
        {1032, "CDiagramComposite", "Composite", 102},
    };
    for (const auto& c : cases) {
        const auto element = CEntityControlFactory::CreateFromGraphID(c.graphId);
        ASSERT_TRUE(element) << c.graphId;
        EXPECT_EQ(element->Clone()->ClassName(), c.className);
        EXPECT_EQ(element->GetType(), c.type);
        CDiagramEntity base;
        base.Copy(*element);
        EXPECT_EQ(StoreRecord(*element).size() - StoreRecord(base).size(), c.tailBytes) << c.graphId;
    }
    for (const int unknown : {0, 299, 308, 999})
        EXPECT_FALSE(CEntityControlFactory::CreateFromGraphID(unknown));
}

TEST(ElementKinds, CopyTakesOnlyTheLevelsThatBothClassesHave)
{
    CFlowchartLineSegment plain;
    plain.SetArrow(false);
    CFlowchartLineSegment target;
    CDiagramLine line;
    line.SetStyle(4);

    target.Copy(line);
    EXPECT_EQ(target.GetStyle(), 4);
    EXPECT_TRUE(target.GetArrow());
    target.Copy(plain);
    EXPECT_FALSE(target.GetArrow());
}

TEST(ContainerRecord, RefusesWhatIsNoListOfDistinctElements)
{
    const auto object = [](const QByteArray& className, const QByteArray& record) {
        return Hex("FF FF 00 00") + Raw(uint16_t(className.size())) + className + record;
    };
    const auto polyline = [&](int count) {
        return object("CDiagramMultiLine",
                      HandMadeRecord(true) + QByteArray(100, 0) + Raw(count) + QByteArray(800, 1));
    };
    CAction action;
    ClassTable classes;
    AddElementClasses(classes).Add<CAction>();
    const auto load = [&](const QByteArray& list) {
        CFlowchartEntityContainer container;
        LoadRecord(container, Raw(1, 1) + list, classes);
        return StoreRecord(container);
    };

    EXPECT_EQ(load(Hex("01 00") + polyline(0)), Raw(1, 1) + Hex("01 00") + polyline(0));
    EXPECT_NO_THROW(load(Hex("01 00") + polyline(100)));
    for (const QByteArray& list :
         {Hex("01 00") + polyline(101), Hex("01 00") + polyline(-1), Hex("01 00 00 00"),
          Hex("01 00") + object("CAction", StoreRecord(action)), Hex("02 00") + polyline(2) + Hex("02 00")})
        EXPECT_THROW(load(list), ArchiveError) << list.left(30).toHex().toStdString();
}

TEST(ContainerRecord, CountersMovePastLoadedGroupsAndNames)
{
    const int group = NextGroupNumber() + 50;
    const int name = NextEntityName().toInt() + 50;
    CFlowchartEntityContainer stored;
    auto& box = Put<CFlowchartEntityBox>(stored, {});
    box.SetGroup(group);
    box.SetName(QString::number(name));

    CFlowchartEntityContainer loaded;
    LoadRecord(loaded, StoreRecord(stored), ElementClasses());
    EXPECT_EQ(loaded.GetAt(0)->GetParent(), &loaded);
    EXPECT_GT(NextGroupNumber(), group);
    EXPECT_GT(CFlowchartLabel().GetName().toInt(), name);
}

TEST(TextForm, ReadsOnlyWholeLinesOfAKnownType)
{
    const struct {
        const char* line;
        const char* rewritten;
    } cases[] = {
        {R"( line : 1,2,3.5,4,A\colonB\semicolonC\commaD\newlineE,n,15)",
         R"(line:1.000000,2.000000,3.500000,4.000000,A\colonB\semicolonC\commaD\newlineE,n,15;)"},
        {"Composite:5,5,5x,5,,,0,more;", "Composite:5.000000,5.000000,6.000000,6.000000,,,0;"},
        {"line:1,2,3,4,t,n;", nullptr},
        {"Line:1,2,3,4,t,n,0;", nullptr},
        {"line:1,2,3,4,t:u,n,0;", nullptr},
        {"basic:1,2,3,4,t,n,0;", nullptr},
    };
    for (const auto& c : cases) {
        const auto element = CEntityControlFactory::CreateFromString(c.line);
        EXPECT_EQ(element ? element->GetString() : QString(), c.rewritten) << c.line;
    }
    const auto line = CEntityControlFactory::CreateFromString(cases[0].line);
    EXPECT_EQ(line->GetTitle(), "A:B;C,D\r\nE");
    EXPECT_EQ(line->GetGraphID(), 100);
}

TEST(TextForm, LeavesFurtherFieldsToTheCaller)
{
    QString line = "basic:1,2,3,4,t,n,0,more,fields;";
    EXPECT_TRUE(CDiagramEntity().LoadFromString(line));
    EXPECT_EQ(line, "more,fields");
}

TEST(ElementFactories, EachMakesItsOwnFamilyAlone)
{
    using enum ElementFamily;
    const std::pair<int, ElementFamily> cases[] = {
        {101, Basic},  {1032, Basic},      {300, Flowchart},   {307, Flowchart}, {500, Dialog},
        {524, Dialog}, {525, PanelReport}, {526, PanelReport}, {1000, Plant},    {1048, Plant}};
    for (const auto& [graphId, own] : cases) {
        for (const ElementFamily family : {Basic, Flowchart, Dialog, PanelReport, Plant})
            EXPECT_EQ(CreateElement(family, graphId) != nullptr, family == own) << graphId;
    }
    EXPECT_TRUE(CFlowchartControlFactory::CreateFromString("flowchart_start:0,0,9,9,,,0;"));
    EXPECT_FALSE(CDiagramControlFactory::CreateFromString("flowchart_start:0,0,9,9,,,0;"));
}

TEST(TextForm, CoversPaperLinksAndHtml)
{
    CDiagramEntityContainer container;
    EXPECT_TRUE(container.FromString("paper:800,600"));
    EXPECT_EQ(container.GetString(), "paper:800,600;");

    CFlowchartLink link;
    EXPECT_FALSE(link.FromString("flowchart_link:1,2,x,y;"));
    EXPECT_TRUE(link.FromString(R"(flowchart_link:2,1,a\colonb,3,17)"));
    EXPECT_TRUE(link == (CFlowchartLink{kRightSide, kLeftSide, "a:b", "3", "17"}));
    EXPECT_EQ(link.GetString(), R"(flowchart_link:2,1,a\colonb,3,17;)");

    auto& composite = Put<CDiagramComposite>(container, {10, 20, 110, 45});
    composite.SetName("a'b%3");
    composite.SetTitle("<x> & y");
    EXPECT_EQ(
        container.Export().join(""),
        "\t<input class='controls' style='position:absolute;left:8;top:18;width:100;height:25;' type=button "
        "onclick='JavaScript:buttonHandler(this)' name='a&#39;b%3' "
        "value='&lt;x&gt;&nbsp;&amp;&nbsp;y'></input>");
}

}  // namespace
}  // namespace vexo
