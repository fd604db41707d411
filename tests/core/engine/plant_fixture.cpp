#include "tests/core/engine/plant_fixture.h"

#include "core/diagram/element_kinds.h"

#include <cstring>

namespace vexo {
namespace {

void AddVariable(VariableList& list, const QString& name, const QString& deviceId = {},
                 const QString& item = {})
{
    list.push_back(std::make_unique<CVariableObj>(name));
    list.back()->SetDeviceID(deviceId);
    list.back()->SetDataSubName(item);
}

}  // namespace

int ListeningApp::GetRealtimeData(char* buffer)
{
    if (holdsRecords)
        return 0;
    const int result = Comm().GetRealtimeData(buffer);
    SHAREMEMORYHEAD head;
    std::memcpy(&head, buffer, sizeof head);
    if (head.count <= 0)
        return result;
    std::vector<SHAREMEMORYDATA> records(static_cast<std::size_t>(head.count));
    std::memcpy(records.data(), buffer + sizeof head, records.size() * sizeof(SHAREMEMORYDATA));
    for (const SHAREMEMORYDATA& record : records)
        commandReplies += record.kind == RecordKind::CommandReply;
    if (rearrange) {
        rearrange(records);
        std::memcpy(buffer + sizeof head, records.data(), records.size() * sizeof(SHAREMEMORYDATA));
    }
    return result;
}

void ListeningApp::AddAlarm(const CDiagramEntity& element)
{
    CVexoWinApp::AddAlarm(element);
    sounding.insert(&element);
    ++soundsStarted;
}

void ListeningApp::RemoveAlarm(const CDiagramEntity* element)
{
    CVexoWinApp::RemoveAlarm(element);
    std::erase_if(sounding, [element](auto* other) { return !element || other == element; });
}

Plant::Plant()
{
    QObject::connect(&engine, &RunEngine::EventShown, [this](const QString& text) { events << text; });
    engine.SetProject(std::make_unique<CProjectObj>());
    project = engine.GetProject();
    screen = project->AddViewer({400, 300});
    device = &AddDevice("Boiler", 1);

    const QString id = device->GetOnlyOneID();
    VariableList digital;
    AddVariable(digital, "Pump", id, device->GetDataSubNameArray(true)[0]);
    VariableList analog;
    AddVariable(analog, "Level", id, device->GetDataSubNameArray(false)[0]);
    AddVariable(analog, "Setpoint", id, device->GetDataSubNameArray(false)[1]);
    AddVariable(analog, "Batch");
    AddVariable(analog, "Orphan", "gone", "AM001");
    project->VariableDefine(digital, analog);
}

CVexoDeviceV2Obj& Plant::AddDevice(const QString& name, int address)
{
    CVexoDeviceV2Obj& added = *project->AddDevice();
    added.SetParams({.name = name,
                     .address = address,
                     .port = port,
                     .kind = kKindNet,
                     .protocol = "Modbus-TCP",
                     .specifiedSpeed = true,
                     .period = 100,
                     .periodUnit = PeriodUnit::Millisecond});
    added.SetDatas({CDeviceDataObj({"Q", 0, 0, 8}), CDeviceDataObj({"AM", 0, 0, 2})});
    return added;
}

bool Plant::StartLinked()
{
    engine.StartRunning();
    return WaitFor([this] { return simulator.ConnectionCount() > 0; });
}

CDiagramEntity& Plant::Place(int graphId, const QString& variable, const Rect& rect)
{
    CDiagramEntity& element =
        *screen->GetEntityContainer().Add(CEntityControlFactory::CreateFromGraphID(graphId));
    element.SetRect(rect);
    element.SetVariable(variable);
    element.SetUseVariableValue(true);
    return element;
}

void Plant::DefineAlarm(const QString& variable, const QString& compare, const QString& value)
{
    AlarmEventList definitions;
    definitions.push_back(std::make_unique<CAlarmEventObj>());
    definitions.back()->SetCaption(variable + compare + value);
    definitions.back()->AddCondition(variable, compare, value);
    project->SetAlarmEventObjs(std::move(definitions));
}

std::vector<CAlarmEventObj*> Plant::Occurrences() const
{
    std::vector<CAlarmEventObj*> found;
    for (const auto& entry : project->GetAlarmEventRuningObjs()) {
        if (entry->GetType() == AlarmEventType::Condition)
            found.push_back(entry.get());
    }
    return found;
}

void Plant::SetLevel(int value)
{
    simulator.Controller().Set(modbus::Table::HoldingRegisters, kMemoryBase, value);
}

bool Plant::ReachLevel(int value)
{
    SetLevel(value);
    return WaitFor([&] { return engine.GetVariableValue("Level") == value; });
}

std::shared_ptr<CAction> Plant::Push(ActionType type, const QString& target, const QString& value)
{
    const auto action = std::make_shared<CAction>();
    action->SetActionType(type);
    action->SetCaption(target);
    action->SetActionVariant(target);
    action->SetActionValue(value);
    engine.PushCommondToDevice(action);
    return action;
}

bool Plant::WaitForEvent(const QString& text)
{
    return WaitFor([&] { return events.contains(text); });
}

}  // namespace vexo
