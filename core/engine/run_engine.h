#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace vexo {

class CAction;
class CProjectObj;
class CVexoDeviceV2Obj;
class CVexoWinApp;
class PacketLink;
struct DEVICEDATAITEM;
struct SHAREMEMORYDATA;

/// The types of the event log.
enum EventType : int { kActionEvent = 0, kStartupEvent = 11, kShutdownEvent = 12, kCommStatusEvent = 13 };

/// Owns the open project and runs it: polling, variables, commands, alarms, history and exports.
///
/// It needs no window and lives on the main thread; scripts reach it through their host's queue. No signal is
/// sent in the middle of a tick, so a handler may open a dialog, stop the run or close the project.
class RunEngine : public QObject
{
    Q_OBJECT

public:
    struct Options {
        int scanPeriodMs = 100;
        /// Whether the frames that controllers send on their own reach the variables.
        bool takesUploads = false;
    };

    RunEngine(CVexoWinApp& app, Options options);
    /// Stops a run, without a signal.
    ~RunEngine() override;

    CVexoWinApp& App() const { return m_app; }
    /// Opens the history. The first run does so if nobody has.
    void Init();

    // The project

    /// Null when none is open.
    CProjectObj* GetProject() const { return m_project.get(); }
    /// For look-ups: without an open project an empty one, in which they find nothing.
    const CProjectObj& Project() const;
    /// Stops the run and deletes the present project. Null leaves none open.
    void SetProject(std::unique_ptr<CProjectObj> project);

    /// The digital variables, then the analog ones.
    QStringList GetVariantName_All() const;
    /// The name of the first item of such a block; empty for an unknown device.
    QString FormatVariableNameFromDeviceData(const QString& deviceId, const DEVICEDATAITEM& block) const;
    bool IsVariableExist_Digital(const QString& name) const;
    bool IsVariableExist_Analog(const QString& name) const;
    double GetVariableValue(const QString& name) const;
    int GetVariableValue_Digital(const QString& name) const;
    double GetVariableValue_Analog(const QString& name) const;
    /// For scripts: these change the variable and send nothing.
    void SetVariableValue_Digital(const QString& name, int value);
    void SetVariableValue_Analog(const QString& name, double value);

    // The run

    bool IsRuning() const { return m_run != nullptr; }
    /// Each does nothing when there is nothing to do; starting needs a project.
    void StartRunning();
    /// Writes that are under way get their time-out to arrive, so that no output is left half operated.
    void StopRunning();
    /// One tick, and the start of the exports that are due. A run calls both by its timers.
    void Scan();
    void Scan_Special();
    /// Silences the alarms that sound now.
    void RemoveAlarmAll();
    /// For the server and client modes. It must outlive the run.
    void SetPacketLink(PacketLink* link) { m_packetLink = link; }

    // Writing (run_engine_commands.cpp)

    /// Asked before every write. It tells the operator why when it refuses.
    void SetWritePermission(std::function<bool()> isAllowed) { m_writePermission = std::move(isAllowed); }
    /// Asks that permission. A dialog that changes a device's settings does so too.
    bool MayWrite() const { return !m_writePermission || m_writePermission(); }
    /// Carries out an operator's write or task. It fails at once outside a run or without permission.
    void PushCommondToDevice(std::shared_ptr<CAction> action);

    /// Each answers null when nothing was sent. Otherwise keep the action until `IsExecuteEnd`, which a stop
    /// brings about too, and read the reply from it.
    std::shared_ptr<CAction> GetBlockParam(int block, int type, int parameter, const QString& deviceId);
    std::shared_ptr<CAction> SetBlockParam(int block, int type, int parameter, const QString& deviceId,
                                           const QString& value);
    std::shared_ptr<CAction> GetParamPassword(const QString& deviceId);
    /// Sends that request to every device in use, and waits for none.
    void SetAllDeviceReadPasswordToLinquevard();
    /// Gives up waiting for a request.
    void RemoveAction(const CAction* action);
    bool CompareParameterPassword(const QString& deviceId, const QString& text) const;
    /// Takes the reply to a one-time command.
    void UpdateActionData(const SHAREMEMORYDATA& record);

    // Events

    /// Stores the event in the history and shows it. An empty text is ignored.
    void AddEvent(int type, const QString& text);
    /// The same, but a link's status is stored only when `value` is -1.
    void AddEvent(int type, const QString& text, int value);

signals:
    /// The last moment to send a command: time to let go of what the operator holds.
    void RunStopping();
    /// The elements are already in the new mode: time to switch views and commands, and to start or stop
    /// scripts.
    void RunStateChanged(bool running);
    /// Ends each tick: time to judge the scripts' conditions.
    void Scanned();
    /// A tick has changed the values or the status of a device.
    void DevicesChanged();
    /// A tick has opened or ended an occurrence, or changed the entry of a link.
    void AlarmEventsChanged();
    /// The text is also queued in the project, for the alarm window. `type` is one of EventType.
    void EventShown(const QString& text, int type);
    /// The project is about to be deleted: let go of its screens and devices.
    void ProjectClosing();
    void ProjectChanged();

private:
    struct Run;
    /// What a tick has to tell when it is over.
    struct News {
        struct Event {
            int type;
            QString text;
        };
        QList<Event> events;
        bool devicesChanged = false;
        bool alarmEventsChanged = false;
    };

    void PrepareEnviroment();
    void CopyAllDeviceCommParamAndCommandToLinquevard();
    void Tick();
    void FinishWrites();
    std::vector<CVexoDeviceV2Obj*> Scan_RealtimeData();
    CVexoDeviceV2Obj* OnGetRealtimeData(const SHAREMEMORYDATA& record);
    void doAdditionInfomation(const SHAREMEMORYDATA& record);
    void doActionResult(CAction& action);
    std::shared_ptr<CAction> Request(const QString& deviceId, const QString& tagWord,
                                     const std::function<QString(const CVexoDeviceV2Obj&)>& command,
                                     const QString& caption);
    void ShowEvent(int type, const QString& text);
    void Announce();
    bool IsClient() const;
    /// Null unless this is a server.
    PacketLink* Clients() const;

    CVexoWinApp& m_app;
    const Options m_options;
    std::unique_ptr<CProjectObj> m_project;
    std::unique_ptr<const CProjectObj> m_noProject;
    std::unique_ptr<Run> m_run;
    PacketLink* m_packetLink = nullptr;
    std::function<bool()> m_writePermission;
    QTimer m_scanTimer;
    QTimer m_exportTimer;
    News m_news;
    bool m_isHistoryOpen = false;
    bool m_isBusy = false;
};

}  // namespace vexo
