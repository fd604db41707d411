#pragma once

#include <QList>

class QAction;
class QMenu;
class QObject;
class QToolBar;

namespace vexo {

class StringTable;

/// The commands of the explorer's window, with their texts, keys and places.
struct ExplorerActions {
    ExplorerActions(const StringTable& texts, QObject* owner);

    /// The open button drops the menu of recent files down.
    QToolBar* CreateToolBar(QMenu* recentFiles) const;
    QList<QAction*> ContextMenu() const;

    QAction* open;
    QAction* close;
    QAction* extract;
    QAction* selectAll;
    QAction* invert;
    QAction* onTop;
    QAction* fileManager;
    QAction* log;
    QAction* help;
    QAction* about;
    QAction* exit;
};

}  // namespace vexo
