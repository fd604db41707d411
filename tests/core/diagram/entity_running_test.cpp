#include "core/diagram/composite.h"
#include "core/diagram/flowchart_entity.h"
#include "core/diagram/multi_line.h"
#include "tests/core/diagram/diagram_fixtures.h"

namespace vexo {
namespace {

TEST(Dynamics, SizeAndPlaceFollowTheirFormulas)
{
    const DynamicFormula a{true, "A"};
    const struct {
        DYNAMICSIZEPOSITION dynamics;
        double value;
        Rect shown;
    } cases[] = {
        {{.width = a}, 30.9, {100, 50, 130, 60}},
        {{.width = a, .growsLeftwards = true}, 30.9, {90, 50, 120, 60}},
        {{.height = a, .growsUpwards = true}, 25, {100, 35, 120, 60}},
        {{.left = a, .top = {true, "A*2"}}, 7, {7, 14, 27, 24}},
        {{.width = a}, 0, {100, 50, 101, 60}},
        {{.left = a}, 1e30, {1'000'000, 50, 1'000'000, 60}},
    };
    for (const auto& c : cases) {
        CDiagramEntity element;
        element.SetRect(100, 50, 120, 60);
        element.SetDynamicSizePosition(c.dynamics);
        element.SetRuning(true);
        EXPECT_TRUE(element.RefreshDynamics(Reads(c.value)));
        EXPECT_EQ(element.GetRect(), c.shown);
        EXPECT_EQ(element.GetFlashRect(), (Rect{100, 50, 120, 60}));
        EXPECT_FALSE(element.RefreshDynamics(Reads(c.value))) << "nothing has changed";
    }
}

TEST(Dynamics, NeverChangeWhatIsStored)
{
    CDiagramEntityContainer container;
    auto& line = Put<CDiagramLine>(container, {40, 0, 0, 30});
    auto& polyline = Put<CDiagramMultiLine>(container, {});
    polyline.AddPoint({0, 0});
    polyline.AddPoint({20, 10});
    auto& composite = Put<CDiagramComposite>(container, {});
    composite.SetDrawObj(std::array<CDiagramEntity*, 2>{&line, &polyline});
    for (const auto& element : container.GetData()) {
        element->SetDynamicSizePosition({.left = {true, "A"}});
        element->SetRuning(true);
    }
    const QByteArray designed = StoreRecord(container);

    for (const auto& element : container.GetData())
        element->RefreshDynamics(Reads(200));
    EXPECT_EQ(line.GetRect(), (Rect{240, 0, 200, 30}));
    EXPECT_EQ(polyline.GetShownPoints().back(), QPoint(220, 10));
    EXPECT_EQ(composite.GetElementObjs()[0]->GetRect(), (Rect{240, 0, 200, 30}));
    EXPECT_EQ(StoreRecord(container), designed);

    composite.SetRuning(false);
    EXPECT_EQ(composite.GetRect(), (Rect{0, 0, 40, 30}));
    EXPECT_EQ(composite.GetElementObjs()[0]->GetRect(), (Rect{40, 0, 0, 30}));
}

TEST(Dynamics, AColourSwitchesOnTheTruncatedResultOfThePresentFormula)
{
    CDiagramEntity element;
    element.SetDynamicShowColor({.back = {true, "A", kYellow}});
    element.SetRuning(true);

    EXPECT_FALSE(element.RefreshDynamics(Reads(0.6)));
    EXPECT_TRUE(element.RefreshDynamics(Reads(-1)));
    EXPECT_EQ(element.GetCurrentColors().back, kYellow);
    EXPECT_EQ(element.GetBackColor(), kRed);

    element.SetDynamicShowColor({.back = {true, "A+1", kYellow}});
    EXPECT_TRUE(element.RefreshDynamics(Reads(-1)));
    EXPECT_EQ(element.GetCurrentColors().back, kRed);
}

class LogicLamp : public Element<LogicLamp, CFlowchartEntity>
{
public:
    static constexpr KindInfo kInfo{9000, "LogicLamp", "lamp"};

    int GetLogicVariableCount() const override { return 2; }
    QString GetLogicVariable(int index) const override { return index == 0 ? "L1>5" : "L2*3"; }
    bool UpdateLogicVariableValue(std::span<const double> values) override
    {
        results.assign(values.begin(), values.end());
        return true;
    }

    std::vector<double> results;
};

TEST(Variables, EveryEnabledUseCounts)
{
    LogicLamp lamp;
    lamp.SetVariable("Level");
    lamp.GetAction_Real(ActionSlot::Press).SetActionVariant("Off1");
    lamp.GetAction_Real(ActionSlot::Drag).SetActionVariant("Pump");
    lamp.SetActionEnable(ActionSlot::Drag, true);
    lamp.SetDynamicSizePosition({.width = {false, "Off2"}, .top = {true, "Lift*2"}});
    lamp.SetDynamicShowColor({.line = {false, "Off3"}, .fill = {true, "Hot>1"}});

    for (const char* name : {"LEVEL", "pump", "L1", "L2", "Lift", "Hot"})
        EXPECT_TRUE(lamp.IsVariableInUse(name)) << name;
    for (const char* name : {"Off1", "Off2", "Off3", ""})
        EXPECT_FALSE(lamp.IsVariableInUse(name)) << name;

    EXPECT_TRUE(lamp.RefreshLogic(Reads(6)));
    EXPECT_EQ(lamp.results, (std::vector<double>{1, 18}));
}

TEST(Variables, TheFillRateDividesAsReals)
{
    const struct {
        float low, high;
        double value;
        float rate;
    } cases[] = {{0, 1, 0.25, 0.25}, {-10, 30, 0, 0.25}, {0, 1000, -5, 0},
                 {0, 1000, 1000, 1}, {5, 5, 6, 1},       {0, 1, NAN, 0}};
    for (const auto& c : cases) {
        CFlowchartEntity element;
        element.SetVariable("level");
        element.SetRange(c.low, c.high);
        EXPECT_TRUE(element.UpdateVariableValue("LEVEL", c.value));
        EXPECT_FALSE(element.UpdateVariableValue("other", 0.5));
        EXPECT_FLOAT_EQ(element.GetFillRate(), c.rate) << c.value;
    }
}

TEST(ElementAlarm, BeginsAndEndsOnceAtInclusiveLimits)
{
    using enum AlarmChange;
    CDiagramEntity element;
    element.SetAlarmEnable(true);
    const std::pair<double, AlarmChange> analog[] = {{500, None}, {1000, Began}, {1200, None}, {999, Ended},
                                                     {1, None},   {0, Began},    {1, Ended},   {0, Began}};
    for (const auto& [value, change] : analog)
        EXPECT_EQ(element.JudgeAlarm(value), change) << value;

    element.RemoveAlarm();
    EXPECT_EQ(element.JudgeAlarm(0), None);
    EXPECT_FALSE(element.IsDoingAlarm());
    EXPECT_EQ(element.JudgeAlarm(500), None);
    EXPECT_EQ(element.JudgeAlarm(500), Ended);

    element.SetAlarmDigital(true);
    element.SetAlarmDigitalValue(1);
    EXPECT_EQ(element.JudgeAlarm(0.9), None);
    EXPECT_EQ(element.JudgeAlarm(1.7), Began);
}

TEST(ElementActions, FallThroughToTheNextEnabledSlot)
{
    CDiagramEntity element;
    element.GetAction_Real(ActionSlot::Release).SetCaption("release");
    element.SetActionEnable(ActionSlot::Release, true);

    EXPECT_EQ(element.GetAction(ActionSlot::Press, {})->GetCaption(), "release");
    EXPECT_FALSE(element.GetAction(ActionSlot::Drag, {}));
}

}  // namespace
}  // namespace vexo
