#include "designer/editors/variables/variable_dialog.h"

#include "core/controls/enter_key.h"
#include "core/engine/task_file.h"
#include "core/forms/text_grid.h"
#include "core/model/project.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"
#include "designer/editors/variables/variable_model.h"
#include "workbench/selection/device_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <numeric>

namespace vexo {
namespace {

/// Edits a cell that has choices in a drop-down list.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& cell) const override
    {
        const QStringList choices = cell.data(VariableModel::kChoicesRole).toStringList();
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, cell);
        auto* list = MakeWidget<QComboBox>("choices", {}, parent);
        list->addItems(choices);
        connect(list, &QComboBox::activated, this,
                [self = const_cast<ChoiceDelegate*>(this), list] { emit self->commitData(list); });
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(cell.data(Qt::EditRole).toInt());
        else
            QStyledItemDelegate::setEditorData(editor, cell);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            model->setData(cell, list->currentIndex());
        else
            QStyledItemDelegate::setModelData(editor, model, cell);
    }

protected:
    // The wheel scrolls the table. Left to an open editor, it would bind the variable to another output.
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QStyledItemDelegate::eventFilter(editor, event);
        event->ignore();
        return true;
    }
};

QString DeleteRowsQuestion(const std::vector<int>& rows)
{
    constexpr size_t kRowsNamed = 100;
    QString question = CPropertyVariable::tr("Delete rows");
    for (size_t i = 0; i < std::min(rows.size(), kRowsNamed); ++i)
        question += QString(",[%1]").arg(rows[i] + 1);
    if (rows.size() > kRowsNamed)
        question += CPropertyVariable::tr(" and %1 more").arg(rows.size() - kRowsNamed);
    return question;
}

/// The tasks whose writes name an old name. A task file, like a script's text, is the engineer's.
QStringList TasksNaming(const VariableRenames& renames)
{
    QStringList tasks;
    for (const QString& task : GetTaskNameArray()) {
        const auto writes = ReadTask(task);
        if (writes &&
            std::ranges::any_of(*writes, [&](auto& write) { return renames.Renames(write.variable); }))
            tasks << task;
    }
    return tasks;
}

/// The elements, alarms and actions follow a rename, but the texts of scripts and tasks are the engineer's.
QString TextsToEdit(const VariableRenames& renames, const QStringList& texts)
{
    constexpr qsizetype kNamed = 20;
    QStringList changes;
    for (const auto& [from, to] : renames.Changes())
        changes << CPropertyVariable::tr("%1 is now %2").arg(from, to);
    return CPropertyVariable::tr("Renamed: %1.").arg(FirstItems(changes, kNamed).join(", ")) + "\n\n" +
           CPropertyVariable::tr("Screens, alarms and actions use the new names. Scripts and tasks are not "
                                 "rewritten, and these may still use an old name:") +
           "\n" + FirstItems(texts, kNamed).join('\n');
}

}  // namespace

CPropertyVariable::CPropertyVariable(const CProjectObj& project, QWidget* parent)
    : FormDialog("variable table", tr("Variable define"), parent)
    , m_project(project)
    , m_model(new VariableModel(project, this))
    , m_grid(MakeWidget<KeepsEnter<QTableView>>("grid", {}, this))
{
    AllowResizing();
    SetUpGrid();
    // Queued, so that the editor has closed before the message takes the focus.
    connect(
        m_model, &VariableModel::NameRefused, this,
        [] { ShowError(tr("Invalid variable name!"), kRefusalCaption); }, Qt::QueuedConnection);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const QString& text, const QString& tip, auto command) {
        auto* button = MakeWidget<QPushButton>(name, tip, text);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        buttons->addWidget(button);
    };
    addButton("batch add", tr("&Batch add"), tr("Add a variable for each item of a device"),
              &CPropertyVariable::OnBatchAdd);
    addButton("add", tr("&Add"), tr("Add one variable"), &CPropertyVariable::OnAdd);
    addButton("delete", tr("&Delete"), tr("Delete the selected rows"), &CPropertyVariable::OnDelete);
    addButton("clear", tr("C&lear"), tr("Delete all rows"), &CPropertyVariable::OnClear);
    buttons->addStretch();

    Body().addLayout(buttons);
    Body().addWidget(m_grid);
    resize(940, 560);
}

void CPropertyVariable::SetUpGrid()
{
    m_grid->setModel(m_model);
    SetUpLongTable(*m_grid);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setItemDelegate(new ChoiceDelegate(this));
    m_grid->setEditTriggers(m_grid->editTriggers() | QAbstractItemView::SelectedClicked);
    for (int column = 0; const int width : {60, 180, 90, 80, 120, 250, 100})
        m_grid->setColumnWidth(column++, width);
}

void CPropertyVariable::OnBatchAdd()
{
    CSelectDeviceDlg dialog(m_project, this);
    dialog.SetName(m_project.GetDeviceNameArray().value(0));
    if (!dialog.DoModal())
        return;
    if (CVexoDeviceV2Obj* device = dialog.GetDevice()) {
        m_model->AddRowsFor(*device);
        m_grid->scrollToBottom();
    }
}

void CPropertyVariable::OnAdd()
{
    m_model->AddRow();
    GoToName(m_model->rowCount() - 1);
}

void CPropertyVariable::OnDelete()
{
    const QItemSelection selection = m_grid->selectionModel()->selection();
    const std::vector<int> rows = SelectedRowsOf(*m_grid);
    if (rows.empty())
        return;
    const bool isOneCell = rows.size() == 1 && selection.indexes().size() == 1;
    const QString question =
        isOneCell
            ? tr("Delete [%1],[%2] ?").arg(QString::number(rows[0] + 1), m_model->Variable(rows[0]).GetName())
            : DeleteRowsQuestion(rows);
    if (!Confirm(WithUsers(m_project, m_model->StoredNames(rows), {}, question)))
        return;
    m_model->RemoveRows(rows);
    m_grid->scrollTo(m_model->index(std::min(rows[0], m_model->rowCount() - 1), VariableModel::kIndex));
}

void CPropertyVariable::OnClear()
{
    std::vector<int> rows(static_cast<size_t>(m_model->rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    if (Confirm(WithUsers(m_project, m_model->StoredNames(rows), {}, tr("Delete all?"))))
        m_model->Clear();
}

void CPropertyVariable::GoToName(int row)
{
    const QModelIndex cell = m_model->index(row, VariableModel::kName);
    m_grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    m_grid->scrollTo(cell);
    m_grid->setFocus();
}

bool CPropertyVariable::Commit()
{
    const int row = m_model->FindInvalidName();
    if (row < 0)
        return true;
    ShowError(tr("Invalid variable name,row[%1],col[%2],name[%3]")
                  .arg(row + 1)
                  .arg(int{VariableModel::kName})
                  .arg(m_model->Variable(row).GetName().trimmed()),
              kRefusalCaption);
    GoToName(row);
    return false;
}

QString WithUsers(const CProjectObj& project, const QStringList& variables, QString lead,
                  const QString& question, const QString& deviceId)
{
    constexpr qsizetype kUsersNamed = 15;
    const QStringList users = project.DescribeUsers(variables, deviceId);
    if (!users.isEmpty()) {
        lead += (lead.isEmpty() ? "" : " ") + CPropertyVariable::tr("These would read nothing:") + '\n' +
                FirstItems(users, kUsersNamed).join('\n');
    }
    return lead.isEmpty() ? question : lead + "\n\n" + question;
}

bool DefineVariables(CProjectObj& project, QWidget* parent)
{
    CPropertyVariable dialog(project, parent);
    const VariableModel& model = dialog.GetModel();
    if (!dialog.DoModal() || !model.IsModified())
        return false;
    project.VariableDefine(model.CloneVariables(true), model.CloneVariables(false));
    const VariableRenames renames = model.Renames();
    QStringList texts;
    for (const QString& script : project.RenameVariableReferences(renames))
        texts << CPropertyVariable::tr("Script [%1]").arg(script);
    for (const QString& task : renames.IsEmpty() ? QStringList() : TasksNaming(renames))
        texts << CPropertyVariable::tr("Task [%1]").arg(task);
    if (!texts.isEmpty())
        ShowInformation(TextsToEdit(renames, texts));
    return true;
}

}  // namespace vexo
