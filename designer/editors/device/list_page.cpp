#include "designer/editors/device/list_page.h"

#include "core/forms/form_dialog.h"
#include "core/forms/list_buttons.h"
#include "core/platform/prompts.h"

#include <QBoxLayout>
#include <QShortcut>

namespace vexo {

ListPage::ListPage(std::vector<TextGrid::Column> columns)
{
    columns.insert(columns.begin(), {tr("Index"), 50, TextGrid::Column::Look::Index});
    m_grid = new TextGrid(
        "grid", columns, [this](int row, int column) { return CellText(row, column); }, this);
    connect(m_grid, &TextGrid::doubleClicked, this, &ListPage::OnEdit);
    // In the list these keys must not close the sheet.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(key, m_grid, this, &ListPage::OnEdit, Qt::WidgetShortcut);
    new QShortcut(Qt::Key_Escape, m_grid, m_grid, &TextGrid::clearSelection, Qt::WidgetShortcut);

    auto* buttons = new ListButtons(this);
    connect(buttons, &ListButtons::AddClicked, this, &ListPage::OnAdd);
    connect(buttons, &ListButtons::EditClicked, this, &ListPage::OnEdit);
    connect(buttons, &ListButtons::DeleteClicked, this, &ListPage::OnDelete);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
}

QString ListPage::CellText(int row, int column) const
{
    return column == 0 ? QString::asprintf("%02d", row + 1) : RecordTexts(row).value(column - 1);
}

bool ListPage::RefuseRecord(int row, const QString& reason)
{
    m_grid->ChooseRow(row);
    return RefuseField(QString("[%1]: %2").arg(RecordTexts(row).join("],["), reason), m_grid);
}

void ListPage::OnAdd()
{
    const int newRow = RecordCount();
    AddRecord();
    if (RecordCount() == newRow)
        return;
    m_grid->GrowTo(RecordCount());
    m_grid->ChooseRow(newRow);
}

void ListPage::OnEdit()
{
    const int row = m_grid->GetChosenRow();
    if (row < 0)
        return;
    EditRecord(row);
    m_grid->RowChanged(row);
}

void ListPage::OnDelete()
{
    const int row = m_grid->GetChosenRow();
    if (row < 0) {
        ShowError(tr("Must select one record"), kRefusalCaption);
        return;
    }
    if (!Confirm(tr("Delete [%1] ?").arg(RecordTexts(row).join("],["))))
        return;
    RemoveRecord(row);
    Refresh();
}

}  // namespace vexo
