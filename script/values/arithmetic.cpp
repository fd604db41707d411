#include "script/values/arithmetic.h"

#include "script/error.h"
#include "script/values/conversion.h"

#include <cmath>
#include <functional>
#include <limits>

namespace vexo::script {

namespace {

bool Either(Type type, const Value& left, const Value& right)
{
    return left.Is(type) || right.Is(type);
}

bool BothWhole(const Value& left, const Value& right)
{
    return IsWhole(left.GetType()) && IsWhole(right.GetType());
}

bool IsShort(const Value& value)
{
    return IsWhole(value.GetType()) && !value.Is(Type::Long);
}

Value RealResult(double result, const Value& left, const Value& right)
{
    const bool staysSingle = (left.Is(Type::Single) && (right.Is(Type::Single) || IsShort(right))) ||
                             (right.Is(Type::Single) && IsShort(left));
    if (staysSingle && std::abs(result) <= std::numeric_limits<float>::max())
        return Value::Single(result);
    return Value::Double(result);
}

/// A `long double` holds every amount exactly, and shows an overflow that 64-bit arithmetic would hide.
Value CurrencyResult(long double scaled)
{
    if (!(std::abs(scaled) < 0x1p63L))
        Raise(Fault::Overflow);
    return Value::Currency(std::llrint(scaled));
}

template <typename Operation>
Value AddOrSubtract(const Value& left, const Value& right, Operation operation)
{
    if (BothWhole(left, right))
        return Value::Whole(operation(left.GetWhole(), right.GetWhole()), CommonWholeType(left, right));
    if (Either(Type::Date, left, right))
        return Value::Date(operation(ToDouble(left), ToDouble(right)));
    if (Either(Type::Currency, left, right))
        return CurrencyResult(operation(static_cast<long double>(ToCurrency(left)), ToCurrency(right)));
    return RealResult(operation(ToDouble(left), ToDouble(right)), left, right);
}

template <typename Operation>
Value DivideWholes(const Value& left, const Value& right, Operation operation)
{
    const std::int64_t dividend = ToLong(left);
    const std::int64_t divisor = ToLong(right);
    if (divisor == 0)
        Raise(Fault::DivisionByZero);
    return Value::Whole(operation(dividend, divisor), CommonWholeType(left, right));
}

}  // namespace

Type CommonWholeType(const Value& left, const Value& right)
{
    if (left.Is(Type::Byte) && right.Is(Type::Byte))
        return Type::Byte;
    return IsShort(left) && IsShort(right) ? Type::Integer : Type::Long;
}

Value Negate(const Value& operand)
{
    return Subtract(Value(), operand);
}

Value Add(const Value& left, const Value& right)
{
    return AddOrSubtract(left, right, std::plus());
}

Value Subtract(const Value& left, const Value& right)
{
    if (left.Is(Type::Date) && right.Is(Type::Date))
        return Value::Double(left.GetReal() - right.GetReal());
    return AddOrSubtract(left, right, std::minus());
}

Value Multiply(const Value& left, const Value& right)
{
    if (BothWhole(left, right))
        return Value::Whole(left.GetWhole() * right.GetWhole(), CommonWholeType(left, right));
    const auto isExact = [](const Value& value) {
        return value.Is(Type::Currency) || IsWhole(value.GetType());
    };
    if (isExact(left) && isExact(right))
        return CurrencyResult(static_cast<long double>(ToCurrency(left)) * ToCurrency(right) /
                              kCurrencyScale);
    return RealResult(ToDouble(left) * ToDouble(right), left, right);
}

Value Divide(const Value& left, const Value& right)
{
    const double dividend = ToDouble(left);
    const double divisor = ToDouble(right);
    if (divisor == 0)
        Raise(dividend == 0 ? Fault::Overflow : Fault::DivisionByZero);
    return RealResult(dividend / divisor, left, right);
}

Value IntegerDivide(const Value& left, const Value& right)
{
    return DivideWholes(left, right, std::divides());
}

Value Modulo(const Value& left, const Value& right)
{
    return DivideWholes(left, right, std::modulus());
}

Value Power(const Value& left, const Value& right)
{
    const double base = ToDouble(left);
    const double exponent = ToDouble(right);
    if ((base < 0 && exponent != std::trunc(exponent)) || (base == 0 && exponent < 0))
        Raise(Fault::InvalidCall);
    return Value::Double(std::pow(base, exponent));
}

}  // namespace vexo::script
