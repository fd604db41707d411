#pragma once

#include "core/diagram/property_page.h"
#include "core/forms/text_grid.h"

namespace vexo {

/// A page of the alarm sheet: a grid of numbered rows, in which Enter and Escape do not close the sheet.
class AlarmSheetPage : public CDiagramPage
{
    Q_OBJECT

public:
    /// Brings the grid up to date during a run.
    virtual void Refresh() {}

protected:
    /// `columns` follow the row numbers.
    AlarmSheetPage(const QString& gridName, std::vector<TextGrid::Column> columns);

    TextGrid& Grid() const { return *m_grid; }
    /// Shows the rows that were appended since the last call, if there are any.
    void ShowNewRows(size_t rowCount);
    /// Column 0 is the first after the row numbers.
    virtual QString CellText(int row, int column) const = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    TextGrid* m_grid;
};

}  // namespace vexo
