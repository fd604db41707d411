#include "core/engine/run_engine.h"

#include "core/device/area.h"
#include "core/engine/packet_link.h"
#include "core/engine/run_state.h"
#include "core/model/project.h"

namespace vexo {
namespace {

constexpr int kExportPeriodMs = 10'000;
constexpr int kStoredCommStatus = -1;

}  // namespace

RunEngine::Run::Run(RunEngine& engine)
    : mode(engine.m_app.GetCommMode())
    , actions(*engine.m_project, engine.m_app.Comm(),
              [&engine](CAction& ended) { engine.doActionResult(ended); })
    , history(*engine.m_project, engine.m_app.Database())
    , buffer(kRealtimeBufferSize)
{}

RunEngine::RunEngine(CVexoWinApp& app, Options options)
    : m_app(app)
    , m_options(options)
    , m_noProject(std::make_unique<CProjectObj>())
{
    connect(&m_scanTimer, &QTimer::timeout, this, &RunEngine::Scan);
    connect(&m_exportTimer, &QTimer::timeout, this, &RunEngine::Scan_Special);
}

RunEngine::~RunEngine()
{
    blockSignals(true);  // those who listen may be half destroyed
    StopRunning();
}

void RunEngine::Init()
{
    if (!std::exchange(m_isHistoryOpen, true))
        m_app.Database().OpenDatabase();
}

const CProjectObj& RunEngine::Project() const
{
    return m_project ? *m_project : *m_noProject;
}

void RunEngine::SetProject(std::unique_ptr<CProjectObj> project)
{
    StopRunning();
    if (m_project)
        emit ProjectClosing();
    m_project = std::move(project);
    emit ProjectChanged();
}

QStringList RunEngine::GetVariantName_All() const
{
    return Project().GetVariantName_Digital() + Project().GetVariantName_Analog();
}

QString RunEngine::FormatVariableNameFromDeviceData(const QString& deviceId,
                                                    const DEVICEDATAITEM& block) const
{
    return Project().GetDeviceObjByOnlyOneID(deviceId) ? EnCodeVariableName(block) : QString();
}

bool RunEngine::IsVariableExist_Digital(const QString& name) const
{
    return Project().IsVariableExist_Digital(name);
}

bool RunEngine::IsVariableExist_Analog(const QString& name) const
{
    return Project().IsVariableExist_Analog(name);
}

double RunEngine::GetVariableValue(const QString& name) const
{
    return Project().GetVariableValue(name);
}

int RunEngine::GetVariableValue_Digital(const QString& name) const
{
    return Project().GetVariableValue_Digital(name);
}

double RunEngine::GetVariableValue_Analog(const QString& name) const
{
    return Project().GetVariableValue_Analog(name);
}

void RunEngine::SetVariableValue_Digital(const QString& name, int value)
{
    if (m_project)
        m_project->SetVariableValue_Digital(name, value);
}

void RunEngine::SetVariableValue_Analog(const QString& name, double value)
{
    if (m_project)
        m_project->SetVariableValue_Analog(name, value);
}

void RunEngine::StartRunning()
{
    if (m_run || !m_project)
        return;
    Init();
    PrepareEnviroment();
    if (!IsClient())
        m_app.CommStart();
    m_scanTimer.start(m_options.scanPeriodMs);
    m_exportTimer.start(kExportPeriodMs);

    emit RunStateChanged(true);
    if (!m_run)
        return;
    AddEvent(kStartupEvent, "system startup...");
    // Each of these runs as it always has, silently never firing, writing or showing; so say it once here.
    for (const QString& fault : m_project->FindDeadReferences())
        AddEvent(kStartupEvent, fault);
}

void RunEngine::PrepareEnviroment()
{
    m_app.RemoveAlarm(nullptr);
    m_project->PrepareForComm();
    m_run = std::make_unique<Run>(*this);
    if (!IsClient())
        CopyAllDeviceCommParamAndCommandToLinquevard();
    m_run->specialElements = m_project->SetEntityStart(true);
    m_run->watches = ElementWatches(*m_project);
}

void RunEngine::CopyAllDeviceCommParamAndCommandToLinquevard()
{
    for (const auto& device : m_project->GetDeviceObjs()) {
        const QString& link = device->GetCommunicationParameter();
        for (int block = 0; device->IsUse() && block < device->GetCommandCount(); ++block) {
            const QString command = device->GetCommand(block);
            if (!link.isEmpty() && !command.isEmpty() && m_project->IsCommandInUse(*device, block))
                m_app.Comm().AddCommand(link, command);
        }
        DEVICEPARAM params = device->GetParams();
        params.extensions[0] = device->IsUse();  // keeps the link of a device that only uploads open
        m_app.Comm().SetCommUserParams(link, params);
    }
}

void RunEngine::StopRunning()
{
    if (m_run)
        emit RunStopping();
    if (!m_run)
        return;
    m_app.RemoveAlarm(nullptr);
    if (!IsClient()) {
        FinishWrites();
        m_app.Comm().Stop();
    }
    m_scanTimer.stop();
    m_exportTimer.stop();
    m_project->SetEntityStart(false);
    m_project->EndOccurrences();

    // Storing an event also commits the rows before it.
    m_isBusy = true;
    AddEvent(kShutdownEvent, "system shutdown...");
    m_isBusy = false;
    m_run.reset();
    emit RunStateChanged(false);
    Announce();
}

void RunEngine::RemoveAlarmAll()
{
    m_app.RemoveAlarm(nullptr);
}

void RunEngine::AddEvent(int type, const QString& text)
{
    AddEvent(type, text, kStoredCommStatus);
}

void RunEngine::AddEvent(int type, const QString& text, int value)
{
    if (text.isEmpty())
        return;
    if (!IsClient() && (type != kCommStatusEvent || value == kStoredCommStatus))
        m_app.Database().SaveEvent(CSaveEvent(GetLocalTime(), type, text));
    ShowEvent(type, text);
}

void RunEngine::ShowEvent(int type, const QString& text)
{
    if (m_project)
        m_project->AddEventToAlarmEventDialog(text);
    if (PacketLink* clients = Clients())
        clients->AddEventToClient(type, text, 0);
    m_news.events.append({type, text});
    if (!m_isBusy)
        Announce();
}

void RunEngine::Announce()
{
    const News news = std::exchange(m_news, {});
    for (const News::Event& event : news.events)
        emit EventShown(event.text, event.type);
    if (news.devicesChanged)
        emit DevicesChanged();
    if (news.alarmEventsChanged)
        emit AlarmEventsChanged();
}

bool RunEngine::IsClient() const
{
    return (m_run ? m_run->mode : m_app.GetCommMode()) == CommMode::Client;
}

PacketLink* RunEngine::Clients() const
{
    return m_run && m_run->mode == CommMode::Server ? m_packetLink : nullptr;
}

}  // namespace vexo
