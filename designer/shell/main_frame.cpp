#include "designer/shell/main_frame.h"

#include "core/controls/status_bar.h"
#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/composite.h"
#include "core/model/project.h"
#include "core/platform/numbers.h"
#include "core/platform/prompts.h"
#include "core/widgets/window_placement.h"
#include "designer/shell/bars/info_bar.h"
#include "designer/shell/bars/palette_bar.h"
#include "designer/shell/bars/workspace_bar.h"
#include "designer/shell/commands.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/library/library_bar.h"
#include "designer/shell/menus.h"
#include "designer/shell/screen/screen_editor.h"
#include "designer/shell/welcome_page.h"
#include "workbench/shell/view_area.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QSessionManager>
#include <QTimer>

namespace vexo::designer {
namespace {

constexpr RunEngine::Options kEngineOptions{.scanPeriodMs = 10, .takesUploads = true};

enum Pane { kUserPane, kZoomPane, kPositionPane };

constexpr auto kLook = R"(
    QMainWindow > QToolBar { border: none; border-bottom: 1px solid #d9dde2; padding: 2px; spacing: 1px; }
    QDockWidget::title { background: #e4e8ec; padding: 4px 6px; }
    QDockWidget { titlebar-close-icon: url(:/icons/dismiss.svg); titlebar-normal-icon: url(:/icons/undock.svg); }
    QDockWidget::close-button, QDockWidget::float-button { border: none; icon-size: 14px; }
    QTabBar::close-button { image: url(:/icons/dismiss.svg); }
    QTabBar::close-button:hover { background: #d9dde2; border-radius: 3px; }
)";

}  // namespace

CMainFrame::CMainFrame(CVexoDraftorApp& app, QString projectFile)
    : WorkbenchFrame(app, kEngineOptions)
    , m_startProject(std::move(projectFile))
    , m_workspace(new CWorkspaceBar(*this))
    , m_infoBar(new CWorkspaceBarDebug(this, &app.Comm()))
    , m_palette(new CWorkspaceBarGraph(this))
    , m_libraryBar(new CLibraryBar(this))
    , m_status(new CExtStatusControlBar(this))
{
    setObjectName("designer");
    setStyleSheet(kLook);
    setContextMenuPolicy(Qt::NoContextMenu);
    PlaceFirstWindow(*this, {1280, 720});

    CreateCommands();
    CreateMenusAndToolBars(*this);
    CreateBars();
    CreateStatusBar();
    m_welcome = new WelcomePage(*this);
    Views().SetBackdrop(m_welcome);
    UpdateCommands();

    // Without this the end of the desktop session would close the window without a word.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& session) {
            if (!CommitSession(session.allowsInteraction()))
                session.cancel();
        },
        Qt::DirectConnection);
}

CMainFrame::~CMainFrame()
{
    // The views and bars go after this part of the window has, and report changes as they do.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    Engine().disconnect(this);
}

void CMainFrame::Init()
{
    WorkbenchFrame::Init();
    if (!m_startProject.isEmpty())
        OpenProjectFile(m_startProject);
}

void CMainFrame::CreateCommands()
{
    for (const Command& command : AllCommands()) {
        QAction* action = AddCommand(command.name, tr(command.text), command.icon, tr(command.tip), [&] {
            command.run(*this);
            UpdateCommands();
        });
        action->setShortcuts(QKeySequence::listFromString(command.keys));
        action->setCheckable(command.isChecked != nullptr);
        if (IsAboutElements(command.need)) {
            // Elsewhere these keys belong to the tree, the log or a text field.
            removeAction(action);
            Views().addAction(action);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    Commands().toggleRun->setShortcut(Qt::Key_F5);
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        m_actions.insert(action->objectName(), action);
}

QAction& CMainFrame::Action(const QString& name) const
{
    QAction* action = m_actions.value(name);
    if (!action)
        qFatal("There is no command \"%s\".", qPrintable(name));
    return *action;
}

void CMainFrame::ShareTheBottomWithTheAlarmWindow()
{
    // The run has docked its alarm window beside the log. The alarm window keeps the width that shows its
    // columns whole, the log takes the rest, and the lines of the communication trace are long.
    QPointer alarms = findChild<QDockWidget*>("alarm window", Qt::FindDirectChildrenOnly);
    if (!alarms || alarms->isFloating() || dockWidgetArea(alarms) != dockWidgetArea(m_infoBar))
        return;
    // Once both are laid out, their widths make the row.
    QTimer::singleShot(0, this, [this, alarms] {
        if (!alarms || !m_infoBar->isVisible())
            return;
        const int row = m_infoBar->width() + alarms->width();
        const int alarmsWidth = std::min(alarms->sizeHint().width(), alarms->width());
        resizeDocks({m_infoBar, alarms}, {row - alarmsWidth, alarmsWidth}, Qt::Horizontal);
    });
}

void CMainFrame::CreateBars()
{
    addToolBarBreak();
    addToolBar(m_palette);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, m_workspace);
    addDockWidget(Qt::BottomDockWidgetArea, m_infoBar);
    addDockWidget(Qt::RightDockWidgetArea, m_libraryBar);
    m_infoBar->hide();
    m_libraryBar->hide();
    m_libraryBar->SetCommands({&Action("add drawlib"), &Action("delete drawlib"), &Action("add lib element"),
                               &Action("delete lib element")});
    for (QDockWidget* bar : findChildren<QDockWidget*>())
        connect(bar, &QDockWidget::visibilityChanged, this, &CMainFrame::UpdateCommands);

    connect(&Engine(), &RunEngine::EventShown, m_infoBar, [this](const QString& text, int type) {
        // The event tells only that a link was lost; the library's trace tells why.
        const bool isLost = type == kCommStatusEvent && text.endsWith(QLatin1String(" ERROR"));
        m_infoBar->AddText(isLost ? tr("%1 (the cause is on the Communication page)").arg(text) : text);
    });
    connect(&Engine(), &RunEngine::RunStateChanged, this, [this](bool running) {
        m_infoBar->setVisible(running);
        m_palette->setVisible(!running);  // its room makes up for that of the log
        if (running)
            ShareTheBottomWithTheAlarmWindow();
    });
    connect(m_workspace, &CWorkspaceBar::StateChanged, this, &CMainFrame::UpdateCommands);
    connect(m_workspace, &CWorkspaceBar::MenuRequested, this,
            [this](QPoint position) { PopUp(GetTreeMenu(m_workspace->GetChosenKind()), position); });
    connect(m_palette, &CWorkspaceBarGraph::ToolChosen, this, [this](int graphId) {
        if (CvexoDraftorView_Win* editor = GetActiveEditor())
            editor->StartPlacing(graphId);
    });
    connect(m_libraryBar, &CLibraryBar::StateChanged, this, &CMainFrame::UpdateCommands);
    connect(m_libraryBar, &CLibraryBar::PlacingRequested, this, [this](const CDiagramEntity& element) {
        if (CvexoDraftorView_Win* editor = GetActiveEditor())
            editor->StartPlacing(element);
    });
}

void CMainFrame::CreateStatusBar()
{
    const StatusPane panes[] = {{.id = "user", .width = 250, .borderless = true},
                                {.id = "zoom", .width = 100, .borderless = true},
                                {.id = "position", .width = 140, .borderless = true}};
    for (const StatusPane& pane : panes) {
        const int index = m_status->GetPanesCount();
        m_status->AddPane(pane.id, index);
        m_status->PaneInfoSet(index, pane);
    }
    setStatusBar(m_status);
}

ScreenView* CMainFrame::CreateScreenView()
{
    auto* editor = new CvexoDraftorView_Win(Engine());
    connect(editor, &CvexoDraftorView_Win::StateChanged, this, &CMainFrame::UpdateCommands);
    connect(editor, &CvexoDraftorView_Win::MenuRequested, this,
            [this](QPoint position) { PopUp(GetScreenMenu(IsRuning()), position); });
    connect(&editor->GetCanvas(), &CDiagramEditor::PointerMoved, this, [this](QPoint point) {
        m_status->SetPaneText(kPositionPane, tr("X = %1, Y = %2").arg(point.x()).arg(point.y()));
    });
    return editor;
}

CvexoDraftorView_Win* CMainFrame::GetActiveEditor() const
{
    return qobject_cast<CvexoDraftorView_Win*>(GetActiveScreen());
}

void CMainFrame::PopUp(const QStringList& commands, QPoint position)
{
    UpdateCommands();
    auto* menu = new QMenu(this);
    menu->setObjectName("context menu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddCommands(*menu, *this, commands);
    menu->popup(position);
}

void CMainFrame::UpdateCommands()
{
    if (!m_welcome)
        return;  // still being built
    WorkbenchFrame::UpdateCommands();
    Commands().alarmEvent->setText(IsRuning() ? tr("Show alarm/event") : tr("Set alarm/event"));
    Commands().blockParams->setEnabled(IsRuning());
    Commands().history->setEnabled(true);
    for (const Command& command : AllCommands()) {
        QAction& action = Action(command.name);
        action.setEnabled(IsMet(command.need, *this));
        action.setChecked(command.isChecked && command.isChecked(*this));
    }

    const CvexoDraftorView_Win* editor = GetActiveEditor();
    m_palette->SetToolsEnabled(IsMet(Need::EditableScreen, *this));
    m_palette->CheckTool(editor ? editor->GetGrapgElementID() : 0);
    UpdateStatus();
}

void CMainFrame::UpdateStatus()
{
    const CvexoDraftorView_Win* editor = GetActiveEditor();
    m_status->SetPaneText(kUserPane, GetUserText());
    // Without a screen to edit there is no zoom and no position to tell.
    m_status->SetPaneText(kZoomPane,
                          editor ? tr("Zoom = %1").arg(FormatG(editor->GetCanvas().GetZoom())) : QString());
    if (!editor)
        m_status->SetPaneText(kPositionPane, {});

    const CProjectObj* project = GetProject();
    QString title = QCoreApplication::applicationName();
    if (project) {
        const QString file = QFileInfo(project->GetProjectName()).fileName();
        title = tr("%1[*] - %2").arg(file.isEmpty() ? tr("New project") : file, title);
    }
    setWindowTitle(title);
    setWindowModified(project && project->IsModified());
}

void CMainFrame::AddLibraryElement()
{
    const auto* composite =
        dynamic_cast<CDiagramComposite*>(GetActiveEditor()->GetCanvas().GetSelectedObject());
    if (!composite) {
        ShowInformation(tr("A library holds composites. Select the elements and combine them first."));
        return;
    }
    m_libraryBar->show();
    m_libraryBar->AddElement(*composite);
}

}  // namespace vexo::designer
