#include "designer/shell/bars/workspace_bar.h"

#include "core/controls/options_tree.h"
#include "core/model/project.h"
#include "core/platform/application.h"
#include "core/platform/names.h"
#include "workbench/shell/workbench_frame.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QShortcut>

namespace vexo::designer {
namespace {

constexpr int kKindRole = Qt::UserRole;

enum Image { kGroupImage, kScreenImage, kTrendImage, kDeviceImage, kScriptImage };

TreeItemKind KindOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<TreeItemKind>(item->data(0, kKindRole).toInt()) : TreeItemKind::None;
}

class NarrowPanel : public QWidget
{
public:
    QSize sizeHint() const override { return {215, 500}; }
};

}  // namespace

CWorkspaceBar::CWorkspaceBar(WorkbenchFrame& frame)
    : QDockWidget(tr("Output"), &frame)
    , m_frame(frame)
    , m_projectName(new QLineEdit)
    , m_tree(new CTreeOptionsCtrl)
{
    setObjectName("workspace bar");
    m_projectName->setObjectName("project name");
    m_projectName->setReadOnly(true);
    m_projectName->setFocusPolicy(Qt::ClickFocus);
    m_tree->setObjectName("project tree");
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setIconSize({18, 18});
    // On the usual dark highlight the icons could not be seen.
    m_tree->setStyleSheet("QTreeView { selection-background-color: #d3e4f8; selection-color: #1f262e; }"
                          "QTreeView::item { height: 24px; }");

    setWidget(new NarrowPanel);
    auto* column = new QVBoxLayout(widget());
    column->setContentsMargins(4, 4, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_projectName);
    column->addWidget(m_tree);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CWorkspaceBar::StateChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CWorkspaceBar::OpenChosen);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CWorkspaceBar::RequestMenu);
    new QShortcut(Qt::Key_Return, m_tree, this, &CWorkspaceBar::OpenChosen, Qt::WidgetShortcut);
    connect(&frame.Engine(), &RunEngine::ProjectChanged, this, &CWorkspaceBar::RebuildTree);
    RebuildTree();
}

void CWorkspaceBar::SetProjectName(const QString& path)
{
    m_projectName->setText(GetNameFromNamePath(path));
    m_projectName->setToolTip(path);
    m_projectName->setPlaceholderText(m_frame.GetProject() ? tr("Not saved yet") : tr("No project"));
}

void CWorkspaceBar::RebuildTree()
{
    m_tree->Clear();
    m_tree->SetImageListEx({Icon("folder"), Icon("screen"), Icon("trend"), Icon("device"), Icon("script")});
    SetProjectName(m_frame.Engine().Project().GetProjectName());
    if (!m_frame.GetProject())
        return;

    QTreeWidgetItem* group = Insert(TreeItemKind::ViewerGroup, tr("Windows"), kGroupImage);
    for (const auto& viewer : Project().GetViewerObjs()) {
        const int image = viewer->IsTrendPage() ? kTrendImage : kScreenImage;
        Insert(TreeItemKind::Viewer, viewer->GetName(), image, group, viewer->GetID());
    }
    group = Insert(TreeItemKind::DeviceGroup, tr("Device"), kGroupImage);
    for (const auto& device : Project().GetDeviceObjs()) {
        const QString& name = device->GetDeviceName();
        Insert(TreeItemKind::Device, name.isEmpty() ? tr("unknow") : name, kDeviceImage, group,
               device->GetID());
    }
    group = Insert(TreeItemKind::ScriptGroup, tr("Script"), kGroupImage);
    for (const QString& name : Project().GetAllScriptName()) {
        if (!name.isEmpty())
            Insert(TreeItemKind::Script, name, kScriptImage, group);
    }
    m_tree->expandAll();
}

QTreeWidgetItem* CWorkspaceBar::Insert(TreeItemKind kind, const QString& text, int image,
                                       QTreeWidgetItem* parent, int id)
{
    QTreeWidgetItem* item = m_tree->InsertItem(text, image, parent, static_cast<uint32_t>(id));
    item->setData(0, kKindRole, static_cast<int>(kind));
    return item;
}

void CWorkspaceBar::ShowAdded(TreeItemKind group)
{
    RebuildTree();
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = m_tree->topLevelItem(index);
        if (KindOf(item) == group)
            m_tree->setCurrentItem(item->child(item->childCount() - 1));
    }
}

TreeItemKind CWorkspaceBar::GetChosenKind() const
{
    return KindOf(m_tree->currentItem());
}

int CWorkspaceBar::GetChosenId() const
{
    return static_cast<int>(m_tree->GetUserItemData(m_tree->currentItem()));
}

QString CWorkspaceBar::GetChosenText() const
{
    return m_tree->currentItem()->text(0);
}

CProjectObj& CWorkspaceBar::Project() const
{
    return *m_frame.GetProject();
}

void CWorkspaceBar::OpenChosen()
{
    const TreeItemKind kind = GetChosenKind();
    if (kind == TreeItemKind::Viewer)
        m_frame.ShowViewer(Project().GetViewObjByID(GetChosenId()));
    else if (kind == TreeItemKind::Device)
        m_frame.ShowDevice(Project().GetDeviceObjByID(GetChosenId()));
    else if (kind == TreeItemKind::Script && !m_frame.IsRuning())
        EditScript();
}

void CWorkspaceBar::RequestMenu(QPoint position)
{
    QTreeWidgetItem* item = m_tree->itemAt(position);
    if (!item || m_frame.IsRuning())
        return;
    m_tree->setCurrentItem(item);
    emit MenuRequested(m_tree->viewport()->mapToGlobal(position));
}

}  // namespace vexo::designer
