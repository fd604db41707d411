#include "script/library/library.h"
#include "script/library/project_variable.h"
#include "script/values/conversion.h"

namespace vexo::script {

namespace {

auto Getter(VariableKind kind)
{
    return [kind](const Call& call) { return ProjectVariable{&call.GetHost(), kind, call.Text(0)}.Read(); };
}

auto Setter(VariableKind kind)
{
    return [kind](const Call& call) {
        ProjectVariable{&call.GetHost(), kind, call.Text(0)}.Write(call[1]);
        return Value();
    };
}

Value ShowResult(const Call& call)
{
    call.GetHost().ShowMessage({"Script syntax check through!", {}, 0});
    return Value::Double(0);
}

Value Sleeps(const Call& call)
{
    call.GetHost().Sleep(std::chrono::milliseconds(std::max<int>(ToInteger(call[0]), 0)));
    return {};
}

/// MsgBox(text[, style[, title[, help file, help context]]])
Value MsgBox(const Call& call)
{
    const MessageAnswer answer =
        call.GetHost().ShowMessage({call.Text(0), call.Text(2, {}), call.Whole(1, 0)});
    return Value::Integer(static_cast<int>(answer));
}

Builtin Refused(const QString& name, Fault fault)
{
    return {name, 0, kAnyNumber, [name, fault](const Call&) -> Value { Raise(fault, name); }};
}

}  // namespace

std::vector<Builtin> HostFunctions()
{
    const Builtin methods[] = {
        {"GetYCValue", 1, 1, Getter(VariableKind::Analog)},
        {"SetYCValue", 2, 2, Setter(VariableKind::Analog)},
        {"GetYXValue", 1, 1, Getter(VariableKind::Digital)},
        {"SetYXValue", 2, 2, Setter(VariableKind::Digital)},
        {"ShowResult", 1, 1, ShowResult},
        {"Sleeps", 1, 1, Sleeps},
    };
    // Scripts that check which engine runs them find the version whose language this interpreter speaks.
    std::vector<Builtin> functions = {
        {"MsgBox", 1, 5, MsgBox},
        {"ScriptEngine", 0, 0, [](const Call&) { return Value::String("VBScript"); }},
        {"ScriptEngineMajorVersion", 0, 0, [](const Call&) { return Value::Long(5); }},
        {"ScriptEngineMinorVersion", 0, 0, [](const Call&) { return Value::Long(8); }},
        {"ScriptEngineBuildVersion", 0, 0, [](const Call&) { return Value::Long(16384); }},
    };
    for (Builtin method : methods) {
        functions.push_back(method);
        method.name.prepend("MyObject.");
        functions.push_back(method);
    }
    for (const char* name : {"CreateObject", "GetObject", "LoadPicture"})
        functions.push_back(Refused(name, Fault::CannotCreateObject));
    functions.push_back(Refused("InputBox", Fault::UnsupportedAction));
    const std::pair<const char*, CodeFunction> code[] = {{"Eval", CodeFunction::Eval},
                                                         {"Execute", CodeFunction::Execute},
                                                         {"ExecuteGlobal", CodeFunction::ExecuteGlobal},
                                                         {"GetRef", CodeFunction::GetRef}};
    for (const auto& [name, function] : code)
        functions.push_back({name, 1, 1, {}, 0, Usage::Ordinary, function});
    return functions;
}

}  // namespace vexo::script
