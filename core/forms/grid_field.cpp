#include "core/forms/grid_field.h"

#include <QBoxLayout>
#include <QPushButton>

namespace vexo {

GridField::GridField(const QString& name, const std::vector<TextGrid::Column>& columns,
                     TextGrid::CellText cellText)
    : m_grid(new TextGrid(name, columns, std::move(cellText)))
    , m_gridColumn(new QVBoxLayout)
    , m_buttons(new QVBoxLayout)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = static_cast<QBoxLayout*>(layout());
    row->addLayout(m_gridColumn, 1);
    row->addLayout(m_buttons);
    m_gridColumn->addWidget(m_grid, 1);
    m_buttons->addStretch();
}

void GridField::AddBelowGrid(QLayout* controls)
{
    m_gridColumn->addLayout(controls);
}

void GridField::AddButton(const QString& text, std::function<void()> onClick)
{
    m_buttons->insertWidget(m_buttons->count() - 1, MakeButton(text, std::move(onClick)));
}

void GridField::AddMoveButtons(const std::function<void(int, int)>& swap)
{
    const auto move = [this, swap](int step) {
        const int row = m_grid->GetChosenRow();
        const int other = row + step;
        if (row < 0 || other < 0 || other >= m_grid->GetRowCount())
            return;
        swap(row, other);
        ShowRows(m_grid->GetRowCount(), other);
    };
    AddButton("Up", [move] { move(-1); });
    AddButton("Down", [move] { move(1); });
}

void GridField::ShowRows(size_t count, int current)
{
    m_grid->ResetRows(static_cast<int>(count));
    if (current >= 0 && current < m_grid->GetRowCount())
        m_grid->ChooseRow(current);
}

}  // namespace vexo
