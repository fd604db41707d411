#include "core/device/area.h"
#include "core/dialogelements/controls.h"
#include "core/elements/texts/data_box.h"
#include "core/engine/alarm_scan.h"
#include "core/engine/entity_view.h"
#include "examples/plant/example_plant.h"
#include "tests/core/engine/plant_fixture.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <utility>

namespace vexo {
namespace {

using Running = Plant;

TEST_F(Running, StartsAndStopsOnceAndBringsRegistersToTheirVariables)
{
    const CDiagramEntity& field = Place<CDiagramEdit>("Level");
    engine.StopRunning();
    engine.StartRunning();
    engine.StartRunning();
    EXPECT_TRUE(field.GetRuning());
    EXPECT_TRUE(ReachLevel(42));
    EXPECT_TRUE(ReachLevel(-7));

    engine.StopRunning();
    engine.StopRunning();
    EXPECT_FALSE(field.GetRuning());
    EXPECT_EQ(events, QStringList({"system startup...", "Boiler opened OK", "system shutdown..."}));
    EXPECT_EQ(project->GetRunningAlarmEventObj(), events);

    engine.StartRunning();
    EXPECT_TRUE(ReachLevel(5));
}

TEST_F(Running, NamesAtEachStartWhatCanNeverWorkAndRunsItAsBefore)
{
    screen->SetViewerParams("Main", ViewerKind::Screen);
    Place<CDrawDatabox>("InflowX", {10, 20, 110, 60});
    Place<CDrawDatabox>("Level", {10, 80, 110, 120});
    CDiagramEntity& button = Place<CDiagramEdit>("", {200, 20, 260, 40});
    button.SetUseVariableValue(false);
    for (const auto& [slot, target, value] :
         {std::tuple{ActionSlot::Press, "Gone", "1"}, std::tuple{ActionSlot::Release, "Pump", "on"}}) {
        CAction& action = button.GetAction_Real(slot);
        action.SetActionType(ActionType::SetUp);
        action.SetCaption(target);
        action.SetActionVariant(target);
        action.SetActionValue(value);
        button.SetActionEnable(slot, true);
    }
    AlarmEventList definitions;
    for (const auto& [variable, value] :
         {std::pair{"Presure", "500"}, {"Level", "abc"}, {"level", "7,5"}, {"Level", "-2.5"}}) {
        definitions.push_back(std::make_unique<CAlarmEventObj>());
        definitions.back()->SetCaption(QString(variable) + " high");
        definitions.back()->AddCondition(variable, ">=", value);
    }
    project->SetAlarmEventObjs(std::move(definitions));
    CVexoViewerObj& trends = *project->AddViewer({400, 300});
    trends.SetViewerParams("Trends", ViewerKind::Trend);
    trends.SetPlotParam(0, {.variable = "Level"});
    trends.SetPlotParam(1, {.variable = "Levle"});

    const QStringList named{
        R"(Alarm [Presure high]: the project has no variable "Presure", so its condition never holds.)",
        R"(Alarm [Level high]: "abc" is not a number, and is taken as 0.)",
        R"(Alarm [level high]: "7,5" is not a number, and is taken as 7.)",
        R"(Databox at (10, 20) on screen [Main]: the project has no variable "InflowX", so it shows 0.)",
        R"(Action [Gone] of Edit at (200, 20) on screen [Main]: the project has no variable "Gone", so it fails.)",
        R"(Action [Pump] of Edit at (200, 20) on screen [Main]: "on" is not a number, and is taken as 0.)",
        R"(Trend curve 2 on screen [Trends]: the project has no variable "Levle".)",
    };
    for (int start = 0; start < 2; ++start) {
        events.clear();
        engine.StartRunning();
        // The alarm on "abc" compares with 0, as it always has.
        ASSERT_TRUE(ReachLevel(3));
        if (start == 0) {
            EXPECT_TRUE(WaitFor([&] { return Occurrences().size() == 2u; }));
        }
        engine.StopRunning();
        EXPECT_EQ(events.mid(1, named.size()), named);
        EXPECT_EQ(events.filter("no variable").size() + events.filter("not a number").size(), named.size());
    }

    const auto disconnect = qScopeGuard([] { QSqlDatabase::removeDatabase("history"); });
    QSqlDatabase history = QSqlDatabase::addDatabase("QSQLITE", "history");
    history.setDatabaseName(folder.Path("Project/Data/history.db"));
    ASSERT_TRUE(history.open());
    QStringList texts;
    // The history library's writer commits them on its own thread.
    EXPECT_TRUE(WaitFor([&] {
        texts.clear();
        QSqlQuery logged("SELECT text FROM events ORDER BY stamp, id", history);
        while (logged.next())
            texts << logged.value(0).toString();
        return texts.count("system shutdown...") == 2;
    }));
    EXPECT_EQ(texts.filter("Alarm [Presure high]").size(), 2);
    EXPECT_EQ(texts.mid(texts.indexOf("system startup...") + 1, named.size()), named);
}

TEST_F(Running, ShowsTheLossAndReturnOfALink)
{
    Place<CDiagramEdit>("Level");
    const QString linkVariable = "__CommStatus_2016__(" + device->GetOnlyOneID() + ')';
    engine.StartRunning();
    for (const bool powered : {true, false, true}) {
        const QString status = powered ? "OK" : "ERROR";
        simulator.SetPowered(powered);
        ASSERT_TRUE(WaitForEvent("Boiler opened " + status));
        events.clear();
        EXPECT_EQ(engine.GetVariableValue(linkVariable), powered);
        ASSERT_EQ(project->GetAlarmEventRuningObjs().size(), 1u);
        EXPECT_EQ(project->GetAlarmEventRuningObjs()[0]->GetCommStatus(), status);
    }
}

TEST_F(Running, GivesAStatusOnlyToTheDeviceOfItsAddress)
{
    const QByteArray dryerLink = AddDevice("Dryer", 2).GetRecordLink();
    const auto statusOf = [&](const QString& name) {
        const auto* entry = project->GetRuningAlarmEventObjByCaption(AlarmEventType::CommStatus, name);
        return entry ? entry->GetCommStatus() : QString();
    };
    project->AddCommStatus(device->GetRecordLink(), 255, "OK");
    project->AddCommStatus(dryerLink, 2, "ERROR");
    project->AddCommStatus(device->GetRecordLink(), 2, "ERROR");
    EXPECT_EQ(statusOf("Boiler"), "OK");
    EXPECT_EQ(statusOf("Dryer"), "ERROR");
}

TEST_F(Running, OpensOneOccurrenceForAVariableThatNoScreenShows)
{
    DefineAlarm("Level", "<", "10");
    SetLevel(50);
    engine.StartRunning();
    engine.Scan();
    ASSERT_TRUE(ReachLevel(50));
    EXPECT_TRUE(Occurrences().empty()) << "judged before the first value";

    ASSERT_TRUE(ReachLevel(5));
    ASSERT_TRUE(ReachLevel(4));
    ASSERT_EQ(Occurrences().size(), 1u);
    EXPECT_EQ(Occurrences()[0]->FormatTime_End(), "");
    ASSERT_TRUE(ReachLevel(20));
    EXPECT_NE(Occurrences()[0]->FormatTime_End(), "");

    ASSERT_TRUE(ReachLevel(3));
    engine.StopRunning();
    ASSERT_EQ(Occurrences().size(), 2u);
    EXPECT_NE(Occurrences()[1]->FormatTime_End(), "") << "left open by the stop";
}

TEST_F(Running, NeitherEndsNorRaisesAnAlarmOnTheValuesOfALostLink)
{
    auto& field = Place<CDrawDatabox>("Level");
    field.SetDataFormat(1);
    field.SetAlarmEnable(true);
    field.SetAlarmRange(10, 1000);
    for (const bool hasStatusBlock : {false, true}) {
        std::vector<CDeviceDataObj> blocks = {CDeviceDataObj({"Q", 0, 0, 8}),
                                              CDeviceDataObj({"AM", 0, 0, 2})};
        if (hasStatusBlock)
            blocks.emplace_back(DEVICEDATAITEM{kStatusArea, 0, 0, 1});
        device->SetDatas(blocks);
        AlarmEventList definitions;
        for (const auto& [compare, value] : {std::pair("<", "10"), {">", "80"}}) {
            definitions.push_back(std::make_unique<CAlarmEventObj>());
            definitions.back()->SetCaption(QString("Level") + compare);
            definitions.back()->AddCondition("Level", compare, value);
        }
        project->SetAlarmEventObjs(std::move(definitions));
        project->GetAlarmEventRuningObjs().clear();
        simulator.SetPowered(true);
        SetLevel(90);
        engine.StartRunning();
        ASSERT_TRUE(ReachLevel(90));
        ASSERT_TRUE(WaitFor([&] { return Occurrences().size() == 1; }));

        events.clear();
        const int soundsBefore = app.soundsStarted;
        simulator.SetPowered(false);
        ASSERT_TRUE(WaitForEvent("Boiler opened ERROR"));
        for (int tick = 0; tick < 5; ++tick)
            engine.Scan();
        ASSERT_EQ(Occurrences().size(), 1u) << hasStatusBlock;
        EXPECT_EQ(Occurrences()[0]->GetCaption(), "Level>") << hasStatusBlock;
        EXPECT_EQ(Occurrences()[0]->FormatTime_End(), "") << "ended by a lost link " << hasStatusBlock;
        EXPECT_EQ(app.soundsStarted, soundsBefore) << "sounded for a lost link " << hasStatusBlock;

        SetLevel(50);
        simulator.SetPowered(true);
        ASSERT_TRUE(ReachLevel(50));
        ASSERT_TRUE(WaitFor([&] { return Occurrences()[0]->FormatTime_End() != ""; })) << hasStatusBlock;
        EXPECT_EQ(Occurrences().size(), 1u) << hasStatusBlock;
        engine.StopRunning();
    }
}

TEST_F(Running, ForgetsTheOldestOccurrencesButNoOpenOne)
{
    DefineAlarm("Batch", ">", "0");
    engine.StartRunning();
    CAlarmEventObj stillHolding;
    AlarmEventList& entries = project->GetAlarmEventRuningObjs();
    project->AddCommStatus(device->GetRecordLink(), 1, "OK");
    entries.emplace_back(std::make_unique<CAlarmEventObj>())->Start(&stillHolding);
    while (entries.size() < kKeptOccurrences * 11 / 10)
        entries.push_back(std::make_unique<CAlarmEventObj>());

    engine.SetVariableValue_Analog("Batch", 1);
    engine.Scan();
    EXPECT_EQ(entries.size(), kKeptOccurrences);
    EXPECT_EQ(entries[0]->GetCaption(), "Boiler");
    EXPECT_EQ(entries[1]->GetOriginalObj(), &stillHolding);
    EXPECT_EQ(entries.back()->GetCaption(), "Batch>0");
    engine.StopRunning();
}

TEST_F(Running, SoundsTheAlarmOfAnElementThatNoViewShows)
{
    auto& field = Place<CDrawDatabox>("Level");
    field.SetDataFormat(1);
    field.SetAlarmEnable(true);
    field.SetAlarmRange(1, 9);
    simulator.SetPowered(false);
    engine.StartRunning();
    ASSERT_TRUE(WaitForEvent("Boiler opened ERROR"));
    SetLevel(50);
    simulator.SetPowered(true);
    ASSERT_TRUE(ReachLevel(50));
    EXPECT_EQ(app.soundsStarted, 0) << "judged before the first value";

    for (const auto& [level, sounds] : {std::pair(90, true), {95, true}, {50, false}, {5, true}}) {
        ASSERT_TRUE(ReachLevel(level));
        EXPECT_EQ(app.sounding.contains(&field), sounds) << level;
    }
    EXPECT_EQ(app.soundsStarted, 2);
    engine.StopRunning();
    EXPECT_TRUE(app.sounding.empty());
}

// While the replies bring the same bytes, the alarms and the following actions are not looked at; whatever
// else changes what they read must bring them back.
TEST_F(Running, JudgesAgainWhatChangesWhileTheRepliesStayTheSame)
{
    DefineAlarm("Level", "<", "10");
    auto& field = Place<CDrawDatabox>("Level");
    field.SetDataFormat(1);
    field.SetAlarmEnable(true);
    field.SetAlarmRange(1, 9);
    CDiagramEntity& button = Place<CDiagramButton>({}, {120, 10, 220, 60});
    button.SetActionEnable(ActionSlot::Press, true);
    CAction& follower = button.GetAction_Real(ActionSlot::Press);
    follower.SetActionType(ActionType::SetUp);
    follower.SetActionVariant("Level");
    const auto settle = [&] {
        const std::uint64_t answers = device->GetAnswerCount() + 3;
        return WaitFor([&] { return device->GetAnswerCount() >= answers; });
    };
    // Set before the run, as the first reply might otherwise bring the level of 0, and an alarm with it.
    SetLevel(50);
    engine.StartRunning();
    ASSERT_TRUE(ReachLevel(50));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(Occurrences().empty());
    EXPECT_EQ(follower.GetActionValue(), "50");

    // A script's value stands until the device answers again.
    app.holdsRecords = true;
    engine.SetVariableValue_Analog("Level", 5);
    engine.Scan();
    ASSERT_EQ(Occurrences().size(), 1u);
    EXPECT_TRUE(app.sounding.contains(&field));
    app.holdsRecords = false;
    ASSERT_TRUE(WaitFor([&] { return Occurrences()[0]->FormatTime_End() != ""; }));
    EXPECT_FALSE(app.sounding.contains(&field));

    // A command that the controller carries out comes back in its reply.
    Push(ActionType::SingleControl, "Level", "4");
    ASSERT_TRUE(WaitFor([&] { return Occurrences().size() == 2; }));
    ASSERT_TRUE(ReachLevel(50));

    // The operator's value, a new target, and writes of a script and of a command to a global variable.
    ASSERT_TRUE(settle());
    follower.SetActionValue("7");
    ASSERT_TRUE(settle());
    EXPECT_EQ(follower.GetActionValue(), "50");
    follower.SetActionVariant("Batch");
    ASSERT_TRUE(settle());
    EXPECT_EQ(follower.GetActionValue(), "0");
    engine.SetVariableValue_Analog("Batch", 3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(follower.GetActionValue(), "3");
    Push(ActionType::SingleControl, "Batch", "2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(follower.GetActionValue(), "2");

    // New definitions, and a new run.
    AlarmEventList definitions;
    definitions.push_back(std::make_unique<CAlarmEventObj>());
    definitions.back()->AddCondition("Level", ">", "40");
    ASSERT_TRUE(settle());
    project->SetAlarmEventObjs(std::move(definitions));
    ASSERT_TRUE(settle());
    ASSERT_EQ(Occurrences().size(), 3u);
    EXPECT_EQ(Occurrences()[2]->FormatTime_End(), "");
    engine.StopRunning();
    engine.StartRunning();
    ASSERT_TRUE(WaitFor([&] { return Occurrences().size() == 4; }));
    engine.StopRunning();
}

TEST_F(Running, JudgesALinkVariableOnTheStatusAlone)
{
    DefineAlarm("__CommStatus_2016__(" + device->GetOnlyOneID() + ")", "==", "0");
    app.holdsRecords = true;
    engine.StartRunning();
    for (int tick = 0; tick < 3; ++tick)
        engine.Scan();
    ASSERT_TRUE(Occurrences().empty()) << "judged before the link was known";
    project->AddCommStatus(device->GetRecordLink(), 1, "ERROR");
    engine.Scan();
    EXPECT_EQ(Occurrences().size(), 1u);
    engine.StopRunning();
}

// A tick takes one answer from each device, however its records are ordered among those of the others.
TEST_F(Running, BringsEveryDeviceItsValuesWhenTheirRecordsAlternate)
{
    CVexoDeviceV2Obj& dryer = AddDevice("Dryer", 2);
    for (const bool digital : {true, false}) {
        auto variable = std::make_unique<CVariableObj>(digital ? "DryerFan" : "DryerLevel");
        variable->SetDeviceID(dryer.GetOnlyOneID());
        variable->SetDataSubName(dryer.GetDataSubNameArray(digital)[0]);
        ASSERT_TRUE(digital ? project->AddVariable_Digital(std::move(variable))
                            : project->AddVariable_Analog(std::move(variable)));
    }
    // Each block of both devices is shown, so that each is polled.
    for (const char* shown : {"Pump", "Level", "DryerFan", "DryerLevel"})
        Place<CDiagramEdit>(shown);
    const auto setLevels = [&](int value) {
        SetLevel(value);
        simulator.Controller(2).Set(modbus::Table::HoldingRegisters, kMemoryBase, value + 100);
    };
    std::atomic<int> requests = 0;
    simulator.Observe([&](const modbus::Frame&) { ++requests; });
    const auto unobserve = qScopeGuard([&] { simulator.Observe({}); });
    setLevels(11);
    engine.StartRunning();
    ASSERT_TRUE(ReachLevel(11));
    ASSERT_TRUE(WaitFor([&] { return engine.GetVariableValue("DryerLevel") == 111; }));

    // Both devices poll both their blocks while the engine looks away, so that one fetch brings them all.
    app.holdsRecords = true;
    setLevels(12);
    const int asked = requests + 8;
    ASSERT_TRUE(WaitFor([&] { return requests >= asked; }));
    std::vector<int> order;
    app.rearrange = [&](std::vector<SHAREMEMORYDATA>& records) {
        std::stable_partition(records.begin(), records.end(), [](const SHAREMEMORYDATA& record) {
            return record.kind != RecordKind::CyclicReply;
        });
        const auto replies = std::ranges::find(records, RecordKind::CyclicReply, &SHAREMEMORYDATA::kind);
        // Turn the library's order of blocks into one that goes back and forth between the two devices.
        std::ranges::sort(replies, records.end(), {}, [](const SHAREMEMORYDATA& record) {
            const QByteArrayView command = record.Command();
            return std::pair(command.sliced(command.indexOf(",Get,")), record.address);
        });
        for (const SHAREMEMORYDATA& record : std::ranges::subrange(replies, records.end()))
            order.push_back(record.address);
    };
    // A script's values, which each device's next answer ends.
    engine.SetVariableValue_Analog("Level", 5);
    engine.SetVariableValue_Analog("DryerLevel", 5);
    const std::uint64_t answers[] = {device->GetAnswerCount(), dryer.GetAnswerCount()};
    app.holdsRecords = false;
    engine.Scan();
    app.rearrange = nullptr;
    ASSERT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(engine.GetVariableValue("Level"), 12);
    EXPECT_EQ(engine.GetVariableValue("DryerLevel"), 112);
    EXPECT_EQ(device->GetAnswerCount(), answers[0] + 1);
    EXPECT_EQ(dryer.GetAnswerCount(), answers[1] + 1);
    engine.StopRunning();
}

TEST_F(Running, KeepsTheValueOfASingleControlAndLetsThatOfASetUpFollow)
{
    CDiagramEntity& button = Place<CDiagramButton>({});
    for (const auto& [slot, type] : {std::pair(ActionSlot::Press, ActionType::SingleControl),
                                     {ActionSlot::Release, ActionType::SetUp}}) {
        button.SetActionEnable(slot, true);
        button.GetAction_Real(slot).SetActionType(type);
        button.GetAction_Real(slot).SetActionVariant("Level");
        button.GetAction_Real(slot).SetActionValue("1");
    }
    engine.StartRunning();
    ASSERT_TRUE(ReachLevel(42));
    EXPECT_EQ(button.GetAction(ActionSlot::Press, {})->GetActionValue(), "1");
    EXPECT_EQ(button.GetAction(ActionSlot::Release, {})->GetActionValue(), "42");
    engine.StopRunning();
    EXPECT_EQ(button.GetAction(ActionSlot::Release, {})->GetActionValue(), "1");
}

TEST_F(Running, GivesTheDesignBackUnchanged)
{
    const QString file = folder.Path("example.vxpj");
    CProjectObj example;
    BuildExamplePlant(example, port);
    ASSERT_TRUE(example.Store(file));
    engine.SetProject(std::make_unique<CProjectObj>());
    project = engine.GetProject();
    ASSERT_TRUE(project->Load(file));
    EXPECT_EQ(project->FindDeadReferences(), QStringList());  // the example names nothing that it lacks
    CMonitorEntityView view(engine);
    view.GetDocument().SetProjectElement(project->GetViewerObjs().front().get());
    const QByteArray design = StoreRecord(*project);

    for (const auto table : {modbus::Table::InputRegisters, modbus::Table::HoldingRegisters}) {
        for (int address = 0; address < kFlagBase; ++address)
            simulator.Controller().Set(table, address, 95);
    }
    engine.StartRunning();
    ASSERT_TRUE(WaitFor([&] { return !Occurrences().empty(); }));
    view.Scan();
    engine.StopRunning();
    EXPECT_FALSE(project->IsModified());
    const QByteArray after = StoreRecord(*project);
    EXPECT_TRUE(after == design) << "from byte " << std::ranges::mismatch(after, design).in1 - after.begin();
}

TEST_F(Running, LetsAHandlerCloseTheProjectAtTheEndOfATick)
{
    DefineAlarm("Level", "<", "10");
    QObject::connect(&engine, &RunEngine::AlarmEventsChanged, [this] { engine.SetProject(nullptr); });
    engine.StartRunning();
    ASSERT_TRUE(WaitForEvent("system shutdown..."));
    EXPECT_FALSE(engine.IsRuning());
    EXPECT_EQ(engine.GetVariableValue("Level"), 0);
    EXPECT_EQ(engine.Project().GetTimeSaveDatabase(), 60'000u);
}

}  // namespace
}  // namespace vexo
