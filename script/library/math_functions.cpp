#include "script/host.h"
#include "script/library/library.h"
#include "script/values/arithmetic.h"
#include "script/values/conversion.h"

#include <bit>
#include <cmath>

namespace vexo::script {

namespace {

constexpr int kMostDecimals = 22;
constexpr std::uint32_t kRandomRange = 1 << 24;

using RealFunction = double (*)(double);

auto OnDouble(RealFunction function)
{
    return [function](const Call& call) { return Value::Double(function(call.Real(0))); };
}

/// Applies a rounding, which leaves the number in its own type.
template <typename Rounding>
Value RoundInType(const Value& argument, Rounding round)
{
    Value number = ToNumber(argument);
    switch (number.GetType()) {
    case Type::Single:
        return Value::Single(round(number.GetReal()));
    case Type::Double:
        return Value::Double(round(number.GetReal()));
    case Type::Date:
        return Value::Date(round(number.GetReal()));
    case Type::Currency:
        return Value::Currency(ToCurrency(Value::Double(round(ToDouble(number)))));
    default:
        return number;
    }
}

Value Int(const Call& call)
{
    return RoundInType(call[0], [](double number) { return std::floor(number); });
}

Value Fix(const Call& call)
{
    return RoundInType(call[0], [](double number) { return std::trunc(number); });
}

Value Round(const Call& call)
{
    const double scale = std::pow(10.0, std::min(Require(call.Whole(1, 0), 0), kMostDecimals));
    if (call[0].Is(Type::Boolean))
        return call[0];
    return RoundInType(call[0], [scale](double number) {
        const bool hasFraction = std::abs(number * scale) < 0x1p52;
        return hasFraction ? RoundHalfEven(number * scale) / scale : number;
    });
}

Value Abs(const Call& call)
{
    return call.Real(0) < 0 ? Negate(call[0]) : ToNumber(call[0]);
}

Value Sgn(const Call& call)
{
    const double number = call.Real(0);
    return Value::Integer((number > 0) - (number < 0));
}

double Log(double number)
{
    if (number <= 0)
        Raise(Fault::InvalidCall);
    return std::log(number);
}

double Sqr(double number)
{
    if (number < 0)
        Raise(Fault::InvalidCall);
    return std::sqrt(number);
}

std::uint32_t SeedFrom(double number)
{
    const auto bits = std::bit_cast<std::uint64_t>(number);
    return static_cast<std::uint32_t>((bits ^ (bits >> 20) ^ (bits >> 40)) % kRandomRange);
}

/// A negative argument restarts the sequence from that number, and 0 repeats the last result.
Value Rnd(const Call& call)
{
    std::uint32_t& seed = call.GetState().randomSeed;
    const double argument = call.Has(0) ? call.Real(0) : 1;
    if (argument < 0)
        seed = SeedFrom(argument);
    if (argument != 0)
        seed = (seed * 1664525 + 1013904223) % kRandomRange;
    return Value::Single(static_cast<double>(seed) / kRandomRange);
}

Value Randomize(const Call& call)
{
    const double number =
        call.Has(0) ? call.Real(0) : call.GetHost().LocalTime().time().msecsSinceStartOfDay();
    call.GetState().randomSeed ^= SeedFrom(number);
    return {};
}

Value Rgb(const Call& call)
{
    const auto channel = [&call](std::size_t index) { return std::min(Require(call.Whole(index), 0), 255); };
    return Value::Long(channel(0) | channel(1) << 8 | channel(2) << 16);
}

}  // namespace

std::vector<Builtin> MathFunctions()
{
    return {
        {"Abs", 1, 1, Abs, kNullGivesNull},
        {"Atn", 1, 1, OnDouble([](double number) { return std::atan(number); })},
        {"Cos", 1, 1, OnDouble([](double number) { return std::cos(number); })},
        {"Exp", 1, 1, OnDouble([](double number) { return std::exp(number); })},
        {"Fix", 1, 1, Fix, kNullGivesNull},
        {"Int", 1, 1, Int, kNullGivesNull},
        {"Log", 1, 1, OnDouble(Log)},
        {"Randomize", 0, 1, Randomize},
        {"RGB", 3, 3, Rgb},
        {"Rnd", 0, 1, Rnd},
        {"Round", 1, 2, Round, kNullGivesNull},
        {"Sgn", 1, 1, Sgn},
        {"Sin", 1, 1, OnDouble([](double number) { return std::sin(number); })},
        {"Sqr", 1, 1, OnDouble(Sqr)},
        {"Tan", 1, 1, OnDouble([](double number) { return std::tan(number); })},
    };
}

}  // namespace vexo::script
