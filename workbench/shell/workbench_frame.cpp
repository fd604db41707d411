#include "workbench/shell/workbench_frame.h"

#include "core/model/project.h"
#include "core/platform/application.h"
#include "workbench/shell/screen_view.h"
#include "workbench/shell/view_area.h"
#include "workbench/users/privileges.h"

#include <QAction>
#include <QApplication>

namespace vexo {

WorkbenchFrame::WorkbenchFrame(CVexoWinApp& app, RunEngine::Options options)
    : CVexoMDIFrameWnd(app, options)
    , m_views(new ViewArea)
    , m_runIcon(Icon("run"))
    , m_stopIcon(Icon("stop"))
    , m_scripts(ScriptVariables::Of(Engine()))
{
    setCentralWidget(m_views);
    CreateSharedCommands();

    const RunEngine* engine = &Engine();
    connect(engine, &RunEngine::RunStateChanged, this, &WorkbenchFrame::FollowRunState);
    connect(engine, &RunEngine::Scanned, this, [this] { m_scripts.Scan_ScriptCondition(); });
    connect(engine, &RunEngine::ProjectClosing, m_views, &ViewArea::CloseAll);
    connect(engine, &RunEngine::ProjectChanged, this, &WorkbenchFrame::UpdateCommands);
    connect(m_views, &ViewArea::ActiveChanged, this, &WorkbenchFrame::UpdateCommands);
    connect(m_views, &ViewArea::Closing, this, &WorkbenchFrame::ReleaseView);
}

WorkbenchFrame::~WorkbenchFrame()
{
    // As children they would outlive the engine and the project that they show.
    m_views->disconnect(this);
    delete m_views;
    delete m_alarmWindow;
}

QAction* WorkbenchFrame::AddCommand(const QString& name, const QString& text, const QString& icon,
                                    const QString& tip, std::function<void()> run, const QKeySequence& key)
{
    auto* action = new QAction(icon.isEmpty() ? QIcon() : Icon(icon), text, this);
    action->setObjectName(name);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    action->setShortcut(key);
    // The keys of the main window also work from the program's other windows, such as the alarm window: a
    // run must stop whichever of them has the focus. A modal dialog still keeps them to itself.
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
    return action;
}

void WorkbenchFrame::CreateSharedCommands()
{
    m_commands.toggleRun =
        AddCommand("toggle run", tr("Start/Stop"), "run", tr("Start or stop the project"), [this] {
            if (IsRuning())
                Engine().StopRunning();
            else
                Engine().StartRunning();
        });
    m_commands.toggleRun->setCheckable(true);
    m_commands.alarmEvent =
        AddCommand("alarm event", tr("Show alarm/event"), "alarm",
                   tr("Alarms, events and the state of the links"), [this] { ShowAlarmEvent(); });
    m_commands.history = AddCommand("history", tr("Historical data parse"), "history",
                                    tr("Query and export stored values"), [this] { ShowHistory(); });
    m_commands.blockParams = AddCommand("block parameters", tr("Block parameters"), "block",
                                        tr("Read and change the parameters of all function blocks"),
                                        [this] { ShowAllBlockParams(); });
    m_commands.removeAllAlarms =
        AddCommand("remove all alarms", tr("Remove all sound alarms"), "mute",
                   tr("Silence every alarm that sounds now"), [this] { Engine().RemoveAlarmAll(); });
    m_commands.removeSoundAlarm = AddCommand("remove sound alarm", tr("Remove sound alarm"), "mute",
                                             tr("Silence the alarm of this element"), [this] {
                                                 if (ScreenView* screen = GetActiveScreen())
                                                     screen->RemoveSoundAlarm();
                                             });
    m_commands.about = AddCommand("about", tr("&About %1...").arg(QCoreApplication::applicationName()),
                                  "about", tr("Show the program's version"), [this] { ShowAbout(); });
    m_commands.exit =
        AddCommand("exit", tr("E&xit"), "exit", tr("Log out and end the program"), [this] { close(); });
}

void WorkbenchFrame::UpdateCommands()
{
    const bool hasProject = GetProject() != nullptr;
    m_commands.toggleRun->setEnabled(hasProject);
    m_commands.toggleRun->setChecked(IsRuning());
    m_commands.toggleRun->setIcon(IsRuning() ? m_stopIcon : m_runIcon);
    m_commands.alarmEvent->setEnabled(hasProject);
    m_commands.history->setEnabled(hasProject);
    m_commands.blockParams->setEnabled(hasProject);
    m_commands.removeAllAlarms->setEnabled(IsRuning());
    const ScreenView* screen = GetActiveScreen();
    m_commands.removeSoundAlarm->setEnabled(screen && screen->CanRemoveSoundAlarm());
}

void WorkbenchFrame::FollowRunState(bool running)
{
    if (running) {
        m_scripts.ScriptThread_LoadScripts(Engine().Project().GetScriptObjs());
        m_scripts.ScriptThread_Start();
        ShowAlarmEvent();
    } else {
        m_scripts.ScriptThread_Stop();
        delete m_alarmWindow;
    }
    UpdateCommands();
}

bool WorkbenchFrame::LogInAndAdopt(std::unique_ptr<CProjectObj> project)
{
    if (!project->Login())
        return false;
    Engine().SetProject(std::move(project));
    return true;
}

bool WorkbenchFrame::LogOut()
{
    return !GetProject() || GetProject()->Logout();
}

QString WorkbenchFrame::GetUserText() const
{
    const CProjectObj* project = GetProject();
    if (!project || project->GetLoginUser().isEmpty())
        return tr("Logout......");
    return tr("User: %1,Privilege: %2")
        .arg(project->GetLoginUser(), GetPrivilegeName(project->GetLoginLevel()));
}

}  // namespace vexo
