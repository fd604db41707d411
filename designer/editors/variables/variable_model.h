#pragma once

#include "core/diagram/variable_renames.h"
#include "core/model/variable.h"
#include "designer/editors/variables/device_items.h"

#include <QAbstractTableModel>

namespace vexo {

class CProjectObj;

/// Clones of a project's variables as rows: the digital ones, then the analog ones, then what was added.
///
/// A variable that has lost its device or item keeps both and is marked, since any replacement might be the
/// wrong output.
class VariableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { kIndex, kDevice, kSource, kKind, kItem, kName, kDefault, kColumnCount };
    enum Role {
        /// The entries of a cell that is chosen from a list. Such a cell is edited as a position among them.
        kChoicesRole = Qt::UserRole,
        kIsLostRole,
    };

    /// The project must outlive the model, and keep its devices meanwhile.
    explicit VariableModel(const CProjectObj& project, QObject* parent = nullptr);

    const CVariableObj& Variable(int row) const { return *RowAt(row).variable; }
    bool IsModified() const { return m_isModified; }
    /// The first row whose name is not valid, or -1.
    int FindInvalidName() const;
    /// Clones of the variables of one kind, in the order of the rows.
    VariableList CloneVariables(bool digital) const;
    /// The names by which the project knows the variables of those rows, for what uses them.
    QStringList StoredNames(const std::vector<int>& rows) const;
    /// The project's variables that have another name now.
    VariableRenames Renames() const;

    /// Appends a global digital variable without a name.
    void AddRow();
    /// Appends a variable for each item of the device that has none.
    void AddRowsFor(CVexoDeviceV2Obj& device);
    /// `rows` are in ascending order.
    void RemoveRows(const std::vector<int>& rows);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    bool setData(const QModelIndex& cell, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void NameRefused();

private:
    struct Row {
        std::unique_ptr<CVariableObj> variable;
        /// The name by which the project knows the variable; empty for a row that was added.
        QString storedName;
        /// The item is only the first of its list, and follows when the list changes.
        bool isItemProposed = false;
    };

    // Showing (variable_model.cpp)
    const Row& RowAt(int row) const { return m_rows[static_cast<size_t>(row)]; }
    QString Text(const QModelIndex& cell) const;
    QStringList Choices(const QModelIndex& cell) const;
    int CurrentChoice(const QModelIndex& cell) const;
    QStringList ItemsFor(const CVariableObj& variable) const;
    bool IsLost(const CVariableObj& variable) const;
    bool IsEditable(const QModelIndex& cell) const;

    // Changing (variable_model_edits.cpp)
    void Choose(Row& row, int column, int choice);
    void BindToDevice(CVariableObj& variable, CVexoDeviceV2Obj* device);
    bool Rename(CVariableObj& variable, const QString& text);
    QString TakeFreeName(const QString& stem, const QString& ending);
    void CountName(const QString& name, int change);
    void Append(std::vector<Row> rows);

    std::vector<Row> m_rows;
    /// Those that can be chosen, after "Global".
    std::vector<CVexoDeviceV2Obj*> m_devices;
    DeviceItems m_items;
    /// How many rows have each name, case-folded.
    QHash<QString, int> m_nameUses;
    bool m_isModified = false;
};

}  // namespace vexo
