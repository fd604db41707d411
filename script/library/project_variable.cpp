#include "script/library/project_variable.h"

#include "core/platform/numbers.h"
#include "script/values/conversion.h"

namespace vexo::script {

Value ProjectVariable::Read() const
{
    const double value = host->ReadVariable(kind, name);
    if (kind == VariableKind::Analog)
        return Value::Double(value);
    return Value::Integer(static_cast<std::int16_t>(Truncate(value)));
}

void ProjectVariable::Write(const Value& value) const
{
    host->WriteVariable(kind, name, kind == VariableKind::Analog ? ToDouble(value) : ToInteger(value));
}

}  // namespace vexo::script
