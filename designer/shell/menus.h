#pragma once

#include <QStringList>

class QWidget;

// Where the commands stand. A menu is a list of their names, with "-" for a separator.
namespace vexo::designer {

class CMainFrame;
enum class TreeItemKind;

void CreateMenusAndToolBars(CMainFrame& frame);
/// Appends to a menu or a tool bar.
void AddCommands(QWidget& target, const CMainFrame& frame, const QStringList& names);

QStringList GetScreenMenu(bool running);
QStringList GetTreeMenu(TreeItemKind kind);

}  // namespace vexo::designer
