#pragma once

#include "script/error.h"
#include "script/values/value.h"

#include <concepts>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace vexo::script {

class Host;

/// What `Err` gives. Its members are the library's, and its value is the number of the last error.
class ErrorObject final : public Object
{
public:
    const QString& GetClassName() const override;
};

/// What the built-in functions keep from one call to the next.
struct LibraryState {
    explicit LibraryState(Host& scriptHost)
        : host(scriptHost)
    {}

    bool IsErrorObject(const Value& value) const
    {
        return value.Is(Type::Object) && value.GetObject() == errorObject.get();
    }

    Host& host;
    ScriptError lastError;  ///< what the members of `Err` read
    std::shared_ptr<Object> errorObject = std::make_shared<ErrorObject>();
    std::uint32_t randomSeed = 0x50000;
};

/// The arguments of one call of a built-in function. The typed readers convert as the language does.
class Call
{
public:
    Call(std::span<const Value> arguments, LibraryState& state)
        : m_arguments(arguments)
        , m_state(state)
    {}

    LibraryState& GetState() const { return m_state; }
    Host& GetHost() const { return m_state.host; }
    std::span<const Value> GetArguments() const { return m_arguments; }

    /// Whether an optional argument was given.
    bool Has(std::size_t index) const;
    const Value& operator[](std::size_t index) const;

    QString Text(std::size_t index) const;
    QString Text(std::size_t index, const QString& fallback) const;
    double Real(std::size_t index) const;
    double Date(std::size_t index) const;
    int Whole(std::size_t index) const;
    int Whole(std::size_t index, int fallback) const;
    /// From an optional vbBinaryCompare or vbTextCompare.
    Qt::CaseSensitivity Comparison(std::size_t index) const;

private:
    std::span<const Value> m_arguments;
    LibraryState& m_state;
};

/// Passes the number through, or raises "Invalid procedure call or argument" when it is out of range.
int Require(int number, int lowest, int highest = std::numeric_limits<int>::max());

/// The functions that work on code, which the evaluator carries out itself, as they reach the caller's names.
enum class CodeFunction { None, Eval, Execute, ExecuteGlobal, GetRef };

/// How a built-in takes its arguments and gives its result, where it differs from the others.
enum class Usage : std::uint8_t {
    Ordinary,      ///< an object that is passed gives the value of its Default member
    KeepsObjects,  ///< takes objects as they are, as `TypeName` and `Array` do
    Conversion,    ///< gives a value of one subtype, which a statement cannot drop: `CInt 1` is an error
};

/// One row of the library: a function, or a member of `MyObject` or `Err`.
struct Builtin {
    QString name;
    std::size_t fewestArguments = 0;
    std::size_t mostArguments = 0;
    std::function<Value(const Call&)> function;
    /// A bit for each argument whose Null makes the result Null, once the others have been checked. A Null
    /// elsewhere is converted, which raises "Invalid use of Null".
    std::uint8_t nullGivesNull = 0;
    Usage usage = Usage::Ordinary;
    CodeFunction code = CodeFunction::None;  ///< for which `function` is empty
};

/// The bits of `nullGivesNull` for the arguments at these positions.
constexpr std::uint8_t NullIn(std::same_as<int> auto... positions)
{
    return static_cast<std::uint8_t>(((1u << positions) | ...));
}

constexpr std::uint8_t kNullGivesNull = NullIn(0);
constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

/// The built-in whose name in lower case is `key`, or null.
const Builtin* FindBuiltin(const QString& key);

/// Checks the arguments against the row and calls its function.
Value Invoke(const Builtin& builtin, std::span<const Value> arguments, LibraryState& state);

/// Assigns to a member of `Err`. False when `key` is none that can be assigned.
bool AssignErrorMember(const QString& key, const Value& value, LibraryState& state);

// The families of the library, a file each.
std::vector<Builtin> ArrayFunctions();
std::vector<Builtin> DateFunctions();
std::vector<Builtin> ErrorFunctions();
std::vector<Builtin> FormatFunctions();
std::vector<Builtin> HostFunctions();
std::vector<Builtin> MathFunctions();
std::vector<Builtin> StringFunctions();
std::vector<Builtin> TypeFunctions();

}  // namespace vexo::script
