// The commands of the station's main window, and the menus and bars that offer them.

#include "core/model/project.h"
#include "runtime/main_frame.h"
#include "workbench/shell/view_area.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace vexo::station {
namespace {

constexpr QAction* kSeparator = nullptr;

template <class Bar>
void Fill(Bar* bar, std::initializer_list<QAction*> commands)
{
    for (QAction* command : commands) {
        if (command == kSeparator)
            bar->addSeparator();
        else
            bar->addAction(command);
    }
}

}  // namespace

void CMainFrame::CreateCommands()
{
    m_load = AddCommand(
        "load", tr("&Load"), "open", tr("Log out and open another project"), [this] { LoadProject(); },
        QKeySequence::Open);
    m_start =
        AddCommand("start", tr("Start"), "run", tr("Start the project"), [this] { Engine().StartRunning(); });
    m_stop =
        AddCommand("stop", tr("Stop"), "stop", tr("Stop the project"), [this] { Engine().StopRunning(); });
    m_toggleFullScreen =
        AddCommand("full screen", tr("Full screen"), "full-screen",
                   tr("Cover the whole display; Escape returns"), [this] { m_fullScreen.Toggle(); });
    m_selectWindow = AddCommand("select window", tr("Windows select"), "screen",
                                tr("Show another screen or a trend page"), [this] { SelectWindow(); });
    m_selectDevice = AddCommand("select device", tr("Devices select"), "device",
                                tr("Show the modules of a controller"), [this] { SelectDevice(); });
    m_deviceParams =
        AddCommand("device parameters", tr("Modify device parameters"), "device-settings",
                   tr("Change how this station reaches the controllers"), [this] { ModifyDeviceParams(); });
}

void CMainFrame::CreateMenus()
{
    Fill(menuBar()->addMenu(tr("&Project")), {m_load, kSeparator, Commands().exit});
    Fill(menuBar()->addMenu(tr("&Device")), {m_deviceParams});
    Fill(menuBar()->addMenu(tr("Data&base")), {Commands().history});
    Fill(menuBar()->addMenu(tr("&Help")), {Commands().about});
}

void CMainFrame::CreateToolBar()
{
    const SharedCommands& shared = Commands();
    QToolBar* bar = addToolBar(tr("Operate"));
    bar->setObjectName("operate bar");
    bar->toggleViewAction()->setVisible(false);
    Fill(bar, {shared.toggleRun, kSeparator, m_selectWindow, m_selectDevice, m_toggleFullScreen, kSeparator,
               shared.alarmEvent, shared.removeAllAlarms, kSeparator, shared.history, shared.blockParams,
               kSeparator, shared.about});
    // A station waits for this command, so it is spelt out.
    qobject_cast<QToolButton*>(bar->widgetForAction(shared.toggleRun))
        ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CMainFrame::CreateStatusBar()
{
    m_userPane = new QLabel;
    m_userPane->setObjectName("user pane");
    m_userPane->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(m_userPane);
}

void CMainFrame::CreateOperatorMenu()
{
    const SharedCommands& shared = Commands();
    auto* menu = new QMenu(this);
    menu->setObjectName("operator menu");
    Fill(menu, {m_start, m_stop, m_toggleFullScreen, kSeparator, shared.removeSoundAlarm, kSeparator,
                m_selectWindow, m_selectDevice, shared.alarmEvent, kSeparator, shared.history, kSeparator,
                shared.exit});

    Views().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&Views(), &QWidget::customContextMenuRequested, this, [this, menu](QPoint point) {
        UpdateCommands();
        menu->popup(Views().mapToGlobal(point));
    });
}

void CMainFrame::UpdateCommands()
{
    WorkbenchFrame::UpdateCommands();
    const CProjectObj* project = GetProject();
    m_start->setEnabled(project && !IsRuning());
    m_stop->setEnabled(IsRuning());
    m_selectWindow->setEnabled(project);
    m_selectDevice->setEnabled(project);
    m_deviceParams->setEnabled(project && !IsRuning());
    Commands().toggleRun->setIconText(IsRuning() ? m_stop->text() : m_start->text());
    m_userPane->setText(GetUserText());

    const QString program = QCoreApplication::applicationName();
    setWindowTitle(project ? program + " - " + QFileInfo(project->GetProjectName()).completeBaseName()
                           : program);
}

}  // namespace vexo::station
