#pragma once

#include "core/model/project.h"
#include "examples/simulator/simulator.h"
#include "examples/simulator/tank_process.h"
#include "runtime/main_frame.h"
#include "runtime/runstage_app.h"
#include "tests/workbench/form_driver.h"

#include <set>

namespace vexo::station {

/// A program folder in which the example plant is published, and the simulated tank that it is bound to.
class InstalledPlant : public testing::Test
{
protected:
    InstalledPlant();

    /// Besides "Admin" the project has the watcher "Walt", whose password is "look".
    void Publish(const std::function<void(CProjectObj&)>& change = {});
    bool IsPumpOn();

    ScratchProgramFolder m_folder;
    Simulator m_simulator;
    const int m_port = m_simulator.Listen();
    TankProcess m_tank{m_simulator.Controller()};
};

/// The station, noting which alarms sound.
class ListenedApp : public CVexoRunstageApp
{
public:
    void AddAlarm(const CDiagramEntity& element) override;
    void RemoveAlarm(const CDiagramEntity* element) override;

    std::set<const CDiagramEntity*> sounding;
};

/// The station's main window on that plant, worked as an operator would.
class Station : public InstalledPlant
{
protected:
    /// Starts the program, or starts it anew, and waits until it has a project or has closed.
    void Launch(const QString& projectFile = {});
    /// Launches, logs in, starts the run and waits for the first values.
    void RunAs(const QString& user, const QString& password = {});
    /// Answers the next login or logout.
    void WillEnter(const QString& user, const QString& password = {});

    QAction& Command(const QString& name) const { return form::Find<QAction>(*m_frame, name); }
    QWidget& Canvas() const;
    void ClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    CDiagramEntity& ElementAt(QPoint point) const;
    double Value(const QString& variable) const { return m_frame->Engine().GetVariableValue(variable); }

    ScriptedPrompter m_prompter;
    std::unique_ptr<ListenedApp> m_app;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace vexo::station
