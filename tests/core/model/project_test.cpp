#include "core/model/project.h"

#include "core/diagram/element_kinds.h"
#include "tests/core/device/device_fixtures.h"

namespace vexo {
namespace {

constexpr int kBoxShape = 301;

CVexoDeviceV2Obj* AddNetworkDevice(CProjectObj& project, int id, std::initializer_list<DEVICEDATAITEM> blocks)
{
    auto device = std::make_unique<CVexoDeviceV2Obj>(DeviceWith(blocks));
    device->SetID(id);
    device->SetParams({.port = id, .kind = kKindNet});
    CVexoDeviceV2Obj* added = project.AddDevice(std::move(device));
    project.AddVariablesByDevice(*added);
    return added;
}

TEST(Project, ANewOneHasScreensADeviceItsVariablesAndAnAdministrator)
{
    CProjectObj project;
    ASSERT_TRUE(project.OnProjectNew());

    EXPECT_EQ(project.GetViewerNameArray(), QStringList({"SystemStart", "View1", "View2", "CurveView"}));
    EXPECT_EQ(project.GetDefaultViewerName(), "SystemStart");
    EXPECT_FALSE(project.GetViewObjByID(1000)->IsTrendPage());
    EXPECT_TRUE(project.GetViewObjByID(1003)->IsTrendPage());
    EXPECT_EQ(project.GetDeviceObjByID(3000)->GetCommunicationParameter(),
              "RS232<>1,1,9600,N,8,1<>Modbus-RTU");
    EXPECT_EQ(project.GetVariantName_Digital().join(' '), "Var1 Var2 Var3 Var4 Var5 Var6 Var7 Var8");
    EXPECT_EQ(project.GetVariantInternalName("var8"), "I008");
    EXPECT_EQ(project.GetDefaultVariableName(), "Var9");
    EXPECT_EQ(project.GetUserNameA(), QStringList{"Admin"});
    EXPECT_TRUE(project.GetUserObjs()[0]->CheckPassword(""));
    EXPECT_EQ(project.GetTimeSaveDatabase(), 60'000U);
    EXPECT_TRUE(project.IsModified());
    EXPECT_FALSE(project.IsStore());
}

TEST(Project, TheStartScreenIsChosenWithoutRegardToCaseButLookedUpByItsExactName)
{
    CProjectObj project;
    project.Initialize();
    project.SetDefaultViewerName("");
    EXPECT_EQ(project.GetDefaultViewerName(), "SystemStart");

    project.SetProjectProperty(
        {.defaultViewName = "view1", .saveUnit = PeriodUnit::Minute, .saveValue = 1.5F});
    EXPECT_EQ(project.GetDefaultViewerName(), "View1");
    EXPECT_FALSE(project.GetViewObjByID(1000)->IsDefault());
    EXPECT_EQ(project.GetTimeSaveDatabase(), 90'000U);
    EXPECT_EQ(project.GetViewObjByName("view1"), nullptr);
    EXPECT_EQ(project.GetViewObjByName("View1"), project.GetViewObjByID(1001));
}

TEST(Project, RefusesAClashingDeviceAndATakenScriptName)
{
    const ScriptedPrompter prompter;
    CProjectObj project;
    project.Initialize();
    const CVexoDeviceV2Obj* present = project.GetDeviceObjByID(3000);
    auto twin = std::make_unique<CVexoDeviceV2Obj>();
    twin->SetParams({.name = "Twin"});

    EXPECT_TRUE(project.CheckDeviceFits(*twin, present));
    EXPECT_FALSE(project.AddDevice(std::move(twin)));
    EXPECT_TRUE(project.AddScript("Fill"));
    EXPECT_FALSE(project.AddScript("FILL"));
    EXPECT_EQ(prompter.Texts(),
              QStringList({"The port of RS232 is already in use!", "the script is exist!"}));
    EXPECT_EQ(project.GetDeviceObjs().size(), 1U);
}

TEST(Project, RemovingADeviceRemovesExactlyItsVariablesAlsoFromTheTable)
{
    const ScratchProgramFolder folder;
    CProjectObj project;
    project.SetAppPath(folder.Path());
    AddNetworkDevice(project, 1, {{"Q", 0, 0, 1}, {"AM", 0, 0, 1}});
    project.AddVariable_Analog(std::make_unique<CVariableObj>("Var3"));
    project.AddVariable_Analog(std::make_unique<CVariableObj>("Größe"));
    CVexoDeviceV2Obj* kept = AddNetworkDevice(project, 2, {{"Q", 0, 0, 1}});
    project.AddVariablesByDevice(*kept);

    project.RemoveDevice(1);
    EXPECT_EQ(project.GetVariantName_Digital(), QStringList{"Var4"});
    EXPECT_EQ(project.GetVariantName_Analog(), QStringList({"Var3", "Größe"}));
    EXPECT_FALSE(project.IsVariableExist("Var1"));
    EXPECT_EQ(project.GetVariableByName("VAR4")->GetDeviceObj(), kept);

    const std::optional<VariableSet> table = ReadVariableTable(folder.Path("variable.tbl"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Digital().size(), 1U);
    EXPECT_TRUE(table->FindAnalog("GRÖßE"));
}

TEST(Project, VariablesFollowTheirOwnDeviceAndItsLink)
{
    CProjectObj project;
    CVexoDeviceV2Obj* first = AddNetworkDevice(project, 1, {{"AM", 0, 0, 2}});
    AddNetworkDevice(project, 2, {{"AM", 0, 0, 2}});
    project.SetDeviceToVariables();

    first->UpdateData(ReplyTo(*first, 0, "00 05 FF FE"));
    project.PopupRealtimeDataToVariable(*first);
    EXPECT_EQ(project.GetVariableValue("Var2"), -2);
    EXPECT_EQ(project.GetVariableValue("Var4"), 0);
    EXPECT_EQ(project.GetVariableValue_Digital("Var2"), 0);

    project.SetVariableValue("Var1", 9);
    project.PopupRealtimeDataToVariable(*first);
    EXPECT_EQ(project.GetVariableValue_Analog("Var1"), 9);
    // The same bytes again: the variable shows what the controller says, not what was written.
    first->UpdateData(ReplyTo(*first, 0, "00 05 FF FE"));
    project.PopupRealtimeDataToVariable(*first);
    EXPECT_EQ(project.GetVariableValue_Analog("Var1"), 5);

    const QString link = "__CommStatus_2016__(" + first->GetOnlyOneID() + ")";
    EXPECT_EQ(project.GetVariableValue(link), 0);
    first->SetCommStatus(kLinkWorking);
    EXPECT_EQ(project.GetVariableValue(link), 1);
}

TEST(Project, PollsABlockThatAnythingNames)
{
    CProjectObj project;
    const CVexoDeviceV2Obj* device = AddNetworkDevice(project, 1,
                                                      {{"AM", 0, 0, 1},
                                                       {"AM", 0, 1, 1},
                                                       {"AM", 0, 2, 1},
                                                       {"AM", 0, 3, 1},
                                                       {"AM", 0, 4, 1},
                                                       {"AM", 0, 5, 1},
                                                       {"AM", 0, 6, 1}});
    CVexoViewerObj* viewer = project.AddViewer({100, 100});
    viewer->GetEntityContainer()
        .Add(CEntityControlFactory::CreateFromGraphID(kBoxShape))
        ->SetVariable("var1");
    viewer->SetPlotParam(5, {.variable = "Var2"});
    project.AddScript("Fill", {.condition = "Var3>1"})
        ->SetScript({"x=Var4+Var77", "y = GetYCValue(\"Var5\")"});
    AlarmEventList alarms;
    alarms.push_back(std::make_unique<CAlarmEventObj>());
    alarms[0]->AddCondition("Var6", ">", "1");
    project.SetAlarmEventObjs(std::move(alarms));

    project.SetDeviceToVariables();
    project.InitVariableInUse();
    project.InitCommandInUse();
    for (int block = 0; block < 7; ++block)
        EXPECT_EQ(project.IsCommandInUse(*device, block), block < 6) << block;
}

// A reply that brings the bytes that its block shows ends at the block; what else changes the block, its
// device or the devices must have the same reply take effect as it did the first time.
TEST(Project, AReplyOfTheSameBytesTakesEffectAgainAfterAChangeBesideIt)
{
    using Change = std::function<void(CProjectObj&, CVexoDeviceV2Obj&)>;
    const auto lostLink = [](CProjectObj& project, CVexoDeviceV2Obj& device) {
        project.UpdateRealtimeData(RecordFor(device, RecordKind::Status));
    };
    const struct {
        const char* change;
        Change make;
        bool isTaken;
        bool isUpdate;
        std::optional<double> value;
        const char* tag = "";
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, true, false, 5},
        {"a lost link", lostLink, true, true, 5},
        {"a start value", [](auto&, CVexoDeviceV2Obj& device) { device.SetStartValue("AM1", 9); }, true,
         false, 5},
        {"a new run", [](CProjectObj& project, auto&) { project.PrepareForComm(); }, true, true, 5},
        {"other blocks",
         [](auto&, CVexoDeviceV2Obj& device) {
             device.SetDatas({CDeviceDataObj({"AM", 0, 4, 2}), CDeviceDataObj({"AM", 0, 0, 2})});
         },
         true, true, 5},
        {"another address", [](auto&, CVexoDeviceV2Obj& device) { device.SetAddress(2); }, false, false, {}},
        {"a removed device", [](CProjectObj& project, auto&) { project.RemoveDevice(1); }, false, false, {}},
        {"a password's tag", [](auto&, auto&) {}, true, true, 5, "GetPassword,1"},
    };
    for (const auto& c : cases) {
        CProjectObj project;
        CVexoDeviceV2Obj* device = AddNetworkDevice(project, 1, {{"AM", 0, 0, 2}, {"COMMSTATUS", 0, 0, 1}});
        project.SetDeviceToVariables();
        const SHAREMEMORYDATA reply = ReplyTo(*device, 0, "00 05 00 06");
        for (int time = 0; time < 2; ++time)
            ASSERT_EQ(project.UpdateRealtimeData(reply), device) << c.change;
        device->SetUpdateData(false);

        c.make(project, *device);
        SHAREMEMORYDATA again = reply;
        again.SetTag(c.tag);
        const CVexoDeviceV2Obj* taker = project.UpdateRealtimeData(again);
        EXPECT_EQ(taker != nullptr, c.isTaken) << c.change;
        if (!c.value)
            continue;
        EXPECT_EQ(device->IsUpdateData(), c.isUpdate) << c.change;
        EXPECT_EQ(device->GetValue("AM1"), *c.value) << c.change;
    }
}

TEST(Project, ActionsOfOlderFilesFindTheirVariableByItem)
{
    CProjectObj project;
    project.Initialize();
    CDiagramEntity* element = project.GetViewObjByID(1000)->GetEntityContainer().Add(
        CEntityControlFactory::CreateFromGraphID(kBoxShape));
    const struct {
        ActionType type;
        const char* older;
        const char* target;
    } cases[] = {
        {ActionType::SingleControl, "i002", "Var2"},
        {ActionType::SingleControl, "Q001", ""},
        {ActionType::ViewLink, "View1", "View1"},
    };
    for (const auto& c : cases) {
        CAction& action = element->GetAction_Real(kActionSlots[1]);
        action.SetActionType(c.type);
        action.SetActionVariant({});
        action.SetActionVariant_OldVersion(c.older);
        project.SetAppPathToEntity();
        EXPECT_EQ(action.GetActionVariant(), c.target);
    }
}

TEST(Project, AScriptNameStaysInTheScriptFolder)
{
    CProjectObj project;
    project.SetAppPath("/nowhere");
    const CScriptObj* script = project.AddScript("Fill");
    EXPECT_EQ(project.GetScriptPath("Fill"), "/nowhere/Project/Script/Fill.srp");
    EXPECT_EQ(project.GetScriptObjByFullName("/nowhere/project\\script\\FILL.srp"), script);
    for (const char* name : {"../Fill", "..\\..\\Fill", "/tmp/Fill", ""})
        EXPECT_FALSE(project.GetScriptPath(name)) << name;
}

}  // namespace
}  // namespace vexo
