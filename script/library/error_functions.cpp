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

/// Err.Raise number[, source[, description[, help file[, help context]]]]. What is left out is kept from
/// the error before, as long as it is not cleared.
Value RaiseFromScript(const Call& call)
{
    const ScriptError& before = call.GetState().lastError;
    ScriptError error;
    error.number = call.Whole(0);
    // The numbers of the language and of scripts lie in 1 to 65535; objects' own errors are negative.
    if (error.number == 0 || error.number > 0xFFFF)
        Raise(Fault::InvalidCall);
    const bool keeps = before.number != 0;
    error.source = call.Text(1, keeps && !before.source.isEmpty() ? before.source : kRuntimeErrorSource);
    error.description = call.Text(2, keeps && !before.description.isEmpty() ? before.description
                                                                            : DescribeError(error.number));
    error.helpFile = call.Text(3, keeps ? before.helpFile : QString());
    error.helpContext = call.Whole(4, keeps ? before.helpContext : 0);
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
    else if (key == u"err.helpfile")
        state.lastError.helpFile = ToString(value);
    else if (key == u"err.helpcontext")
        state.lastError.helpContext = ToLong(value);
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
        {"Err.HelpFile", 0, 0, TextOf(&ScriptError::helpFile)},
        {"Err.HelpContext", 0, 0,
         [](const Call& call) { return Value::Long(call.GetState().lastError.helpContext); }},
        {"Err.Clear", 0, 0, Clear},
        {"Err.Raise", 1, 5, RaiseFromScript},
    };
}

}  // namespace vexo::script
