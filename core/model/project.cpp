#include "core/model/project.h"

#include "core/device/change_count.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr struct {
    const char* name;
    ViewerKind kind;
} kFirstViewers[] = {
    {"SystemStart", ViewerKind::Screen},
    {"View1", ViewerKind::Screen},
    {"View2", ViewerKind::Screen},
    {"CurveView", ViewerKind::Trend},
};

template <class T, class Test>
T* FindFirst(const std::vector<std::unique_ptr<T>>& objects, const Test& matches)
{
    const auto found =
        std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return matches(*o); });
    return found == objects.end() ? nullptr : found->get();
}

template <class T>
void Erase(std::vector<std::unique_ptr<T>>& objects, const T* victim)
{
    std::erase_if(objects, [victim](const auto& object) { return object.get() == victim; });
}

template <class List, class Getter>
QStringList NamesOf(const List& objects, Getter getName)
{
    QStringList names;
    for (const auto& object : objects)
        names << std::invoke(getName, *object);
    names.removeAll(QString());
    return names;
}

QString MessageOf(DeviceClash clash)
{
    switch (clash) {
    case DeviceClash::MixedSerialKinds:
        return "RS232 and RS485 can not use the same port!";
    case DeviceClash::Rs232PortInUse:
        return "The port of RS232 is already in use!";
    case DeviceClash::Rs485AddressInUse:
        return "On this RS485,the device address is already in use!";
    case DeviceClash::NetworkAddressInUse:
        return "In this network,the device address is already in use!";
    case DeviceClash::NameInUse:
        return "The device name is already in use!";
    default:
        return "Unknow error!";
    }
}

bool IsAimedAtName(ActionType type)
{
    return type == ActionType::ViewLink || type == ActionType::ExitSystem || type == ActionType::Task;
}

}  // namespace

CProjectObj::CProjectObj() = default;

CProjectObj::~CProjectObj()
{
    RemoveAll();
}

void CProjectObj::OnVariableDefine(QWidget* /*parent*/) {}

QImage CProjectObj::GetSoundIcon(int /*index*/) const
{
    return {};
}

void CProjectObj::Initialize()
{
    SetVariableNameIndex(1);
    int id = kFirstViewerId;
    for (const auto& first : kFirstViewers) {
        auto& viewer = m_content.viewers.emplace_back(std::make_unique<CVexoViewerObj>());
        viewer->SetViewerParams(first.name, first.kind);
        viewer->SetDefault(id == kFirstViewerId);
        viewer->SetID(id++);
    }

    DEVICEPARAM params;
    params.ipAddress.clear();
    CVexoDeviceV2Obj* device = AddDevice();
    device->SetParams(params);
    AddVariablesByDevice(*device);
    m_content.users.push_back(MakeDefaultUser());
}

void CProjectObj::RemoveAll()
{
    RemoveAll_AlarmEvent();
    m_variablesOfDevice.clear();
    m_devicesOfLink.clear();
    m_replyRoutes.Clear();
    m_content = {};
    StoreVariableTable();
}

bool CProjectObj::IsModified() const
{
    return m_modified ||
           FindFirst(GetViewerObjs(), [](auto& v) { return v.GetEntityContainer().IsModified(); });
}

void CProjectObj::SetModified(bool modified)
{
    m_modified = modified;
    if (modified)
        return;
    for (const auto& viewer : GetViewerObjs())
        viewer->GetEntityContainer().SetModified(false);
}

PROJECTPROPERTY CProjectObj::GetProjectProperty() const
{
    return {GetDefaultViewerName(), m_content.saveUnit, m_content.saveValue};
}

void CProjectObj::SetProjectProperty(const PROJECTPROPERTY& property)
{
    SetDefaultViewerName(property.defaultViewName);
    m_content.saveUnit = property.saveUnit;
    m_content.saveValue = property.saveValue;
    SetModified(true);
}

uint32_t CProjectObj::GetTimeSaveDatabase() const
{
    double unitMs = 1000;
    if (m_content.saveUnit == PeriodUnit::Minute)
        unitMs = 60'000;
    else if (m_content.saveUnit == PeriodUnit::Hour)
        unitMs = 3'600'000;
    return Truncate<uint32_t>(m_content.saveValue * unitMs);
}

CVexoViewerObj* CProjectObj::GetViewObjByID(int id) const
{
    return FindFirst(GetViewerObjs(), [&](auto& viewer) { return viewer.GetID() == id; });
}

CVexoViewerObj* CProjectObj::GetViewObjByName(const QString& name) const
{
    return FindFirst(GetViewerObjs(), [&](auto& viewer) { return viewer.GetName() == name; });
}

QStringList CProjectObj::GetViewerNameArray() const
{
    return NamesOf(GetViewerObjs(), &CViewerObj::GetName);
}

CVexoViewerObj* CProjectObj::AddViewer(QSize size)
{
    SetModified(true);
    CVexoViewerObj* viewer = m_content.viewers.emplace_back(std::make_unique<CVexoViewerObj>()).get();
    viewer->SetSize(size);
    return viewer;
}

void CProjectObj::RemoveView(int id)
{
    SetModified(true);
    Erase(m_content.viewers, GetViewObjByID(id));
}

QString CProjectObj::GetDefaultViewerName() const
{
    const CViewerObj* start = FindFirst(GetViewerObjs(), [](auto& viewer) { return viewer.IsDefault(); });
    return start ? start->GetName() : QString();
}

void CProjectObj::SetDefaultViewerName(const QString& name)
{
    if (name.isEmpty())
        return;
    for (const auto& viewer : GetViewerObjs())
        viewer->SetDefault(EqualsNoCase(viewer->GetName(), name));
}

bool CProjectObj::FindGraphEntity(const CDiagramEntity* element) const
{
    return FindFirst(GetViewerObjs(), [&](auto& v) { return v.GetEntityContainer().IsEntityValid(element); });
}

std::vector<CDiagramEntity*> CProjectObj::GetEntities(int graphId) const
{
    std::vector<CDiagramEntity*> found;
    ForEachElement([&](CDiagramEntity& element) {
        if (element.FromGraphID(graphId))
            found.push_back(&element);
    });
    return found;
}

void CProjectObj::SetAppPathToEntity()
{
    for (const auto& viewer : GetViewerObjs()) {
        viewer->SetAppPath(m_appPath);
        InitActionVariable2(*viewer);
    }
}

void CProjectObj::InitActionVariable2(CViewerObj& viewer)
{
    const QImage icon = GetSoundIcon(0);
    for (const auto& element : viewer.GetElements()) {
        element->SetAdditionalIcon(icon);
        for (const ActionSlot slot : kActionSlots) {
            CAction& action = element->GetAction_Real(slot);
            const QString& olderName = action.GetActionVariant_OldVersion();
            if (!action.GetActionVariant().isEmpty() || olderName.isEmpty())
                continue;
            const QString name = GetVariantByInternalName(olderName);
            action.SetActionVariant(name.isEmpty() && IsAimedAtName(action.GetActionType()) ? olderName
                                                                                            : name);
        }
    }
}

void CProjectObj::FlashVariableInEntity(CViewerObj& viewer)
{
    for (const auto& element : viewer.GetElements()) {
        const QString name = element->GetVariable();
        if (name.isEmpty() || IsVariableExist(name) || IsVexoVariable(name))
            continue;
        element->SetVariable({});
        element->SetUseVariableValue(false);
    }
}

void CProjectObj::RemoveAlarmAll()
{
    ForEachElement([](CDiagramEntity& element) { element.RemoveAlarm(); });
}

CVexoDeviceV2Obj* CProjectObj::GetDeviceObjByID(int id) const
{
    return FindFirst(GetDeviceObjs(), [&](auto& device) { return device.GetID() == id; });
}

CVexoDeviceV2Obj* CProjectObj::GetDeviceObjByOnlyOneID(const QString& uniqueId) const
{
    return FindFirst(GetDeviceObjs(), [&](auto& device) { return device.FromOnlyOneID(uniqueId); });
}

CVexoDeviceV2Obj* CProjectObj::GetDeviceObjByDeviceName(const QString& name) const
{
    return FindFirst(GetDeviceObjs(), [&](auto& device) { return device.FromName(name); });
}

CVexoDeviceV2Obj* CProjectObj::GetDeviceObjByCommunicationParameter(QByteArrayView link) const
{
    return FindFirst(GetDeviceObjs(), [&](auto& device) { return device.FromCommunicationParameter(link); });
}

std::vector<CVexoDeviceV2Obj*>
CProjectObj::GetDeviceObjListByCommunicationParameter(QByteArrayView link) const
{
    std::vector<CVexoDeviceV2Obj*> found;
    for (const auto& device : GetDeviceObjs()) {
        if (device->FromCommunicationParameter(link))
            found.push_back(device.get());
    }
    return found;
}

QStringList CProjectObj::GetDeviceNameArray() const
{
    return NamesOf(GetDeviceObjs(), &CVexoDeviceV2Obj::GetDeviceName);
}

CVexoDeviceV2Obj* CProjectObj::AddDevice()
{
    SetModified(true);
    ChangeCount::Advance();  // a link variable may name it
    return m_content.devices.emplace_back(std::make_unique<CVexoDeviceV2Obj>()).get();
}

CVexoDeviceV2Obj* CProjectObj::AddDevice(std::unique_ptr<CVexoDeviceV2Obj> device)
{
    if (!device || !CheckDeviceFits(*device))
        return nullptr;
    SetModified(true);
    ChangeCount::Advance();
    return m_content.devices.emplace_back(std::move(device)).get();
}

bool CProjectObj::CheckDeviceFits(const CVexoDeviceV2Obj& device, const CVexoDeviceV2Obj* replaced) const
{
    for (const auto& present : GetDeviceObjs()) {
        const DeviceClash clash = present->IsCommPortAndAddressSame(device);
        if (present.get() != replaced && clash != DeviceClash::None) {
            ShowError(MessageOf(clash), "ERR");
            return false;
        }
    }
    return true;
}

void CProjectObj::RemoveDevice(int id)
{
    SetModified(true);
    const CVexoDeviceV2Obj* device = GetDeviceObjByID(id);
    if (!device)
        return;
    m_content.variables.RemoveIf([device](const CVariableObj& variable) {
        return !variable.IsGlobal() && EqualsNoCase(variable.GetDeviceID(), device->GetOnlyOneID());
    });
    Erase(m_content.devices, device);
    SetDeviceToVariables();
    StoreVariableTable();
}

CScriptObj* CProjectObj::GetScriptObjByName(const QString& name) const
{
    return FindFirst(GetScriptObjs(), [&](auto& script) { return script.FromName(name); });
}

CScriptObj* CProjectObj::GetScriptObjByFullName(const QString& path) const
{
    return FindFirst(GetScriptObjs(), [&](auto& script) {
        const std::optional<QString> own = GetScriptPath(script.GetName());
        return own && EqualsNoCase(*own, WithForwardSlashes(path));
    });
}

std::optional<QString> CProjectObj::GetScriptPath(const QString& name) const
{
    if (!IsBareFileName(name))
        return std::nullopt;
    return ResolveInside(ResolvePath(m_appPath, "Project/Script"), name + ".srp");
}

QStringList CProjectObj::GetAllScriptName() const
{
    return NamesOf(GetScriptObjs(), &CScriptObj::GetName);
}

CScriptObj* CProjectObj::AddScript(const QString& name, const SCRIPTCONDITION& condition)
{
    if (GetScriptObjByName(name)) {
        ShowInformation("the script is exist!");
        return nullptr;
    }
    SetModified(true);
    CScriptObj* script = m_content.scripts.emplace_back(std::make_unique<CScriptObj>()).get();
    script->SetName(name);
    script->SetCondition(condition);
    return script;
}

void CProjectObj::DeleteScript(const QString& name)
{
    SetModified(true);
    Erase(m_content.scripts, GetScriptObjByName(name));
}

QStringList CProjectObj::GetUserNameA() const
{
    return NamesOf(GetUserObjs(), &CUserObj::GetName);
}

void CProjectObj::SetUserObjs(UserList users)
{
    SetModified(true);
    m_content.users = std::move(users);
}

void CProjectObj::SetLoginUser(const QString& name, UserLevel level)
{
    m_loginName = name;
    m_loginLevel = level;
}

void CProjectObj::SetAlarmEventObjs(AlarmEventList definitions)
{
    SetModified(true);
    EndOccurrences();
    m_content.alarms = std::move(definitions);
    ChangeCount::Advance();
}

void CProjectObj::RemoveAll_AlarmEvent()
{
    EndOccurrences();
    m_runningAlarms.clear();
}

void CProjectObj::EndOccurrences()
{
    for (const auto& entry : m_runningAlarms) {
        if (entry->GetOriginalObj())
            entry->Stop();
    }
}

}  // namespace vexo
