#include "script/library/library.h"
#include "script/values/conversion.h"

namespace vexo::script {

namespace {

Value Number(const Call& call)
{
    return Value::Long(call.GetState().lastError.number);
}

Value Itself(const Call& call)
{
    return Value::Of(call.GetState().errorObject);
}

/// The standard results of the system and of automation that stand for errors of the language: out of
/// memory, an invalid argument, a type mismatch and the like.
constexpr struct {
    std::uint32_t result;
    Fault fault;
} kStandardResults[] = {
    {0x8007000E, Fault::OutOfMemory},
    {0x80070057, Fault::InvalidCall},
    {0x80020003, Fault::NoSuchMember},
    {0x80020005, Fault::TypeMismatch},
    {0x80020006, Fault::NoSuchMember},
    {0x80020008, Fault::UnsupportedType},
    {0x8002000A, Fault::Overflow},
    {0x8002000B, Fault::SubscriptOutOfRange},
    {0x8002000D, Fault::FixedArray},
    {0x8002000E, Fault::WrongArgumentCount},
    {0x8002000F, Fault::ArgumentNotOptional},
    {0x80020012, Fault::DivisionByZero},
};

int LanguageNumber(int number)
{
    for (const auto& [result, fault] : kStandardResults) {
        if (static_cast<std::uint32_t>(number) == result)
            return static_cast<int>(fault);
    }
    return number;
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
    error.number = LanguageNumber(call.Whole(0));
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

const QString& ErrorObject::GetClassName() const
{
    static const QString kName = "ErrObject";
    return kName;
}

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
        {"Err", 0, 0, Itself},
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
