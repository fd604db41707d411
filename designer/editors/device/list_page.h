#pragma once

#include "core/diagram/property_page.h"
#include "core/forms/text_grid.h"

namespace vexo {

/// A page that lists numbered records, with "Add", "Edit" and "Delete". A subclass keeps the records.
class ListPage : public CDiagramPage
{
    Q_OBJECT

protected:
    /// `columns` are those that follow "Index".
    explicit ListPage(std::vector<TextGrid::Column> columns);

    virtual int RecordCount() const = 0;
    /// One text for each column.
    virtual QStringList RecordTexts(int row) const = 0;
    /// These two ask the user, who may cancel. A new record goes to the end.
    virtual void AddRecord() = 0;
    virtual void EditRecord(int row) = 0;
    virtual void RemoveRecord(int row) = 0;

    /// Shows the records anew.
    void Refresh() { m_grid->ResetRows(RecordCount()); }
    /// Selects the record and says what is wrong with it. Always false, for `Validate` to return.
    bool RefuseRecord(int row, const QString& reason);

private:
    QString CellText(int row, int column) const;
    void OnAdd();
    void OnEdit();
    void OnDelete();

    TextGrid* m_grid;
};

}  // namespace vexo
