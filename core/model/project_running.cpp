// What the project does in a run: it hands records to its devices, and keeps what the alarm window shows.

#include "core/model/project.h"

namespace vexo {
namespace {

constexpr int kEveryAddress = 255;
/// Nobody fetches the texts while the alarm window is closed.
constexpr int kMaxQueuedEvents = 100'000;

QByteArray LinkKey(QByteArrayView link)
{
    return RecordLinkText(link).toLower();
}

/// The key of a record's link, which needs no shortening, in the buffer: every record of a tick asks.
QByteArray LinkKeyOf(const SHAREMEMORYDATA& record, std::array<char, sizeof SHAREMEMORYDATA::link>& buffer)
{
    const QByteArrayView link = record.Link();
    std::ranges::transform(link, buffer.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return QByteArray::fromRawData(buffer.data(), link.size());
}

void ForEachAction(const CProjectObj& project, void (CAction::*operation)())
{
    project.ForEachElement([operation](CDiagramEntity& element) {
        for (const ActionSlot slot : kActionSlots)
            (element.GetAction_Real(slot).*operation)();
    });
}

}  // namespace

void CProjectObj::PrepareForComm()
{
    SetDeviceToVariables();
    for (const auto& device : GetDeviceObjs())
        device->InitInstance();
    GetVariables().ForEach([](CVariableObj& variable) { variable.Init(); });
    for (const auto& definition : GetAlarmEventObjs())
        definition->Init();
    InitVariableInUse();
    InitCommandInUse();
}

void CProjectObj::IndexDevices()
{
    m_devicesOfLink.clear();
    m_replyRoutes.Clear();
    for (const auto& device : GetDeviceObjs())
        m_devicesOfLink[LinkKey(device->GetRecordLink())].push_back(device.get());
}

std::vector<std::weak_ptr<CDiagramEntity>> CProjectObj::SetEntityStart(bool start)
{
    std::vector<std::weak_ptr<CDiagramEntity>> special;
    // The actions' values are part of the design, and a run changes them.
    if (start)
        ForEachAction(*this, &CAction::BackupVariantValue);
    for (const auto& viewer : GetViewerObjs())
        viewer->SetEntityStart(start, &special);
    if (!start)
        ForEachAction(*this, &CAction::RestoreVariantValue);
    return special;
}

CVexoDeviceV2Obj* CProjectObj::UpdateRealtimeData(const SHAREMEMORYDATA& record)
{
    const auto firstTaker = [&](const auto& devices) {
        const auto found =
            std::ranges::find_if(devices, [&](auto& device) { return device->UpdateData(record); });
        return found == devices.end() ? nullptr : &**found;
    };
    if (record.kind == RecordKind::Upload)  // known by its address alone
        return firstTaker(GetDeviceObjs());
    if (CVexoDeviceV2Obj* device = m_replyRoutes.Deliver(record))
        return device;
    std::array<char, sizeof SHAREMEMORYDATA::link> key;
    const auto onLink = m_devicesOfLink.constFind(LinkKeyOf(record, key));
    CVexoDeviceV2Obj* device = onLink == m_devicesOfLink.cend() ? nullptr : firstTaker(*onLink);
    if (device)
        m_replyRoutes.Learn(record, *device);
    return device;
}

CVexoDeviceV2Obj* CProjectObj::UpdateRealtimeData(RecordKind kind, const QString& uniqueId,
                                                  const QString& command, QByteArrayView bytes)
{
    if (uniqueId.isEmpty() || bytes.isEmpty())
        return nullptr;
    for (const auto& device : GetDeviceObjs()) {
        if (device->UpdateData(kind, uniqueId, command, bytes)) {
            PopupRealtimeDataToVariable(*device);
            return device.get();
        }
    }
    return nullptr;
}

void CProjectObj::AddEventToAlarmEventDialog(const QString& text)
{
    if (m_queuedEvents.size() >= kMaxQueuedEvents)
        m_queuedEvents.removeFirst();
    m_queuedEvents << text;
}

CAlarmEventObj* CProjectObj::GetRuningAlarmEventObjByCaption(AlarmEventType type,
                                                             const QString& caption) const
{
    const auto found = std::ranges::find_if(m_runningAlarms, [&](const auto& entry) {
        return entry->GetType() == type && entry->FromCaption(caption);
    });
    return found == m_runningAlarms.end() ? nullptr : found->get();
}

std::vector<CVexoDeviceV2Obj*> CProjectObj::AddCommStatus(QByteArrayView link, int address,
                                                          const QString& status)
{
    std::vector<CVexoDeviceV2Obj*> devices = GetDeviceObjListByCommunicationParameter(link);
    std::erase_if(devices,
                  [&](auto* device) { return address != kEveryAddress && device->GetAddress() != address; });
    for (CVexoDeviceV2Obj* device : devices) {
        device->SetCommStatus(status);
        const QString& name = device->GetDeviceName();
        if (name.isEmpty())
            continue;
        CAlarmEventObj* entry = GetRuningAlarmEventObjByCaption(AlarmEventType::CommStatus, name);
        if (!entry) {
            entry = m_runningAlarms.emplace_back(std::make_unique<CAlarmEventObj>()).get();
            entry->SetType(AlarmEventType::CommStatus);
            entry->SetCaption(name);
        }
        entry->SetCommStatus(status);
    }
    return devices;
}

}  // namespace vexo
