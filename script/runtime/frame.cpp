#include "script/runtime/frame.h"

#include "script/values/constants.h"

#include <algorithm>

namespace vexo::script {

namespace {

using Role = Name::Role;

[[noreturn]] void RaiseUnknownMember(const Name& name)
{
    const QString object = name.key.section('.', 0, 0);
    Raise(object == u"err" || object == u"myobject" ? Fault::NoSuchMember : Fault::ObjectRequired, name.text);
}

}  // namespace

/// A global that is declared again, as at every run of its script, keeps what it holds if that still fits.
void InitializeVariable(Variable& variable, const Name& name)
{
    if (name.role == Role::Constant) {
        variable = {name.constant, true};
        return;
    }
    if (variable.isConstant)
        variable = {};
    const bool isFixed = name.upperBounds && !name.upperBounds->empty();
    const bool fits = variable.value.Is(Type::Array) &&
                      (!isFixed || variable.value.GetArray().GetUpperBounds() == *name.upperBounds);
    if (name.upperBounds && !fits)
        variable.value = Value::Array(ArrayData::WithBounds(*name.upperBounds));
    variable.isFixedArray = isFixed;
}

Frame::Frame(const Routine& routine, Environment& environment, const RunGuard& guard, int depth,
             std::shared_ptr<Instance> self, Frame* caller)
    : m_routine(routine)
    , m_environment(environment)
    , m_guard(guard)
    , m_depth(depth)
    , m_self(std::move(self))
    , m_caller(caller)
    , m_slots(routine.names.size())
{}

void Frame::PassByValue(NameIndex parameter, Value value)
{
    m_slots[parameter].local.value = std::move(value);
    PassByReference(parameter, Place(m_slots[parameter].local));
}

void Frame::PassByReference(NameIndex parameter, Place place)
{
    m_slots[parameter].binding.place = std::move(place);
}

void Frame::Declare()
{
    for (NameIndex index = m_routine.parameterCount; index < m_slots.size(); ++index) {
        const Name& name = m_routine.names[index];
        if (name.role == Role::Undeclared)
            continue;
        try {
            if (IsMain())
                DeclareGlobal(name);
            else
                DeclareLocal(name, m_slots[index]);
        } catch (ScriptError& error) {
            error.script = m_routine.script;
            error.line = name.line;
            throw;
        }
    }
}

Value Frame::GetResult() const
{
    return m_routine.GivesValue() ? m_slots[m_routine.parameterCount].local.value : Value();
}

const Binding& Frame::Bind(NameIndex index, bool mayDeclare)
{
    Slot& slot = m_slots[index];
    if (slot.binding.IsBound())
        return slot.binding;

    const Name& name = m_routine.names[index];
    if (m_caller) {
        const auto& names = m_caller->m_routine.names;
        const auto known = std::ranges::find(names, name.key, &Name::key);
        if (known != names.end())
            return slot.binding = m_caller->Bind(static_cast<NameIndex>(known - names.begin()), mayDeclare);
    }
    slot.binding = FindOutside(name, slot.local);
    if (slot.binding.IsBound())
        return slot.binding;
    if (name.isMember)
        RaiseUnknownMember(name);
    if (m_routine.isExplicit && !mayDeclare)
        Raise(Fault::UndefinedVariable, name.text);
    slot.binding.place = Place(IsMain() ? m_environment.variables[name.key] : slot.local);
    return slot.binding;
}

void Frame::DeclareGlobal(const Name& name)
{
    // Globals are shared, so one script's declaration must not cut the others off from a project variable.
    if (m_environment.library.host.FindVariable(name.text)) {
        if (name.role != Role::Variable || name.upperBounds)
            Raise(Fault::NameRedefined, name.text);
    } else if (name.role == Role::Procedure) {
        m_environment.ReplaceVariable(name.key);
    } else {
        m_environment.procedures.erase(name.key);
        InitializeVariable(m_environment.variables[name.key], name);
    }
}

void Frame::DeclareLocal(const Name& name, Slot& slot)
{
    InitializeVariable(slot.local, name);
    slot.binding.place = Place(slot.local);
    if (name.role == Role::Result)
        slot.binding.procedure = &m_routine;
}

Binding Frame::FindOutside(const Name& name, Variable& spare) const
{
    if (m_self) {
        if (name.key == u"me") {
            spare = {Value::Of(m_self), true};
            return {Place(spare)};
        }
        if (const ClassDefinition::Member* member = m_self->GetDefinition().Find(name.key)) {
            if (member->field)
                return {Place(m_self->Field(*member->field))};
            return {std::nullopt, member->get, nullptr, member};
        }
    }
    Host& host = m_environment.library.host;
    if (const std::optional<VariableKind> kind = host.FindVariable(name.text))
        return {Place(ProjectVariable{&host, *kind, name.text}), nullptr, FindFunction(name.key)};
    if (const auto found = m_environment.variables.find(name.key); found != m_environment.variables.end())
        return {Place(found->second)};
    if (const auto found = m_environment.procedures.find(name.key); found != m_environment.procedures.end())
        return {std::nullopt, found->second.get(), nullptr, nullptr, found->second};
    if (const Value* constant = FindConstant(name.key)) {
        spare = {*constant, true};
        return {Place(spare)};
    }
    return {std::nullopt, nullptr, FindFunction(name.key)};
}

const Builtin* Frame::FindFunction(const QString& key) const
{
    const auto found = m_environment.extensions.find(key);
    return found != m_environment.extensions.end() ? &found->second : FindBuiltin(key);
}

}  // namespace vexo::script
