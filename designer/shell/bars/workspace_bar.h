#pragma once

#include <QDockWidget>

class QLineEdit;
class QTreeWidgetItem;

namespace vexo {
class CProjectObj;
class CVexoDeviceV2Obj;
class CTreeOptionsCtrl;
class WorkbenchFrame;
}  // namespace vexo

namespace vexo::designer {

enum class TreeItemKind { None, ViewerGroup, DeviceGroup, ScriptGroup, Viewer, Device, Script };

/// The project as a tree of screens, devices and scripts, and the commands that add, edit and delete them.
class CWorkspaceBar : public QDockWidget
{
    Q_OBJECT

public:
    explicit CWorkspaceBar(WorkbenchFrame& frame);

    void SetProjectName(const QString& path);
    void RebuildTree();
    TreeItemKind GetChosenKind() const;

    // These need a project that does not run (workspace_commands.cpp). All but the first of each group act on
    // the chosen item, which must be of their kind.

    void AddViewer();
    void EditViewer();
    void DeleteViewer();

    void AddDevice();
    void EditDevice();
    void DeleteDevice();
    /// Says what goes with the device, and what uses that, before it asks.
    QString DeviceDeletionQuestion(const CVexoDeviceV2Obj& device) const;

    void AddScript();
    void EditScript();
    void EditScriptProperty();
    void DeleteScript();

signals:
    /// Another item is chosen, or the project has changed.
    void StateChanged();
    /// For the chosen item, at a global position.
    void MenuRequested(QPoint position);

private:
    QTreeWidgetItem* Insert(TreeItemKind kind, const QString& text, int image,
                            QTreeWidgetItem* parent = nullptr, int id = 0);
    /// Rebuilds the tree, and chooses the last item of a group.
    void ShowAdded(TreeItemKind group);
    void OpenChosen();
    void RequestMenu(QPoint position);

    CProjectObj& Project() const;
    int GetChosenId() const;
    QString GetChosenText() const;

    WorkbenchFrame& m_frame;
    QLineEdit* m_projectName;
    CTreeOptionsCtrl* m_tree;
};

}  // namespace vexo::designer
