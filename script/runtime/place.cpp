#include "script/runtime/place.h"

#include "script/error.h"

namespace vexo::script {

Place::Place(Variable& variable)
    : m_variable(&variable)
{}

Place::Place(ProjectVariable variable)
    : m_projectVariable(std::move(variable))
{}

void Place::Subscript(Subscripts subscripts)
{
    if (IsProjectVariable())
        Raise(Fault::TypeMismatch, m_projectVariable.name);
    m_path.push_back(std::move(subscripts));
}

Value Place::Read() const
{
    if (IsProjectVariable())
        return m_projectVariable.Read();
    const Value* value = &m_variable->value;
    for (const Subscripts& subscripts : m_path)
        value = &value->GetArray().At(subscripts);
    return *value;
}

void Place::Write(Value value) const
{
    if (IsFixedArray())
        Raise(Fault::TypeMismatch);
    if (IsProjectVariable())
        m_projectVariable.Write(value);
    else
        Edit() = std::move(value);
}

void Place::ReDim(const Subscripts& upperBounds, bool preserves) const
{
    if (IsFixedArray())
        Raise(Fault::FixedArray);
    Value& value = Edit();
    if (preserves && value.Is(Type::Array))
        value.EditArray().Resize(upperBounds);
    else
        value = Value::Array(ArrayData::WithBounds(upperBounds));
}

void Place::Erase() const
{
    Value& value = Edit();
    const Subscripts& bounds = value.GetArray().GetUpperBounds();
    value = Value::Array(ArrayData::WithBounds(IsFixedArray() ? bounds : Subscripts()));
}

bool Place::IsFixedArray() const
{
    return m_variable && m_variable->isFixedArray && m_path.empty();
}

Value& Place::Edit() const
{
    if (IsProjectVariable())
        Raise(Fault::TypeMismatch, m_projectVariable.name);
    if (IsConstant())
        Raise(Fault::IllegalAssignment);
    Value* value = &m_variable->value;
    for (const Subscripts& subscripts : m_path)
        value = &value->EditArray().At(subscripts);
    return *value;
}

}  // namespace vexo::script
