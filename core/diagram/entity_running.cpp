// What the element base does in a run: values, formulas, the alarm and actions.

#include "core/diagram/entity.h"
#include "core/platform/clock.h"
#include "core/platform/text.h"

#include <QVarLengthArray>

namespace vexo {

namespace {

constexpr int64_t kAlarmBlinkMs = 300;

void Resize(int& start, int& end, int length, bool keepEnd)
{
    if (keepEnd)
        start = end - length;
    else
        end = start + length;
}

/// In the order in which they apply, each to the normalised rectangle.
constexpr struct {
    DynamicFormula DYNAMICSIZEPOSITION::*feature;
    void (*apply)(Rect& rect, int result, const DYNAMICSIZEPOSITION& dynamics);
} kRectFeatures[] = {
    {&DYNAMICSIZEPOSITION::width,
     [](Rect& rect, int width, const DYNAMICSIZEPOSITION& dynamics) {
         Resize(rect.left, rect.right, width, dynamics.growsLeftwards);
     }},
    {&DYNAMICSIZEPOSITION::height,
     [](Rect& rect, int height, const DYNAMICSIZEPOSITION& dynamics) {
         Resize(rect.top, rect.bottom, height, dynamics.growsUpwards);
     }},
    {&DYNAMICSIZEPOSITION::left,
     [](Rect& rect, int left, const DYNAMICSIZEPOSITION&) { rect = rect.Translated(left - rect.left, 0); }},
    {&DYNAMICSIZEPOSITION::top,
     [](Rect& rect, int top, const DYNAMICSIZEPOSITION&) { rect = rect.Translated(0, top - rect.top); }},
};

/// Indexed by `ColorKind`.
constexpr struct {
    DynamicColor DYNAMICSHOWCOLOR::*feature;
    Color ElementColors::*color;
} kColorFeatures[kColorKinds] = {
    {&DYNAMICSHOWCOLOR::line, &ElementColors::line},
    {&DYNAMICSHOWCOLOR::fore, &ElementColors::fore},
    {&DYNAMICSHOWCOLOR::back, &ElementColors::back},
    {&DYNAMICSHOWCOLOR::fill, &ElementColors::fill},
};

// The formula cache holds the formulas of the rectangle, then those of the colours, then the logic.
constexpr size_t kFirstColorSlot = std::size(kRectFeatures);

}  // namespace

void CDiagramEntity::ResetRunState()
{
    SetDynamicRect(std::nullopt);
    *m_run = {.previousRect = m_run->previousRect};
    m_formulas->Clear();
}

void CDiagramEntity::SetRuning(bool running)
{
    m_run->previousRect = GetRect();
    ResetRunState();
    m_running = running;
    m_run->canUpdate = running;
    m_variable.value = 0;
    m_currentColors = m_designColors;
}

void CDiagramEntity::Init()
{
    SetCanUpdate(true);
    SetWaitForMouse(false);
}

QString CDiagramEntity::GetVariable(int) const
{
    return m_variable.name;
}

void CDiagramEntity::CollectVariables(QStringList& names) const
{
    const auto add = [&](const QString& name) {
        if (!name.isEmpty())
            names.append(name);
    };
    const auto addFormula = [&](const auto& dynamic) {
        if (dynamic.enabled)
            names += VariablesOfFormula(dynamic.formula);
    };

    if (IsUseVariableValue()) {
        for (int i = 0; i < GetVariableCount(); ++i)
            add(GetVariable(i));
    }
    for (const ActionSlot slot : kActionSlots) {
        // Other actions name a screen or a task file.
        const CAction& action = GetAction_Real(slot);
        if (GetActionEnable(slot) && IsVariableTarget(action.GetActionType()))
            add(action.GetActionVariant());
    }
    for (int i = 0; i < GetLogicVariableCount(); ++i)
        names += VariablesOfFormula(GetLogicVariable(i));
    for (const auto& row : kRectFeatures)
        addFormula(m_dynamicRect.*row.feature);
    for (int kind = 0; kind < GetDynamicColorCount(); ++kind) {
        if (const DynamicColor* dynamic = GetColorRule(kind).dynamic)
            addFormula(*dynamic);
    }
}

bool CDiagramEntity::IsVariableInUse(const QString& name) const
{
    QStringList names;
    CollectVariables(names);
    return names.contains(name, Qt::CaseInsensitive);
}

bool CDiagramEntity::RenameVariables(const VariableRenames& renames)
{
    const bool renamed = renames.Apply(m_variable.name);
    return RenameFormulasAndActions(renames) || renamed;
}

bool CDiagramEntity::RenameFormulasAndActions(const VariableRenames& renames)
{
    bool renamed = false;
    for (const ActionSlot slot : kActionSlots) {
        CAction& action = GetAction_Real(slot);
        QString target = action.GetActionVariant();
        if (IsVariableTarget(action.GetActionType()) && renames.Apply(target)) {
            action.SetActionVariant(target);
            renamed = true;
        }
    }
    if (GetLogicVariableCount() == 1) {
        QString logic = GetLogicVariable();
        if (renames.ApplyToFormula(logic)) {
            SetLogicVariable(logic);
            renamed = true;
        }
    }
    for (const auto& row : kRectFeatures)
        renamed = renames.ApplyToFormula((m_dynamicRect.*row.feature).formula) || renamed;
    for (int kind = 0; kind < GetDynamicColorCount(); ++kind) {
        // The rule points into this element's own members, whichever kind keeps them.
        if (const DynamicColor* dynamic = GetColorRule(kind).dynamic)
            renamed = renames.ApplyToFormula(const_cast<DynamicColor*>(dynamic)->formula) || renamed;
    }
    if (renamed)
        m_formulas->Clear();
    return renamed;
}

bool CDiagramEntity::IsDeviceInUse(const QString&) const
{
    return false;
}

void CDiagramEntity::SetValue(double value)
{
    if (value != m_variable.value || value == 0 || m_variable.valueText.isEmpty())
        m_variable.valueText = value == 0 ? QStringLiteral("0") : FormatG(value);
    m_variable.value = value;
}

bool CDiagramEntity::UpdateVariableValue(const QString& name, double value)
{
    if (!m_variable.useValue || !EqualsNoCase(name, m_variable.name))
        return false;
    SetValue(value);
    return true;
}

bool CDiagramEntity::UpdateVariableValues(std::span<const double>)
{
    return false;
}

bool CDiagramEntity::UpdateReportData(std::span<const REPORTDATA>)
{
    return false;
}

QString CDiagramEntity::GetVariableShow() const
{
    return m_running && m_variable.useValue ? m_variable.valueText : m_variable.name;
}

void CDiagramEntity::SetRange(float low, float high)
{
    m_variable.rangeLow = low;
    m_variable.rangeHigh = high;
}

QString CDiagramEntity::GetLogicVariable(int) const
{
    return {};
}

void CDiagramEntity::SetLogicVariable(const QString&) {}

bool CDiagramEntity::UpdateLogicVariableValue(std::span<const double>)
{
    return false;
}

bool CDiagramEntity::RefreshLogic(const VariableReader& read)
{
    const int count = GetLogicVariableCount();
    if (count <= 0)
        return false;

    const size_t firstSlot = kFirstColorSlot + GetDynamicColorCount();
    QVarLengthArray<double, 16> results;
    for (int i = 0; i < count; ++i)
        results.append(m_formulas->Evaluate(firstSlot + i, GetLogicVariable(i), read));
    return UpdateLogicVariableValue({results.data(), size_t(count)});
}

bool CDiagramEntity::RefreshDynamics(const VariableReader& read)
{
    const bool moved = RefreshDynamicRect(read);
    const bool recolored = RefreshDynamicColors(read);
    return moved || recolored;
}

bool CDiagramEntity::RefreshDynamicRect(const VariableReader& read)
{
    std::optional<Rect> rect;
    for (size_t slot = 0; slot < std::size(kRectFeatures); ++slot) {
        const DynamicFormula& feature = m_dynamicRect.*kRectFeatures[slot].feature;
        if (!feature.enabled)
            continue;
        rect = rect.value_or(m_edges.Truncated()).Normalized();
        const int result = ToCoordinate(m_formulas->Evaluate(slot, feature.formula, read));
        kRectFeatures[slot].apply(*rect, result, m_dynamicRect);
    }
    return rect && SetDynamicRect(Edges::From(m_edges.Orient(rect->Normalized())));
}

bool CDiagramEntity::RefreshDynamicColors(const VariableReader& read)
{
    bool changed = false;
    const int count = GetDynamicColorCount();
    for (int kind = 0; kind < count; ++kind) {
        const ColorRule rule = GetColorRule(kind);
        if (!rule.dynamic || !rule.dynamic->enabled)
            continue;
        const double result = m_formulas->Evaluate(kFirstColorSlot + kind, rule.dynamic->formula, read);
        changed |= SetCurrentColor(kind, Truncate(result) != 0 ? rule.dynamic->color : rule.design);
    }
    return changed;
}

ColorRule CDiagramEntity::GetColorRule(int kind) const
{
    if (kind < 0 || kind >= kColorKinds)
        return {};
    return {&(m_dynamicColors.*kColorFeatures[kind].feature), m_designColors.*kColorFeatures[kind].color};
}

bool CDiagramEntity::SetCurrentColor(int kind, Color color)
{
    if (kind < 0 || kind >= kColorKinds)
        return false;
    return std::exchange(m_currentColors.*kColorFeatures[kind].color, color) != color;
}

void CDiagramEntity::SetAlarmRange(float low, float high)
{
    m_variable.alarmLow = low;
    m_variable.alarmHigh = high;
}

bool CDiagramEntity::IsAlarmValue(double value) const
{
    if (!m_variable.alarmEnabled || !m_variable.useValue)
        return false;
    if (m_variable.alarmDigital)
        return Truncate(value) == m_variable.alarmDigitalValue;
    return value >= m_variable.alarmHigh || value <= m_variable.alarmLow;
}

AlarmChange CDiagramEntity::JudgeAlarm(double value)
{
    RunState& run = *m_run;
    const AlarmChange condition = IsAlarmValue(value) ? AlarmChange::Began : AlarmChange::None;
    if (condition == run.alarm)
        return AlarmChange::None;
    if (!run.alarmArmed) {
        run.alarmArmed = true;
        return condition;
    }

    run.alarm = run.alarm == AlarmChange::Began ? AlarmChange::Ended : condition;
    if (run.alarm == AlarmChange::Began)
        run.alarmBeganMs = GetMonotonicMs();
    return run.alarm;
}

bool CDiagramEntity::IsAlarmIconDue() const
{
    return IsDoingAlarm() && (GetMonotonicMs() - m_run->alarmBeganMs) / kAlarmBlinkMs % 2 == 0;
}

bool CDiagramEntity::TakeAlarmBlink()
{
    const bool due = IsAlarmIconDue();
    return std::exchange(m_run->alarmIconShown, due) != due;
}

Rect CDiagramEntity::GetAlarmRect(const Rect& rect)
{
    return {rect.right - 18, rect.top + 2, rect.right - 2, rect.top + 18};
}

Rect CDiagramEntity::GetRectAlarm() const
{
    Rect rect = GetRect();
    rect.top -= 20;
    return rect;
}

bool CDiagramEntity::HasActionAll() const
{
    return std::ranges::any_of(m_actionEnabled, std::identity());
}

void CDiagramEntity::SetAction(ActionSlot slot, const CAction& action)
{
    GetAction_Real(slot).Copy(action);
}

std::unique_ptr<CAction> CDiagramEntity::GetAction(ActionSlot slot, QPoint point)
{
    m_run->actionPoint = point;
    for (const ActionSlot candidate : kActionSlots) {
        if (candidate >= slot && GetActionEnable(candidate))
            return GetAction_Real(candidate).Clone();
    }
    return nullptr;
}

}  // namespace vexo
