#include "workbench/alarms/grid_page.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace vexo {

AlarmSheetPage::AlarmSheetPage(const QString& gridName, std::vector<TextGrid::Column> columns)
{
    setObjectName(gridName + " page");
    columns.insert(columns.begin(), {tr("Index"), 64, TextGrid::Column::Look::Index});
    m_grid = new TextGrid(gridName, columns, [this](int row, int column) {
        return column == 0 ? QString::asprintf("%02d", row + 1) : CellText(row, column - 1);
    });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
}

void AlarmSheetPage::ShowNewRows(size_t rowCount)
{
    if (std::cmp_equal(rowCount, m_grid->GetRowCount()))
        return;
    m_grid->GrowTo(static_cast<int>(rowCount));
    m_grid->ScrollToRow(m_grid->GetRowCount() - 1);
}

void AlarmSheetPage::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        CDiagramPage::keyPressEvent(event);
}

}  // namespace vexo
