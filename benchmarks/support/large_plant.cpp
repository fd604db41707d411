#include "benchmarks/support/large_plant.h"

#include "core/diagram/element_kinds.h"
#include "core/model/project.h"

namespace vexo {
namespace {

constexpr int kBlocks = 4;
constexpr int kRegisters = 100;
constexpr int kVariablesPerElement = 10;
constexpr int kElementsPerScreen = 200;

void AddDevice(CProjectObj& project, int number, VariableList& variables)
{
    CVexoDeviceV2Obj* device = project.AddDevice();
    device->SetID(device->GetID() + number);
    device->SetParams({.port = 20'000 + number, .kind = kKindNet, .protocol = "Modbus-TCP"});
    std::vector<CDeviceDataObj> blocks;
    for (int block = 0; block < kBlocks; ++block)
        blocks.emplace_back(DEVICEDATAITEM{"AM", 0, block * kRegisters, kRegisters});
    device->SetDatas(std::move(blocks));

    for (const QString& item : device->GetDataSubNameArray(false)) {
        auto& variable =
            variables.emplace_back(std::make_unique<CVariableObj>(project.GetDefaultVariableName()));
        variable->SetDeviceID(device->GetOnlyOneID());
        variable->SetDataSubName(item);
    }
}

void AddElements(CProjectObj& project, const VariableList& variables)
{
    const std::span<const ElementKind> kinds = AllElementKinds();
    CViewerObj* screen = nullptr;
    for (int i = 0; i < std::ssize(variables) / kVariablesPerElement; ++i) {
        const int place = i % kElementsPerScreen;
        if (place == 0) {
            screen = project.AddViewer({1920, 1080});
            screen->SetID(kFirstViewerId + i / kElementsPerScreen);
            // The station lists the screens by name, and an operator reaches a nameless one by no way.
            screen->SetViewerParams(QString("Area %1").arg(i / kElementsPerScreen + 1), ViewerKind::Screen);
        }
        CDiagramEntity* element = screen->GetEntityContainer().Add(kinds[i % kinds.size()].create());
        element->SetRect(Rect::FromSize({place % 20 * 96, place / 20 * 108}, {90, 100}));
        element->SetVariable(variables[i * kVariablesPerElement]->GetName());
    }
}

void AddAlarms(CProjectObj& project, const VariableList& variables)
{
    AlarmEventList alarms;
    for (size_t i = 0; i < variables.size(); i += kRegisters) {
        auto& alarm = alarms.emplace_back(std::make_unique<CAlarmEventObj>());
        alarm->SetCaption(variables[i]->GetName() + " is high");
        alarm->AddCondition(variables[i]->GetName(), ">", "30000");
    }
    project.SetAlarmEventObjs(std::move(alarms));
}

}  // namespace

void BuildLargePlant(CProjectObj& project, int devices)
{
    VariableList variables;
    for (int number = 0; number < devices; ++number)
        AddDevice(project, number, variables);
    project.VariableDefine({}, variables);
    AddElements(project, variables);
    AddAlarms(project, variables);
}

}  // namespace vexo
