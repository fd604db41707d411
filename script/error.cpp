#include "script/error.h"

namespace vexo::script {

namespace {

constexpr struct {
    Fault fault;
    const char* description;
} kDescriptions[] = {
    {Fault::InvalidCall, "Invalid procedure call or argument"},
    {Fault::Overflow, "Overflow"},
    {Fault::OutOfMemory, "Out of memory"},
    {Fault::SubscriptOutOfRange, "Subscript out of range"},
    {Fault::FixedArray, "This array is fixed or temporarily locked"},
    {Fault::DivisionByZero, "Division by zero"},
    {Fault::TypeMismatch, "Type mismatch"},
    {Fault::OutOfStringSpace, "Out of string space"},
    {Fault::OutOfStackSpace, "Out of stack space"},
    {Fault::ObjectNotSet, "Object variable not set"},
    {Fault::InvalidUseOfNull, "Invalid use of Null"},
    {Fault::ObjectRequired, "Object required"},
    {Fault::CannotCreateObject,
     "Objects of other programs, files and processes are not available to scripts"},
    {Fault::NoSuchMember, "Object doesn't support this property or method"},
    {Fault::UnsupportedAction, "This function is not available to scripts"},
    {Fault::ArgumentNotOptional, "Argument not optional"},
    {Fault::WrongArgumentCount, "Wrong number of arguments or invalid property assignment"},
    {Fault::NotACollection, "Object not a collection"},
    {Fault::UnsupportedType, "Variable uses an Automation type not supported in VBScript"},
    {Fault::UndefinedVariable, "Variable is undefined"},
    {Fault::IllegalAssignment, "Illegal assignment"},
    {Fault::ClassNotDefined, "Class not defined"},
    {Fault::Syntax, "Syntax error"},
    {Fault::NameRedefined, "Name redefined"},
};

}  // namespace

QString DescribeError(int number)
{
    for (const auto& row : kDescriptions) {
        if (static_cast<int>(row.fault) == number)
            return row.description;
    }
    return "Unknown runtime error";
}

void Raise(Fault fault, const QString& subject)
{
    ScriptError error;
    error.number = static_cast<int>(fault);
    error.description = DescribeError(error.number);
    error.source = kRuntimeErrorSource;
    error.subject = subject;
    throw error;
}

void RaiseSyntaxError(int line, const QString& reason)
{
    ScriptError error;
    error.number = static_cast<int>(Fault::Syntax);
    error.description = reason;
    error.source = "Script compilation error";
    error.line = line;
    throw error;
}

}  // namespace vexo::script
