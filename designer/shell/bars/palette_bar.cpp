#include "designer/shell/bars/palette_bar.h"

#include "core/platform/application.h"
#include "designer/shell/bars/palette_tools.h"

#include <QTabBar>
#include <QTabWidget>

namespace vexo::designer {
namespace {

constexpr auto kLook = R"(
    QTabWidget::pane { border: none; }
    QTabBar::tab { border: none; border-bottom: 2px solid transparent; padding: 3px 12px; }
    QTabBar::tab:hover { border-bottom-color: #b9c1ca; }
    QTabBar::tab:selected { border-bottom-color: #256ec4; color: #256ec4; }
    QTabWidget QToolBar { border: none; }
    QTabWidget QToolButton { font-size: 11px; min-width: 46px; }
)";

QAction* MakeAction(const PaletteTool& tool, QObject* parent)
{
    auto* action = new QAction(Icon(QString("tool-") + tool.icon), QObject::tr(tool.text), parent);
    action->setObjectName(QString(tool.text).toLower() + " tool");
    action->setIconText(QObject::tr(tool.shortText ? tool.shortText : tool.text));
    action->setToolTip(action->text());
    action->setStatusTip(
        QObject::tr("%1: click or drag on the screen to place it; Esc ends placing").arg(action->text()));
    action->setCheckable(true);
    action->setData(tool.graphId);
    return action;
}

}  // namespace

CWorkspaceBarGraph::CWorkspaceBarGraph(QWidget* parent)
    : CBHTabedReBar(parent)
{
    setObjectName("palette");
    setWindowTitle(tr("Graph Window"));
    GetTabCtrl().setStyleSheet(kLook);
    GetTabCtrl().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const PaletteGroup& group : GetPaletteGroups()) {
        auto* bar = new QToolBar;
        bar->setObjectName(QString(group.title).toLower() + " tools");
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bar->setIconSize({24, 24});
        for (const PaletteTool& tool : group.tools) {
            QAction* action = MakeAction(tool, this);
            connect(action, &QAction::triggered, this, [this, &tool] { emit ToolChosen(tool.graphId); });
            bar->addAction(action);
            m_tools << action;
        }
        AddBar(bar, tr(group.title));
    }
}

void CWorkspaceBarGraph::SetToolsEnabled(bool enabled)
{
    for (QAction* tool : m_tools)
        tool->setEnabled(enabled);
}

void CWorkspaceBarGraph::CheckTool(int graphId)
{
    for (QAction* tool : m_tools)
        tool->setChecked(tool->data().toInt() == graphId);
}

}  // namespace vexo::designer
