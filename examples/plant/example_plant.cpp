#include "examples/plant/example_plant.h"

#include "core/model/project.h"
#include "examples/plant/screens.h"

namespace vexo {
namespace {

constexpr struct {
    const char* name;
    const char* item;
} kVariables[] = {
    {"Pump", "Q001"},      {"Valve", "Q002"},    {"PumpRunning", "I001"},
    {"ValveOpen", "I002"}, {"Speed", "AQ001"},   {"Level", "AI001"},
    {"Inflow", "AI002"},   {"Outflow", "AI003"}, {"Pressure", "AI004"},
};

CVexoDeviceV2Obj& AddController(CProjectObj& project, int port)
{
    CVexoDeviceV2Obj& device = *project.AddDevice();
    // The history and the station's device settings go by this id, and must survive a rebuild.
    device.SetOnlyOneID("5E1A07C39B644d21A8F0C6D2174B93E5");
    device.SetParams({.name = "Controller",
                      .port = port,
                      .kind = kKindNet,
                      .protocol = "Modbus-TCP",
                      .specifiedSpeed = true,
                      .period = 200,
                      .periodUnit = PeriodUnit::Millisecond});
    device.SetDatas({CDeviceDataObj({"I", 0, 0, 4}), CDeviceDataObj({"Q", 0, 0, 2}),
                     CDeviceDataObj({"AI", 0, 0, 4}), CDeviceDataObj({"AQ", 0, 0, 1})});
    return device;
}

void AddVariables(CProjectObj& project, const CVexoDeviceV2Obj& device)
{
    VariableList digital;
    VariableList analog;
    for (const auto& row : kVariables) {
        VariableList& list = device.IsDigitalVariable(row.item) ? digital : analog;
        auto& variable = list.emplace_back(std::make_unique<CVariableObj>(row.name));
        variable->SetDeviceID(device.GetOnlyOneID());
        variable->SetDataSubName(row.item);
    }
    analog.push_back(std::make_unique<CVariableObj>("Peak"));
    project.VariableDefine(digital, analog);
    project.GetVariableByName("Level")->SetDefaultValue(40);  // no alarm before the first reply
}

void AddAlarms(CProjectObj& project)
{
    AlarmEventList alarms;
    const auto add = [&](const QString& caption, const QString& compare, int limit) {
        auto& alarm = alarms.emplace_back(std::make_unique<CAlarmEventObj>());
        alarm->SetCaption(caption);
        alarm->AddCondition("Level", compare, QString::number(limit));
    };
    add("Tank level high", ">=", kHighLevel);
    add("Tank level low", "<=", kLowLevel);
    project.SetAlarmEventObjs(std::move(alarms));
}

void AddScript(CProjectObj& project)
{
    const SCRIPTCONDITION everySecond{
        .enabled = true, .periodic = true, .onCondition = false, .period = 1000};
    project.AddScript("TrackPeak", everySecond)
        ->SetScript({"' Remembers the highest level of this run.", "If Level > Peak Then Peak = Level"});
}

}  // namespace

void BuildExamplePlant(CProjectObj& project, int port)
{
    const CVexoDeviceV2Obj& controller = AddController(project, port);
    AddVariables(project, controller);
    AddAlarms(project);
    AddScript(project);
    AddScreens(project, controller.GetOnlyOneID());

    UserList users;
    users.push_back(MakeDefaultUser());
    project.SetUserObjs(std::move(users));
    project.SetProjectProperty({kOverviewName, PeriodUnit::Second, 2});
}

}  // namespace vexo
