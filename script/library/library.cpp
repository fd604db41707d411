#include "script/library/library.h"

#include "script/values/conversion.h"

#include <QHashFunctions>

#include <algorithm>
#include <unordered_map>

namespace vexo::script {

namespace {

std::unordered_map<QString, Builtin> IndexLibrary()
{
    std::unordered_map<QString, Builtin> index;
    for (const auto family : {ArrayFunctions, DateFunctions, ErrorFunctions, FormatFunctions, HostFunctions,
                              MathFunctions, StringFunctions, TypeFunctions}) {
        for (const Builtin& builtin : family())
            index[builtin.name.toLower()] = builtin;
    }
    return index;
}

}  // namespace

bool Call::Has(std::size_t index) const
{
    return index < m_arguments.size() && !m_arguments[index].Is(Type::Missing);
}

const Value& Call::operator[](std::size_t index) const
{
    if (!Has(index))
        Raise(Fault::ArgumentNotOptional);
    return m_arguments[index];
}

QString Call::Text(std::size_t index) const
{
    return ToString((*this)[index]);
}

QString Call::Text(std::size_t index, const QString& fallback) const
{
    return Has(index) ? Text(index) : fallback;
}

double Call::Real(std::size_t index) const
{
    return ToDouble((*this)[index]);
}

double Call::Date(std::size_t index) const
{
    return ToDate((*this)[index]);
}

int Call::Whole(std::size_t index) const
{
    return ToLong((*this)[index]);
}

int Call::Whole(std::size_t index, int fallback) const
{
    return Has(index) ? Whole(index) : fallback;
}

Qt::CaseSensitivity Call::Comparison(std::size_t index) const
{
    return Require(Whole(index, 0), 0, 1) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

int Require(int number, int lowest, int highest)
{
    if (number < lowest || number > highest)
        Raise(Fault::InvalidCall);
    return number;
}

const Builtin* FindBuiltin(const QString& key)
{
    static const auto index = IndexLibrary();
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

Value Invoke(const Builtin& builtin, std::span<const Value> arguments, LibraryState& state)
{
    if (arguments.size() < builtin.fewestArguments || arguments.size() > builtin.mostArguments)
        Raise(Fault::WrongArgumentCount, builtin.name);
    // A Null that makes the result Null leaves the other arguments to be checked, as `Right(Null, -1)` is an
    // error: the function works on an Empty in its place, and its result is dropped.
    std::vector<Value> standIns;
    for (std::size_t index = 0; index < arguments.size() && index < 8; ++index) {
        if ((builtin.nullGivesNull >> index & 1) && arguments[index].Is(Type::Null)) {
            if (standIns.empty())
                standIns.assign(arguments.begin(), arguments.end());
            standIns[index] = Value();
        }
    }
    if (standIns.empty())
        return builtin.function(Call(arguments, state));
    builtin.function(Call(standIns, state));
    return Value::Null();
}

}  // namespace vexo::script
