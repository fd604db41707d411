// What the variable table shows.

#include "designer/editors/variables/variable_model.h"

#include "core/model/project.h"
#include "core/platform/names.h"
#include "core/platform/numbers.h"

#include <QGuiApplication>
#include <QPalette>

namespace vexo {

VariableModel::VariableModel(const CProjectObj& project, QObject* parent)
    : QAbstractTableModel(parent)
{
    QHash<QString, CVexoDeviceV2Obj*> devicesById;
    for (const auto& device : project.GetDeviceObjs()) {
        if (!devicesById.contains(device->GetOnlyOneID()))
            devicesById.insert(device->GetOnlyOneID(), device.get());
        if (!device->GetDeviceName().isEmpty())
            m_devices.push_back(device.get());
    }
    project.GetVariables().ForEach([&](const CVariableObj& variable) {
        m_rows.push_back({variable.Clone(), variable.GetName()});
        m_rows.back().variable->SetDeviceObj(variable.IsGlobal() ? nullptr
                                                                 : devicesById.value(variable.GetDeviceID()));
        CountName(variable.GetName(), 1);
    });
}

int VariableModel::FindInvalidName() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (!IsVariableNameValid(QStringView(Variable(row).GetName()).trimmed()))
            return row;
    }
    return -1;
}

VariableList VariableModel::CloneVariables(bool digital) const
{
    VariableList variables;
    for (const Row& row : m_rows) {
        if (row.variable->IsDigitalAnalog() == digital)
            variables.push_back(row.variable->Clone());
    }
    return variables;
}

QStringList VariableModel::StoredNames(const std::vector<int>& rows) const
{
    QStringList names;
    for (const int row : rows) {
        if (!RowAt(row).storedName.isEmpty())
            names << RowAt(row).storedName;
    }
    return names;
}

VariableRenames VariableModel::Renames() const
{
    VariableRenames renames;
    for (const Row& row : m_rows) {
        if (!row.storedName.isEmpty() && row.storedName != row.variable->GetName())
            renames.Add(row.storedName, row.variable->GetName());
    }
    return renames;
}

int VariableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int VariableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant VariableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    constexpr const char* kTitles[kColumnCount] = {
        "Index", "Global/device", "Scan/upload", "Property", "Source", "Variable Name", "Default value",
    };
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? tr(kTitles[section]) : QVariant();
}

Qt::ItemFlags VariableModel::flags(const QModelIndex& cell) const
{
    return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable, cell.isValid() && IsEditable(cell));
}

QVariant VariableModel::data(const QModelIndex& cell, int role) const
{
    const CVariableObj& variable = Variable(cell.row());
    switch (role) {
    case Qt::DisplayRole:
        return Text(cell);
    case Qt::EditRole:
        return cell.column() >= kName ? QVariant(Text(cell)) : CurrentChoice(cell);
    case kChoicesRole:
        return Choices(cell);
    case kIsLostRole:
        return IsLost(variable);
    case Qt::BackgroundRole:
        return IsEditable(cell) ? QVariant() : QGuiApplication::palette().button();
    case Qt::ForegroundRole:
        return IsLost(variable) ? QColor(200, 0, 0) : QVariant();
    case Qt::ToolTipRole:
        return IsLost(variable) ? tr("This item no longer exists. The variable reads 0 and writes nothing.")
                                : QVariant();
    default:
        return {};
    }
}

QString VariableModel::Text(const QModelIndex& cell) const
{
    const CVariableObj& variable = Variable(cell.row());
    switch (cell.column()) {
    case kIndex:
        return QString::number(cell.row() + 1);
    case kDevice:
        if (variable.IsGlobal())
            return tr("Global");
        return variable.GetDeviceObj() ? variable.GetDeviceObj()->GetDeviceName() : tr("(missing)");
    case kItem:
        if (variable.IsGlobal())
            return {};
        return IsLost(variable) ? tr("%1 (missing)").arg(variable.GetDataSubName())
                                : variable.GetDataSubName();
    case kName:
        return variable.GetName();
    case kDefault:
        return variable.IsDigitalAnalog() ? QString::number(Truncate(variable.GetDefaultValue()))
                                          : FormatDecimal(variable.GetDefaultValue());
    default:
        return Choices(cell).value(CurrentChoice(cell));
    }
}

QStringList VariableModel::Choices(const QModelIndex& cell) const
{
    const CVariableObj& variable = Variable(cell.row());
    switch (cell.column()) {
    case kDevice: {
        QStringList names{tr("Global")};
        for (const CVexoDeviceV2Obj* device : m_devices)
            names << device->GetDeviceName();
        return names;
    }
    case kSource:
        return variable.IsGlobal() ? QStringList() : QStringList{tr("Scan"), tr("Upload")};
    case kKind:
        return {tr("Digital"), tr("Analog")};
    case kItem:
        return ItemsFor(variable);
    default:
        return {};
    }
}

int VariableModel::CurrentChoice(const QModelIndex& cell) const
{
    const CVariableObj& variable = Variable(cell.row());
    switch (cell.column()) {
    case kDevice: {
        if (variable.IsGlobal())
            return 0;
        const auto found = std::ranges::find(m_devices, variable.GetDeviceObj());
        return found == m_devices.end() ? -1 : static_cast<int>(found - m_devices.begin()) + 1;
    }
    case kSource:
        return variable.GetUpdateDataType() == ItemSource::Upload ? 1 : 0;
    case kKind:
        return variable.IsDigitalAnalog() ? 0 : 1;
    case kItem:
        return static_cast<int>(ItemsFor(variable).indexOf(variable.GetDataSubName()));
    default:
        return -1;
    }
}

QStringList VariableModel::ItemsFor(const CVariableObj& variable) const
{
    const CVexoDeviceV2Obj* device = variable.GetDeviceObj();
    return device ? m_items.Names(*device, variable.GetUpdateDataType(), variable.IsDigitalAnalog())
                  : QStringList();
}

bool VariableModel::IsLost(const CVariableObj& variable) const
{
    if (variable.IsGlobal() || variable.GetDataSubName().isEmpty())
        return false;
    const CVexoDeviceV2Obj* device = variable.GetDeviceObj();
    return !device || !m_items.Contains(*device, variable.GetUpdateDataType(), variable.IsDigitalAnalog(),
                                        variable.GetDataSubName());
}

bool VariableModel::IsEditable(const QModelIndex& cell) const
{
    const CVariableObj& variable = Variable(cell.row());
    switch (cell.column()) {
    case kIndex:
        return false;
    case kSource:
        return !variable.IsGlobal();
    case kItem:
        return !ItemsFor(variable).isEmpty();
    case kName:
    case kDefault:
        return variable.IsGlobal() || !variable.GetDataSubName().isEmpty();
    default:
        return true;
    }
}

}  // namespace vexo
