#pragma once

#include <QString>

namespace vexo::script {

/// The run-time errors of the language, under the numbers that scripts read from `Err.Number`.
enum class Fault {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    FixedArray = 10,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    OutOfStackSpace = 28,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    NoSuchMember = 438,
    UnsupportedAction = 445,
    ArgumentNotOptional = 449,
    WrongArgumentCount = 450,
    NotACollection = 451,
    UnsupportedType = 458,
    UndefinedVariable = 500,
    IllegalAssignment = 501,
    ClassNotDefined = 506,
    Syntax = 1002,
    NameRedefined = 1041,
};

/// What went wrong in a script and where. It is thrown inside the interpreter and returned at its surface.
struct ScriptError {
    int number = 0;
    QString description;  ///< `Err.Description`; the interpreter's result adds the subject to it
    QString source;       ///< `Err.Source`
    QString subject;      ///< the name or text that the error is about, if any
    QString helpFile;     ///< `Err.HelpFile`
    int helpContext = 0;  ///< `Err.HelpContext`
    QString script;  ///< the script that holds the faulty line, which may not be the one that was started
    int line = 0;    ///< from 1; 0 until the statement that failed is known
};

/// `Err.Source` of the errors that the interpreter raises while a script runs.
inline constexpr char kRuntimeErrorSource[] = "Script runtime error";

/// The standard description of an error number.
QString DescribeError(int number);

/// Throws the error. `subject` is the name or text that it is about.
[[noreturn]] void Raise(Fault fault, const QString& subject = {});

[[noreturn]] void RaiseSyntaxError(int line, const QString& reason);

}  // namespace vexo::script
