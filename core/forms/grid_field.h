#pragma once

#include "core/forms/field.h"
#include "core/forms/text_grid.h"

class QBoxLayout;

namespace vexo {

/// The base of the fields that edit a list: a grid, room below it, and a column of buttons beside it.
class GridField : public Field
{
protected:
    GridField(const QString& name, const std::vector<TextGrid::Column>& columns, TextGrid::CellText cellText);

    TextGrid& Grid() const { return *m_grid; }
    void AddBelowGrid(QLayout* controls);
    void AddButton(const QString& text, std::function<void()> onClick);
    /// Adds the two buttons that move the current row, by having `swap` exchange it with its neighbour.
    void AddMoveButtons(const std::function<void(int row, int other)>& swap);
    /// Shows the list anew, with `current` chosen if there is such a row.
    void ShowRows(size_t count, int current);

private:
    TextGrid* m_grid;
    QBoxLayout* m_gridColumn;
    QBoxLayout* m_buttons;
};

}  // namespace vexo
