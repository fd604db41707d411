#include "core/model/project.h"

#include "core/platform/files.h"
#include "core/platform/numbers.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace vexo {
namespace {

constexpr QStringView kLinkVariablePrefix = u"__CommStatus_2016__(";

QString DeviceIdOfLinkVariable(const QString& name)
{
    return name.sliced(kLinkVariablePrefix.size()).chopped(1);
}

QStringList NamesOf(const VariableList& variables)
{
    QStringList names;
    names.reserve(std::ssize(variables));
    for (const auto& variable : variables)
        names << variable->GetName();
    return names;
}

double ValueOf(const CVariableObj* variable)
{
    return variable ? variable->GetRealtimeValue() : 0;
}

void SetValue(CVariableObj* variable, double value)
{
    if (!variable)
        return;
    variable->SetRealtimeValue(value);
    if (CVexoDeviceV2Obj* device = variable->GetDeviceObj())
        device->SetStartValue(variable->GetDataSubName(), value);
}

}  // namespace

QStringList CProjectObj::GetVariantName_Digital() const
{
    return NamesOf(GetDigitalVarObjs());
}

QStringList CProjectObj::GetVariantName_Analog() const
{
    return NamesOf(GetAnalogVarObjs());
}

QString CProjectObj::GetVariantInternalName(const QString& name) const
{
    const CVariableObj* variable = GetVariableByName(name);
    return variable ? variable->GetDataSubName() : QString();
}

QString CProjectObj::GetVariantByInternalName(const QString& itemName) const
{
    for (const VariableList* list : {&GetDigitalVarObjs(), &GetAnalogVarObjs()}) {
        for (const auto& variable : *list) {
            if (variable->FromDataSubName(itemName))
                return variable->GetName();
        }
    }
    return {};
}

bool CProjectObj::IsVexoVariable(const QString& name)
{
    return name.endsWith(')') && name.startsWith(kLinkVariablePrefix);
}

double CProjectObj::GetVariableValue(const QString& name) const
{
    if (!IsVexoVariable(name))
        return ValueOf(GetVariableByName(name));
    const CVexoDeviceV2Obj* device = GetDeviceObjByOnlyOneID(DeviceIdOfLinkVariable(name));
    return device && device->IsCommOK() ? 1 : 0;
}

std::optional<double> CProjectObj::GetArrivedValue(const QString& name) const
{
    if (IsVexoVariable(name)) {
        const CVexoDeviceV2Obj* device = GetDeviceObjByOnlyOneID(DeviceIdOfLinkVariable(name));
        return device && device->IsCommStatusKnown() ? std::optional(GetVariableValue(name)) : std::nullopt;
    }
    const CVariableObj* variable = GetVariableByName(name);
    return variable && variable->HasValue() ? std::optional(variable->GetRealtimeValue()) : std::nullopt;
}

const CVariableObj* CProjectObj::Resolve(const ResolvedName& name) const
{
    if (name.m_revision != GetVariables().Revision()) {
        name.m_variable = IsVexoVariable(name.Name()) ? nullptr : GetVariableByName(name.Name());
        name.m_revision = GetVariables().Revision();
    }
    return name.m_variable;
}

double CProjectObj::GetVariableValue(const ResolvedName& name) const
{
    const CVariableObj* variable = Resolve(name);
    return variable ? variable->GetRealtimeValue() : GetVariableValue(name.Name());
}

std::optional<double> CProjectObj::GetArrivedValue(const ResolvedName& name) const
{
    const CVariableObj* variable = Resolve(name);
    if (!variable)
        return GetArrivedValue(name.Name());
    return variable->HasValue() ? std::optional(variable->GetRealtimeValue()) : std::nullopt;
}

int CProjectObj::GetVariableValue_Digital(const QString& name) const
{
    return Truncate(ValueOf(GetVariables().FindDigital(name)));
}

double CProjectObj::GetVariableValue_Analog(const QString& name) const
{
    return ValueOf(GetVariables().FindAnalog(name));
}

void CProjectObj::SetVariableValue(const QString& name, double value)
{
    SetValue(GetVariableByName(name), value);
}

void CProjectObj::SetVariableValue_Digital(const QString& name, int value)
{
    SetValue(GetVariables().FindDigital(name), value);
}

void CProjectObj::SetVariableValue_Analog(const QString& name, double value)
{
    SetValue(GetVariables().FindAnalog(name), value);
}

QString CProjectObj::GetDefaultVariableName()
{
    const int32_t number = m_content.nextVariableNumber;
    m_content.nextVariableNumber = number < std::numeric_limits<int32_t>::max() ? number + 1 : 1;
    return QString("Var%1").arg(number);
}

void CProjectObj::AddVariablesByDevice(CVexoDeviceV2Obj& device)
{
    for (const bool digital : {true, false}) {
        QSet<QString> namedItems;
        for (const auto& present : digital ? GetDigitalVarObjs() : GetAnalogVarObjs()) {
            if (EqualsNoCase(present->GetDeviceID(), device.GetOnlyOneID())) {
                present->SetDeviceObj(&device);
                namedItems << present->GetDataSubName().toCaseFolded();
            }
        }
        for (const QString& item : device.GetDataSubNameArray(digital)) {
            QString name = GetDefaultVariableName();
            if (item.isEmpty() || namedItems.contains(item.toCaseFolded()))
                continue;
            while (IsVariableExist(name))  // or elements would reach the older variable's output by this name
                name = GetDefaultVariableName();
            namedItems << item.toCaseFolded();
            auto variable = std::make_unique<CVariableObj>(name, digital);
            variable->SetDeviceID(device.GetOnlyOneID());
            variable->SetDeviceObj(&device);
            variable->SetDataSubName(item);
            m_content.variables.Add(std::move(variable));
        }
    }
    StoreVariableTable();
    SetModified(true);
}

bool CProjectObj::AddVariable_Digital(std::unique_ptr<CVariableObj> variable)
{
    return AddVariable(std::move(variable), true);
}

bool CProjectObj::AddVariable_Analog(std::unique_ptr<CVariableObj> variable)
{
    return AddVariable(std::move(variable), false);
}

bool CProjectObj::AddVariable(std::unique_ptr<CVariableObj> variable, bool digital)
{
    if (!variable)
        return false;
    bool isTaken = false;
    for (const auto& present : digital ? GetDigitalVarObjs() : GetAnalogVarObjs()) {
        if (present->FromDataSubName(variable->GetDataSubName()) &&
            EqualsNoCase(present->GetDeviceID(), variable->GetDeviceID())) {
            present->SetDeviceObj(variable->GetDeviceObj());
            isTaken = true;
        }
    }
    if (isTaken) {
        StoreVariableTable();
        return false;
    }
    variable->SetDigitalAnalog(digital);
    m_content.variables.Add(std::move(variable));
    return true;
}

void CProjectObj::VariableDefine(const VariableList& digital, const VariableList& analog)
{
    VariableSet variables;
    for (const VariableList* list : {&digital, &analog}) {
        for (const auto& variable : *list) {
            std::unique_ptr<CVariableObj> clone = variable->Clone();
            clone->SetDigitalAnalog(list == &digital);
            variables.Add(std::move(clone));
        }
    }
    m_content.variables = std::move(variables);
    SetDeviceToVariables();
    StoreVariableTable();
    SetModified(true);
}

bool CProjectObj::IsKnownName(const QString& name) const
{
    return IsVexoVariable(name) ? GetDeviceObjByOnlyOneID(DeviceIdOfLinkVariable(name)) != nullptr
                                : IsVariableExist(name);
}

QStringList CProjectObj::FindDeadReferences() const
{
    const auto missing = [this](const QString& name) -> std::optional<QString> {
        if (IsKnownName(name))
            return std::nullopt;
        return QString(IsVexoVariable(name) ? "the project has no device for the link variable \"%1\""
                                            : "the project has no variable \"%1\"")
            .arg(name);
    };
    const auto noNumber = [](const QString& value) -> std::optional<QString> {
        if (ParseNumberAsRead(value))
            return std::nullopt;
        return QString("\"%1\" is not a number, and is taken as %2.").arg(value, FormatG(ParseReal(value)));
    };

    QStringList faults;
    const auto note = [&](const QString& what, const std::optional<QString>& fault,
                          const QString& outcome = {}) {
        if (fault)
            faults << what + *fault + outcome;
    };
    for (const auto& alarm : GetAlarmEventObjs()) {
        const QString what = QString("Alarm [%1]: ").arg(alarm->GetCaption());
        for (int i = 0; alarm->GetType() == AlarmEventType::Condition && i < alarm->GetVariableCount(); ++i) {
            const ALARMEVENTLOGIC& condition = alarm->GetCondition(i);
            if (condition.variable.isEmpty())
                continue;
            note(what, missing(condition.variable), ", so its condition never holds.");
            note(what, noNumber(condition.value));
        }
    }
    for (const auto& viewer : GetViewerObjs()) {
        const QString screen = QString(" on screen [%1]: ").arg(viewer->GetName());
        for (const auto& element : viewer->GetElements()) {
            const QString title = element->GetTitle().isEmpty() ? element->GetName() : element->GetTitle();
            const QString what =
                QString("%1 at (%2, %3)").arg(title).arg(element->GetRect().left).arg(element->GetRect().top);
            QSet<QString> written;
            for (const ActionSlot slot : kActionSlots) {
                const CAction& action = element->GetAction_Real(slot);
                if (!element->GetActionEnable(slot) || !IsVariableTarget(action.GetActionType()))
                    continue;
                const QString caption =
                    action.GetCaption().isEmpty() ? QString() : " [" + action.GetCaption() + ']';
                const QString actionOf = "Action" + caption + " of " + what + screen;
                written << action.GetActionVariant().toCaseFolded();
                note(actionOf, missing(action.GetActionVariant()), ", so it fails.");
                note(actionOf, noNumber(action.GetActionValue()));
            }
            QStringList names;
            element->CollectVariables(names);
            for (const QString& name : std::as_const(names)) {
                if (!written.contains(name.toCaseFolded()))  // named with its action
                    note(what + screen, missing(name), ", so it shows 0.");
            }
        }
        for (int i = 0; viewer->IsTrendPage() && i < CVexoViewerObj::kPanels; ++i) {
            if (const QString& name = viewer->GetPlotParam(i)->variable; !name.isEmpty())
                note(QString("Trend curve %1").arg(i + 1) + screen, missing(name), ".");
        }
    }
    // Three actions of one slider, or one name in two formulas, are one fault.
    faults.removeDuplicates();
    return faults;
}

QStringList CProjectObj::DescribeUsers(const QStringList& variables, const QString& deviceId) const
{
    QSet<QString> gone;
    for (const QString& name : variables)
        gone << name.toCaseFolded();
    if (!deviceId.isEmpty())
        gone << (kLinkVariablePrefix.toString() + deviceId + u')').toCaseFolded();
    const auto namesAny = [&](const QStringList& names) {
        return std::ranges::any_of(names,
                                   [&](const QString& name) { return gone.contains(name.toCaseFolded()); });
    };

    QStringList users;
    for (const auto& viewer : GetViewerObjs()) {
        const auto uses = [&](const CDiagramEntity& element) {
            QStringList names;
            element.CollectVariables(names);
            return namesAny(names) || (!deviceId.isEmpty() && element.IsDeviceInUse(deviceId));
        };
        const auto elements = std::ranges::count_if(viewer->GetElements(), [&](auto& e) { return uses(*e); });
        qsizetype curves = 0;
        for (int i = 0; viewer->IsTrendPage() && i < CVexoViewerObj::kPanels; ++i)
            curves += namesAny({viewer->GetPlotParam(i)->variable}) ? 1 : 0;
        QStringList counts;
        if (elements > 0)
            counts << (elements == 1 ? QString("1 element") : QString("%1 elements").arg(elements));
        if (curves > 0)
            counts << (curves == 1 ? QString("1 trend curve") : QString("%1 trend curves").arg(curves));
        if (!counts.isEmpty())
            users << QString("Screen [%1]: %2").arg(viewer->GetName(), counts.join(", "));
    }
    for (const auto& alarm : GetAlarmEventObjs()) {
        QStringList names;
        for (int i = 0; i < alarm->GetVariableCount(); ++i)
            names << alarm->GetVariable(i);
        if (namesAny(names))
            users << QString("Alarm [%1]").arg(alarm->GetCaption());
    }
    for (const auto& script : GetScriptObjs()) {
        QStringList names;
        script->CollectVariables(names);
        if (namesAny(names))
            users << QString("Script [%1]").arg(script->GetName());
    }
    return users;
}

QStringList CProjectObj::RenameVariableReferences(const VariableRenames& renames)
{
    QStringList scriptsToRead;
    if (renames.IsEmpty())
        return scriptsToRead;
    bool renamed = false;
    for (const auto& viewer : GetViewerObjs())
        renamed = viewer->RenameVariables(renames) || renamed;
    for (const auto& alarm : GetAlarmEventObjs())
        renamed = alarm->RenameVariables(renames) || renamed;
    for (const auto& script : GetScriptObjs()) {
        renamed = script->RenameInCondition(renames) || renamed;
        if (script->TextNamesAny(renames))
            scriptsToRead << script->GetName();
    }
    if (renamed) {
        ChangeCount::Advance();
        SetModified(true);
    }
    return scriptsToRead;
}

void CProjectObj::StoreVariableTable()
{
    // The table only saves typing in the script editor, so a failure is not worth a message.
    if (!m_appPath.isEmpty())
        std::ignore = SaveFile(ResolvePath(m_appPath, kVariableTableName), StoreRecord(m_content.variables));
}

void CProjectObj::SetDeviceToVariables()
{
    std::unordered_map<QString, CVexoDeviceV2Obj*> devices;
    for (const auto& device : GetDeviceObjs())
        devices.try_emplace(device->GetOnlyOneID(), device.get());

    IndexDevices();
    m_variablesOfDevice.clear();
    GetVariables().ForEach([&](CVariableObj& variable) {
        const auto found = variable.IsGlobal() ? devices.end() : devices.find(variable.GetDeviceID());
        variable.SetDeviceObj(found == devices.end() ? nullptr : found->second);
        variable.BindItem();
        if (variable.GetDeviceObj())
            m_variablesOfDevice[variable.GetDeviceObj()].push_back(&variable);
    });
}

void CProjectObj::PopupRealtimeDataToVariable(CVexoDeviceV2Obj& device)
{
    // The variables read their items when asked; a large plant's walk over them would wait on each in turn.
    device.NoteAnswered();
}

void CProjectObj::InitVariableInUse()
{
    QStringList names;
    for (const auto& viewer : GetViewerObjs())
        viewer->CollectVariables(names);
    for (const auto& script : GetScriptObjs())
        script->CollectVariables(names);
    for (const auto& alarm : GetAlarmEventObjs()) {
        for (int i = 0; i < alarm->GetVariableCount(); ++i)
            names << alarm->GetVariable(i);
    }

    GetVariables().ForEach([](CVariableObj& v) { v.SetInUse(v.GetUpdateDataType() == ItemSource::Upload); });
    for (const QString& name : std::as_const(names)) {
        for (CVariableObj* variable : {GetVariables().FindDigital(name), GetVariables().FindAnalog(name)}) {
            if (variable)
                variable->SetInUse(true);
        }
    }
}

void CProjectObj::InitCommandInUse()
{
    std::vector<const CDiagramEntity*> elements;
    ForEachElement([&](const CDiagramEntity& element) { elements.push_back(&element); });
    for (const auto& device : GetDeviceObjs()) {
        const auto usesDevice = [&](const CDiagramEntity* e) {
            return e->IsDeviceInUse(device->GetOnlyOneID());
        };
        device->SetInUse_BlockParam(std::any_of(elements.begin(), elements.end(), usesDevice));
    }
}

bool CProjectObj::IsCommandInUse(const CVexoDeviceV2Obj& device, int blockIndex) const
{
    const auto needsBlock = [&](const CVariableObj* variable) {
        return variable->IsInUse() && device.IsCommandInUse(blockIndex, variable->GetDataSubName());
    };
    const auto bound = m_variablesOfDevice.find(&device);
    return device.IsInUse_BlockParam() ||
           (bound != m_variablesOfDevice.end() &&
            std::any_of(bound->second.begin(), bound->second.end(), needsBlock));
}

}  // namespace vexo
