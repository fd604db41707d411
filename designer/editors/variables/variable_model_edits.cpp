// How the rows of the variable table are changed.

#include "designer/editors/variables/variable_model.h"

#include "core/platform/names.h"
#include "core/platform/numbers.h"

namespace vexo {
namespace {

QString NameKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString NamePrefixOf(const CVexoDeviceV2Obj& device)
{
    const QString name = device.GetDeviceName().trimmed();
    return IsVariableNameValid(name) ? name : FormatDeviceName(device.GetParams());
}

}  // namespace

bool VariableModel::setData(const QModelIndex& cell, const QVariant& value, int role)
{
    // An editor that was only opened and closed hands back what it was given, which may be rounded.
    if (role != Qt::EditRole || !IsEditable(cell) || value == data(cell, Qt::EditRole))
        return false;

    Row& row = m_rows[static_cast<size_t>(cell.row())];
    CVariableObj& variable = *row.variable;
    if (cell.column() == kName) {
        if (!Rename(variable, value.toString()))
            return false;
    } else if (cell.column() == kDefault) {
        const QString text = value.toString();
        variable.SetDefaultValue(variable.IsDigitalAnalog() ? ParseInt(text) : ParseReal(text));
    } else {
        const int choice = value.toInt();
        if (choice < 0 || choice >= Choices(cell).size())
            return false;
        Choose(row, cell.column(), choice);
    }
    m_isModified = true;
    emit dataChanged(cell.siblingAtColumn(kIndex), cell.siblingAtColumn(kDefault));
    return true;
}

void VariableModel::Choose(Row& row, int column, int choice)
{
    CVariableObj& variable = *row.variable;
    switch (column) {
    case kDevice:
        BindToDevice(variable, choice == 0 ? nullptr : m_devices[static_cast<size_t>(choice - 1)]);
        break;
    case kSource:
        variable.SetUpdateDataType(choice == 0 ? ItemSource::Scan : ItemSource::Upload);
        break;
    case kKind:
        variable.SetDigitalAnalog(choice == 0);
        if (variable.IsDigitalAnalog())
            variable.SetDefaultValue(Truncate(variable.GetDefaultValue()));
        break;
    default:
        variable.SetDataSubName(ItemsFor(variable).at(choice));
        row.isItemProposed = false;
    }
    if (row.isItemProposed || variable.GetDataSubName().isEmpty()) {
        variable.SetDataSubName(ItemsFor(variable).value(0));
        row.isItemProposed = true;
    }
}

void VariableModel::BindToDevice(CVariableObj& variable, CVexoDeviceV2Obj* device)
{
    if (!device || variable.IsGlobal()) {
        variable.SetDataSubName({});
        variable.SetUpdateDataType(ItemSource::Scan);
    }
    variable.SetDeviceID(device ? device->GetOnlyOneID() : QString());
    variable.SetDeviceObj(device);
}

bool VariableModel::Rename(CVariableObj& variable, const QString& text)
{
    const QString name = text.trimmed();
    const int ownUse = NameKey(name) == NameKey(variable.GetName()) ? 1 : 0;
    if (!IsVariableNameValid(name) || m_nameUses.value(NameKey(name)) > ownUse) {
        emit NameRefused();
        return false;
    }
    CountName(variable.GetName(), -1);
    CountName(name, 1);
    variable.SetName(name);
    return true;
}

void VariableModel::CountName(const QString& name, int change)
{
    m_nameUses[NameKey(name)] += change;
}

QString VariableModel::TakeFreeName(const QString& stem, const QString& ending)
{
    QString name = stem + ending;
    for (int number = 2; m_nameUses.value(NameKey(name)) > 0; ++number)
        name = stem + '_' + QString::number(number) + ending;
    CountName(name, 1);
    return name;
}

void VariableModel::Append(std::vector<Row> rows)
{
    if (rows.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size()) - 1);
    std::ranges::move(rows, std::back_inserter(m_rows));
    m_isModified = true;
    endInsertRows();
}

void VariableModel::AddRow()
{
    std::vector<Row> rows;
    rows.push_back({std::make_unique<CVariableObj>()});
    Append(std::move(rows));
}

void VariableModel::AddRowsFor(CVexoDeviceV2Obj& device)
{
    const QString prefix = NamePrefixOf(device);
    std::vector<Row> rows;
    for (const ItemSource source : {ItemSource::Scan, ItemSource::Upload}) {
        const bool isUpload = source == ItemSource::Upload;
        QSet<QString> namedItems;
        for (const Row& row : m_rows) {
            const CVariableObj& present = *row.variable;
            if (present.GetDeviceObj() == &device &&
                (present.GetUpdateDataType() == ItemSource::Upload) == isUpload)
                namedItems << present.GetDataSubName().toCaseFolded();
        }
        for (const bool digital : {true, false}) {
            for (const QString& item : m_items.Names(device, source, digital)) {
                if (namedItems.contains(item.toCaseFolded()))
                    continue;
                const QString name = TakeFreeName(prefix + '_' + item, isUpload ? "_upload" : "");
                auto variable = std::make_unique<CVariableObj>(name, digital);
                BindToDevice(*variable, &device);
                variable->SetUpdateDataType(source);
                variable->SetDataSubName(item);
                rows.push_back({std::move(variable)});
            }
        }
    }
    Append(std::move(rows));
}

void VariableModel::RemoveRows(const std::vector<int>& rows)
{
    beginResetModel();
    for (const int number : rows) {
        Row& row = m_rows[static_cast<size_t>(number)];
        CountName(row.variable->GetName(), -1);
        row.variable.reset();
        m_isModified = true;
    }
    std::erase_if(m_rows, [](const Row& row) { return !row.variable; });
    endResetModel();
}

void VariableModel::Clear()
{
    beginResetModel();
    m_isModified |= !m_rows.empty();
    m_rows.clear();
    m_nameUses.clear();
    endResetModel();
}

}  // namespace vexo
