#include "script/library/library.h"
#include "script/values/conversion.h"

namespace vexo::script {

namespace {

Value Number(const Call& call)
{
    return Value::Long(call.GetState().lastError.number);
}

Value Clear(const Call& call)
{
    call.GetState().lastError = {};
    return {};
}

/// Err.Raise number[, source[, description[, help file[, help context]]]]
Value RaiseFromScript(const Call& call)
{
    ScriptError error;
    error.number = call.Whole(0);
    if (error.number == 0)
        Raise(Fault::InvalidCall);
    error.source = call.Text(1, "Script runtime error");
    error.description = call.Text(2, DescribeError(error.number));
    throw error;
}

auto TextOf(QString ScriptError::*member)
{
    return [member](const Call& call) { return Value::String(call.GetState().lastError.*member); };
}

}  // namespace

bool AssignErrorMember(const QString& key, const Value& value, LibraryState& state)
{
    if (key == u"err" || key == u"err.number")
        state.lastError.number = ToLong(value);
    else if (key == u"err.description")
        state.lastError.description = ToString(value);
    else if (key == u"err.source")
        state.lastError.source = ToString(value);
    else
        return false;
    return true;
}

std::vector<Builtin> ErrorFunctions()
{
    return {
        {"Err", 0, 0, Number},
        {"Err.Number", 0, 0, Number},
        {"Err.Description", 0, 0, TextOf(&ScriptError::description)},
        {"Err.Source", 0, 0, TextOf(&ScriptError::source)},
        {"Err.Clear", 0, 0, Clear},
        {"Err.Raise", 1, 5, RaiseFromScript},
    };
}

}  // namespace vexo::script
