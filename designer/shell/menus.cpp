#include "designer/shell/menus.h"

#include "designer/shell/bars/workspace_bar.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/main_frame.h"

#include <QMenuBar>
#include <QToolBar>

namespace vexo::designer {
namespace {

constexpr QSize kToolIconSize(20, 20);

QMenu& AddMenu(CMainFrame& frame, const QString& title, const QStringList& names)
{
    QMenu* menu = frame.menuBar()->addMenu(title);
    menu->setObjectName(QString(title).remove('&').toLower() + " menu");
    AddCommands(*menu, frame, names);
    return *menu;
}

void AddToolBar(CMainFrame& frame, const QString& name, const QStringList& names)
{
    QToolBar* bar = frame.addToolBar(name);
    bar->setObjectName(name);
    bar->setIconSize(kToolIconSize);
    AddCommands(*bar, frame, names);
}

void FillRecentMenu(QMenu& menu, CMainFrame& frame)
{
    menu.clear();
    int number = 0;
    for (const QString& path : CVexoDraftorApp::GetRecentFileList()) {
        const QString text = QString("&%1 ").arg(++number) + QString(path).replace('&', "&&");
        QAction* action = menu.addAction(text, &frame, [&frame, path] { frame.OpenProjectFile(path); });
        action->setObjectName(QString("recent project %1").arg(number));
    }
    menu.setEnabled(number > 0 && !frame.IsRuning());
}

void AddFileMenu(CMainFrame& frame)
{
    QMenu& file = AddMenu(frame, QObject::tr("&File"), {"new", "open"});
    QMenu* recent = file.addMenu(QObject::tr("Open &recent"));
    recent->setObjectName("recent menu");
    QObject::connect(&file, &QMenu::aboutToShow, recent,
                     [recent, &frame] { FillRecentMenu(*recent, frame); });
    AddCommands(file, frame,
                {"close", "-", "save", "save as", "-", "export", "print", "print preview", "-", "exit"});
}

}  // namespace

void AddCommands(QWidget& target, const CMainFrame& frame, const QStringList& names)
{
    for (const QString& name : names) {
        if (name == "-") {
            auto* separator = new QAction(&target);
            separator->setSeparator(true);
            target.addAction(separator);
        } else {
            target.addAction(&frame.Action(name));
        }
    }
}

void CreateMenusAndToolBars(CMainFrame& frame)
{
    AddFileMenu(frame);
    AddMenu(frame, QObject::tr("&Edit"),
            {"undo", "-", "cut", "copy", "paste", "delete", "-", "select all", "selection",
             "multiple drawing", "polyline", "-", "properties"});
    AddMenu(frame, QObject::tr("&View"),
            {"workspace", "info window", "library window", "-", "zoom in", "zoom out", "-", "show grid",
             "snap to grid", "show margin", "snap to margin", "-", "grid size", "grid colour",
             "background colour"});
    AddMenu(frame, QObject::tr("&Arrange"),
            {"align left", "align right", "align top", "align bottom", "same size", "-", "to front", "up",
             "down", "to bottom", "-", "combine", "dispart"});
    AddMenu(frame, QObject::tr("&Project"),
            {"add viewer", "add device", "add script", "-", "variables", "alarm event", "users", "-",
             "project properties", "compile"});
    AddMenu(frame, QObject::tr("&Library"),
            {"library window", "-", "add drawlib", "delete drawlib", "-", "add lib element",
             "delete lib element"});
    AddMenu(frame, QObject::tr("&Run"),
            {"toggle run", "-", "remove all alarms", "block parameters", "history"});
    AddMenu(frame, QObject::tr("&Help"), {"about"});

    AddToolBar(frame, "main tools",
               {"new", "open", "save", "print", "-", "cut", "copy", "paste", "undo", "-", "variables",
                "alarm event", "history", "-", "toggle run", "remove all alarms", "block parameters"});
    AddToolBar(frame, "screen tools",
               {"selection", "multiple drawing", "polyline",     "-",           "zoom in",
                "zoom out",  "show grid",        "snap to grid", "show margin", "snap to margin",
                "-",         "align left",       "align right",  "align top",   "align bottom",
                "-",         "to front",         "to bottom",    "combine",     "dispart",
                "-",         "library window"});
}

QStringList GetScreenMenu(bool running)
{
    if (running)
        return {"remove sound alarm", "alarm event"};
    return {"selection", "-", "cut", "copy", "paste",    "delete",    "select all", "-",         "combine",
            "dispart",   "-", "up",  "down", "to front", "to bottom", "-",          "properties"};
}

QStringList GetTreeMenu(TreeItemKind kind)
{
    switch (kind) {
    case TreeItemKind::ViewerGroup:
        return {"add viewer"};
    case TreeItemKind::DeviceGroup:
        return {"add device"};
    case TreeItemKind::ScriptGroup:
        return {"add script"};
    case TreeItemKind::Viewer:
        return {"edit viewer", "delete viewer"};
    case TreeItemKind::Device:
        return {"edit device", "delete device"};
    case TreeItemKind::Script:
        return {"edit script", "delete script", "script property"};
    default:
        return {};
    }
}

}  // namespace vexo::designer
