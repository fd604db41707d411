#include "core/controls/tray_icon.h"
#include "core/platform/application.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "server/server_app.h"
#include "server/window/dialogs.h"
#include "server/window/document_area.h"
#include "server/window/log_view.h"
#include "server/window/main_frame.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace vexo::server {

void CMainFrame::CreateCommands()
{
    CreateFileMenu();
    CreateEditMenu();
    QMenu* view = AddMenu("&View");
    CreateWindowMenu();
    AddCommand(AddMenu("&Help"), {"about", "&About", "Show the version", Needs::Nothing, "about"},
               ShowAboutServer);
    CreateServerMenu();
    CreateToolBar();
    CreateTrayMenu();

    view->addAction(findChild<QToolBar*>()->toggleViewAction());
    QAction* status = view->addAction("&Status Bar");
    status->setObjectName("show status bar");
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void CMainFrame::CreateFileMenu()
{
    QMenu* menu = AddMenu("&File");
    AddCommand(menu, {"new", "&New", "Open a topology window", Needs::Nothing, "relay", QKeySequence::New},
               [this] { m_documents->NewTopology(); });
    AddCommand(menu, {"open", "&Open...", "Open a log file", Needs::Nothing, "open", QKeySequence::Open},
               [this] {
                   const QString path = ChooseFileToOpen("Open", ProgramPath("Log"), kLogFileFilter);
                   if (!path.isEmpty())
                       m_documents->OpenLog(path);
               });
    AddCommand(menu, {"close", "&Close", "Close the window in front", Needs::Document, "close"},
               [this] { m_documents->closeActiveSubWindow(); });
    AddCommand(menu, {"save", "&Save", "Save the log", Needs::LogWindow, "save", QKeySequence::Save},
               [this] { m_documents->CurrentLog()->Save(); });
    AddCommand(menu, {"save as", "Save &As...", "Save the log under another name", Needs::LogWindow},
               [this] { m_documents->CurrentLog()->SaveAs(); });
    menu->addSeparator();
    AddCommand(
        menu,
        {"print", "&Print...", "Print the window in front", Needs::Document, "print", QKeySequence::Print},
        [this] { m_documents->PrintCurrent(); });
    menu->addSeparator();

    QMenu* recent = menu->addMenu("&Recent Files");
    recent->setObjectName("recent files");
    connect(menu, &QMenu::aboutToShow, this, [this, recent] { ListRecentFiles(*recent); });
    menu->addSeparator();
    AddCommand(menu, {"exit", "E&xit", "Stop the relay and end the server", Needs::Nothing, "exit"},
               [this] { Exit(); });
}

void CMainFrame::CreateEditMenu()
{
    const auto onLog = [this](void (QPlainTextEdit::*edit)()) {
        return [this, edit] { (m_documents->CurrentLog()->*edit)(); };
    };
    QMenu* menu = AddMenu("&Edit");
    AddCommand(menu, {"undo", "&Undo", "Undo the last change", Needs::LogWindow, "undo", QKeySequence::Undo},
               onLog(&QPlainTextEdit::undo));
    menu->addSeparator();
    AddCommand(menu, {"cut", "Cu&t", "Cut the selection", Needs::LogWindow, "cut", QKeySequence::Cut},
               onLog(&QPlainTextEdit::cut));
    AddCommand(menu, {"copy", "&Copy", "Copy the selection", Needs::LogWindow, "copy", QKeySequence::Copy},
               onLog(&QPlainTextEdit::copy));
    AddCommand(menu,
               {"paste", "&Paste", "Insert the clipboard", Needs::LogWindow, "paste", QKeySequence::Paste},
               onLog(&QPlainTextEdit::paste));
}

void CMainFrame::CreateWindowMenu()
{
    QMenu* menu = AddMenu("&Window");
    AddCommand(menu, {"log window", "&Log Window", "Open a log window", Needs::Nothing, "log"},
               [this] { m_documents->NewLog(); });
    menu->addSeparator();
    AddCommand(menu, {"next window", "&Next", "Bring the next window to the front", Needs::Document},
               [this] { m_documents->activateNextSubWindow(); });
    AddCommand(menu, {"cascade", "&Cascade", "Let the windows overlap", Needs::Document},
               [this] { m_documents->cascadeSubWindows(); });
    AddCommand(menu, {"tile", "&Tile", "Put the windows side by side", Needs::Document},
               [this] { m_documents->tileSubWindows(); });
}

void CMainFrame::CreateServerMenu()
{
    QMenu* menu = AddMenu("&Server");
    AddCommand(menu, {"start", "&Start", "Start relaying", Needs::StoppedRelay}, [this] { m_app.Start(); });
    AddCommand(menu, {"stop", "S&top", "Close every connection", Needs::RunningRelay},
               [this] { m_app.Stop(); });
    AddCommand(menu, {"run type settings", "S&ettings", "Choose who starts the server"}, [this] {
        RunTypeDialog dialog(this);
        RunDialog(dialog);
    });
    AddCommand(menu, {"set ports", "Server &port", "Set the two ports", Needs::StoppedRelay}, [this] {
        PortDialog dialog(m_app.Settings(), this);
        RunDialog(dialog);
    });
    AddCommand(menu, {"select net card", "&Netcard selection", "Choose the adapter", Needs::StoppedRelay},
               [this] {
                   NetCardDialog dialog(m_app.Settings(), CPalisandrumDLL().GetNetCardInfo(), this);
                   RunDialog(dialog);
               });
}

void CMainFrame::CreateToolBar()
{
    QToolBar* bar = addToolBar("&Toolbar");
    bar->setObjectName("toolbar");
    ShareCommands(*bar, {"new", "open", "save", nullptr, "cut", "copy", "paste", nullptr, "print", nullptr,
                         "about", "log window"});
}

void CMainFrame::CreateTrayMenu()
{
    auto* menu = new QMenu("Taskbar Menu", this);
    menu->setObjectName("tray menu");
    ShareCommands(*menu, {"about", "run type settings", "select net card", nullptr});
    AddCommand(menu, {"show", "&Show", "Show the window"}, [this] { ShowFrame(); });
    ShareCommands(*menu, {"exit"});
    m_tray->setContextMenu(menu);
}

QMenu* CMainFrame::AddMenu(const QString& title)
{
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(title.toLower().remove('&') + " menu");
    return menu;
}

void CMainFrame::AddCommand(QMenu* menu, const Command& command, const std::function<void()>& run)
{
    QAction* action = menu->addAction(command.text);
    action->setObjectName(command.name);
    action->setToolTip(command.tip);
    action->setStatusTip(command.tip);
    action->setShortcut(command.shortcut);
    if (command.icon)
        action->setIcon(Icon(command.icon));
    connect(action, &QAction::triggered, this, [this, needs = command.needs, run] {
        if (IsMet(needs))
            run();
    });
    m_commands.emplace_back(action, command.needs);
}

void CMainFrame::ShareCommands(QWidget& target, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QAction* action = name ? findChild<QAction*>(name) : new QAction(&target);
        action->setSeparator(name == nullptr);
        target.addAction(action);
    }
}

void CMainFrame::ListRecentFiles(QMenu& menu)
{
    menu.clear();
    for (const QString& path : DocumentArea::RecentFiles())
        menu.addAction(QString(path).replace('&', "&&"), this, [this, path] { m_documents->OpenLog(path); });
    menu.setEnabled(!menu.isEmpty());
}

bool CMainFrame::IsMet(Needs needs) const
{
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::RunningRelay:
        return m_app.IsRunning();
    case Needs::StoppedRelay:
        return !m_app.IsRunning();
    case Needs::Document:
        return m_documents->currentSubWindow() != nullptr;
    case Needs::LogWindow:
        return m_documents->CurrentLog() != nullptr;
    }
    return false;
}

void CMainFrame::UpdateCommands()
{
    for (const auto& [action, needs] : m_commands)
        action->setEnabled(IsMet(needs));
}

}  // namespace vexo::server
