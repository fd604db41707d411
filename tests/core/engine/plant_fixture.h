#pragma once

#include "core/device/realtime_record.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "examples/simulator/simulator.h"
#include "tests/support/test_support.h"

#include <functional>
#include <set>
#include <vector>

namespace vexo {

/// The real application base, which also tells whose alarm sounds, and can make replies late.
class ListeningApp : public CVexoWinApp
{
public:
    void AddAlarm(const CDiagramEntity& element) override;
    void RemoveAlarm(const CDiagramEntity* element) override;
    int GetRealtimeData(char* buffer) override;

    bool holdsRecords = false;
    /// Reorders the records of a fetch, given in the library's order, before the engine sees them.
    std::function<void(std::vector<SHAREMEMORYDATA>&)> rearrange;
    /// Replies to one-time commands that the engine has been given.
    int commandReplies = 0;
    std::set<const CDiagramEntity*> sounding;
    int soundsStarted = 0;
};

/// An engine on the real libraries, whose project has one simulated controller. Its variables are the output
/// "Pump", the registers "Level" and "Setpoint", the global "Batch", and "Orphan", whose device is gone.
class Plant : public testing::Test
{
protected:
    Plant();

    CVexoDeviceV2Obj& AddDevice(const QString& name, int address);
    /// Starts the run and waits until the link has reached the controller. A command that waits longer than
    /// its device's time-out before the link takes it fails, and a link's start takes that long on a loaded
    /// machine.
    [[nodiscard]] bool StartLinked();
    CDiagramEntity& Place(int graphId, const QString& variable, const Rect& rect = {10, 10, 110, 60});
    template <class Kind>
    Kind& Place(const QString& variable, const Rect& rect = {10, 10, 110, 60})
    {
        return static_cast<Kind&>(Place(Kind::kInfo.graphId, variable, rect));
    }
    void DefineAlarm(const QString& variable, const QString& compare, const QString& value);
    /// Those of the alarm definitions, oldest first.
    std::vector<CAlarmEventObj*> Occurrences() const;

    void SetLevel(int value);
    /// Sets the register and waits for the variable.
    [[nodiscard]] bool ReachLevel(int value);
    int PumpCoil() { return simulator.Controller().Get(modbus::Table::Coils, 0); }
    std::shared_ptr<CAction> Push(ActionType type, const QString& target, const QString& value = {});
    [[nodiscard]] bool WaitForEvent(const QString& text);

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    Simulator simulator;
    const int port = simulator.Listen();
    ListeningApp app;
    QStringList events;
    RunEngine engine{app, {.scanPeriodMs = 10}};
    CProjectObj* project = nullptr;
    CVexoDeviceV2Obj* device = nullptr;
    CVexoViewerObj* screen = nullptr;
};

}  // namespace vexo
