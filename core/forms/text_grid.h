#pragma once

#include <QTableView>

#include <functional>

namespace vexo {

/// Gives a table, which must have its model, the common look, scroll bars that show where the view is as a
/// screen's do, and keeps it quick with very many rows.
void SetUpLongTable(QTableView& table);
/// The rows that have a selected cell, in ascending order.
std::vector<int> SelectedRowsOf(const QTableView& table);

/// A read-only grid that asks its owner for the texts of the cells in view and keeps none itself, so that its
/// speed does not depend on the number of rows.
class TextGrid : public QTableView
{
    Q_OBJECT

public:
    struct Column {
        enum class Look { Text, Centered, Index };

        QString caption;
        int width = 100;  ///< the last column also takes the spare room
        Look look = Look::Text;
    };
    using CellText = std::function<QString(int row, int column)>;

    TextGrid(const QString& name, const std::vector<Column>& columns, CellText cellText,
             QWidget* parent = nullptr);

    int GetRowCount() const;
    /// The owner has replaced its rows; nothing is selected afterwards.
    void ResetRows(int count);
    /// The owner has appended rows and now has this many. The selection stays.
    void GrowTo(int count);
    void RowChanged(int row);

    /// The selected row with the focus, else the first selected row, else -1.
    int GetChosenRow() const;
    /// In ascending order.
    std::vector<int> GetSelectedRows() const;
    /// Selects the row alone and brings it into view.
    void ChooseRow(int row);
    /// A hidden grid does it when it is shown.
    void ScrollToRow(int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Model;

    Model* m_model;
    int m_columnsWidth = 0;
    int m_rowToShow = -1;
};

}  // namespace vexo
