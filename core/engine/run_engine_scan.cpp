// One tick of a run: records to devices and variables, then actions, history and alarms.

#include "core/device/change_count.h"
#include "core/engine/alarm_scan.h"
#include "core/engine/packet_link.h"
#include "core/engine/run_state.h"
#include "core/engine/timed_export.h"
#include "core/model/project.h"
#include "core/platform/memory.h"
#include "core/platform/text.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace vexo {
namespace {

/// A device's records mostly follow each other, so a device's run of records adds it once.
void AddAtRunStart(std::vector<CVexoDeviceV2Obj*>& devices, CVexoDeviceV2Obj* device)
{
    if (devices.empty() || devices.back() != device)
        devices.push_back(device);
}

/// Keeps the first place of each device. A plant has a few hundred devices, whose runs are searched in
/// sorted order rather than each against all before it.
void KeepFirstOfEach(std::vector<CVexoDeviceV2Obj*>& devices)
{
    std::vector<CVexoDeviceV2Obj*> sorted = devices;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) == sorted.end())
        return;  // as when every device's records came together
    std::vector<CVexoDeviceV2Obj*> once;
    for (CVexoDeviceV2Obj* device : devices) {
        if (std::ranges::find(once, device) == once.end())
            once.push_back(device);
    }
    devices = std::move(once);
}

/// Has the processor fetch the part of the record that a tick reads, from its kind to the start of its tag,
/// while the tick is busy with the record before. The records of a large plant fill a megabyte, more than the
/// processor's nearest cache holds, and they are far enough apart for it not to guess the next one.
void AskForReadPart(const SHAREMEMORYDATA& record)
{
    constexpr std::size_t kCacheLine = 64;
    constexpr std::size_t kReadPart = offsetof(SHAREMEMORYDATA, tag) + 1;
    const char* start = reinterpret_cast<const char*>(&record);
    for (std::size_t at = 0; at < kReadPart; at += kCacheLine)
        __builtin_prefetch(start + at);
    __builtin_prefetch(start + kReadPart - 1);
}

}  // namespace

void RunEngine::Scan()
{
    if (!m_run || m_isBusy)
        return;
    Tick();
    Announce();
    if (m_run)
        emit Scanned();
}

void RunEngine::Tick()
{
    const QScopedValueRollback busy(m_isBusy, true);
    bool hasData = false;
    if (m_packetLink && m_run->mode != CommMode::Local && m_packetLink->Scan_CS())
        hasData = m_news.devicesChanged = m_news.alarmEventsChanged = true;

    std::vector<CVexoDeviceV2Obj*> changed;
    if (m_app.GetRealtimeData(m_run->buffer.data()) > 0) {
        changed = Scan_RealtimeData();
        hasData = true;
    }
    if (hasData)
        m_run->watches.UpdateRealtimeDataToAction(*m_project);
    if (PacketLink* clients = Clients())
        clients->UpdateRealtimeDataToClient(changed);

    m_run->actions.Scan_Action();
    if (!IsClient())
        m_run->history.Scan_DataToDatabase();
    for (const CSaveEvent& notice : m_app.Database().TakeNotices())
        ShowEvent(notice.type, notice.text);

    m_run->watches.Scan_Alarm(*m_project, m_app);
    // Judging the same values again would open and end nothing.
    if (ChangeCount::Now() != m_run->alarmEventsJudgedAt) {
        m_news.alarmEventsChanged |= Scan_AlarmEvent(*m_project);
        m_run->alarmEventsJudgedAt = ChangeCount::Now();
    }
}

void RunEngine::FinishWrites()
{
    constexpr unsigned long kPauseMs = 2;
    const QScopedValueRollback busy(m_isBusy, true);
    const QDeadlineTimer deadline(ActionRunner::kTimeoutMs);
    while (m_run->actions.IsWriting() && !deadline.hasExpired()) {
        QThread::msleep(kPauseMs);
        if (m_app.GetRealtimeData(m_run->buffer.data()) > 0)
            Scan_RealtimeData();
        m_run->actions.Scan_Action();
    }
}

/// Returns the devices that have changed.
std::vector<CVexoDeviceV2Obj*> RunEngine::Scan_RealtimeData()
{
    char* const buffer = m_run->buffer.data();
    SHAREMEMORYHEAD head;
    std::memcpy(&head, buffer, sizeof head);
    const size_t count = std::clamp(head.count, 0, kMaxRealtimeRecords);

    // The library has copied the records in, which makes them live there; a copy of each would cost a tick
    // of a large plant more than its reading.
    const auto* records = std::launder(reinterpret_cast<const SHAREMEMORYDATA*>(buffer + sizeof head));
    static_assert(sizeof head % alignof(SHAREMEMORYDATA) == 0);
    std::vector<CVexoDeviceV2Obj*> answered;
    std::vector<CVexoDeviceV2Obj*> changed;
    const std::span<const SHAREMEMORYDATA> all(records, count);
    for (size_t i = 0; i < all.size(); ++i) {
        if (i + 1 < all.size())
            AskForReadPart(all[i + 1]);
        const SHAREMEMORYDATA& record = all[i];
        CVexoDeviceV2Obj* device = OnGetRealtimeData(record);
        if (!device)
            continue;
        AddAtRunStart(answered, device);
        if (device->IsUpdateData()) {
            AddAtRunStart(changed, device);
            m_run->history.SaveRecordToHistory(record, *device);
            device->SetUpdateData(false);
        }
    }
    // The library writes whole records behind a new head.
    std::memset(buffer, 0, sizeof head);
    KeepFirstOfEach(answered);
    KeepFirstOfEach(changed);

    // Once for each device, however many of its blocks have answered.
    for (CVexoDeviceV2Obj* device : answered)
        m_project->PopupRealtimeDataToVariable(*device);
    m_news.devicesChanged |= !changed.empty();
    return changed;
}

/// Returns the device that took values from the record, or null.
CVexoDeviceV2Obj* RunEngine::OnGetRealtimeData(const SHAREMEMORYDATA& record)
{
    switch (record.kind) {
    case RecordKind::CyclicReply:
        return m_project->UpdateRealtimeData(record);
    case RecordKind::Upload:
        return m_options.takesUploads ? m_project->UpdateRealtimeData(record) : nullptr;
    case RecordKind::Status:
        doAdditionInfomation(record);
        return m_project->UpdateRealtimeData(record);
    case RecordKind::CommandReply:
        UpdateActionData(record);
        break;
    }
    return nullptr;
}

void RunEngine::doAdditionInfomation(const SHAREMEMORYDATA& record)
{
    if (record.result != 0)
        return;
    const QString text = DecodeText(record.StatusText());
    for (CVexoDeviceV2Obj* device : m_project->AddCommStatus(record.Link(), record.address, text)) {
        device->SetCommStatus(record.status);
        AddEvent(kCommStatusEvent, QString("%1 opened %2").arg(device->GetDeviceName(), text), record.status);
        m_news.devicesChanged = m_news.alarmEventsChanged = true;
    }
    if (PacketLink* clients = Clients())
        clients->SendCommStatusToClient(record.Link(), record.address, text);
}

void RunEngine::Scan_Special()
{
    if (m_run && !m_isBusy)
        StartDueExports(m_run->specialElements, *this);
    // Painting and the scan free as much as they take, but what they free leaves holes between what lives on;
    // a station runs for months, and the pages of those holes go back to the system.
    GiveBackFreedMemory();
}

}  // namespace vexo
