#pragma once

#include "core/controls/tabbed_bar.h"

namespace vexo::designer {

/// The palette above the views: a tab for each family of elements, and a button for each kind.
class CWorkspaceBarGraph : public CBHTabedReBar
{
    Q_OBJECT

public:
    explicit CWorkspaceBarGraph(QWidget* parent = nullptr);

    /// The tabs can always be browsed.
    void SetToolsEnabled(bool enabled);
    /// 0 checks none.
    void CheckTool(int graphId);

signals:
    void ToolChosen(int graphId);

private:
    QList<QAction*> m_tools;
};

}  // namespace vexo::designer
