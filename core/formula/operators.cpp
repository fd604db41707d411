#include "core/formula/operators.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexo {
namespace {

using enum FormulaOperator::Kind;

/// Rounds half away from zero, judged on the first decimal digit.
double Whole(double value)
{
    constexpr double kWithoutDecimals = 1e14;
    if (std::abs(value) >= kWithoutDecimals)
        return std::round(value);
    return std::round(std::trunc(value * 10) / 10);
}

double Truth(bool holds)
{
    return holds ? 1 : 0;
}

/// Keeps "-0" from showing where a whole number is expected.
double WithoutNegativeZero(double value)
{
    return value == 0 ? 0 : value;
}

double Modulo(double left, double right)
{
    return Whole(right) == 0 ? left : WithoutNegativeZero(std::fmod(Whole(left), Whole(right)));
}

// A result that is not finite becomes 0 later, which settles LOG, SQRT, COT, ASIN and ACOS outside their
// domain.
constexpr auto kCommon = std::to_array<FormulaOperator>({
    {u"+", Sign, 0, [](double, double x) { return x; }},
    {u"-", Sign, 0, [](double, double x) { return -x; }},
    {u"+", Binary, 0, [](double l, double r) { return l + r; }},
    {u"-", Binary, 0, [](double l, double r) { return l - r; }},
    {u"*", Binary, 1, [](double l, double r) { return l * r; }},
    {u"^", Binary, 2, [](double l, double r) { return std::pow(l, r); }},
    {u"SQRT", Unary, 3, [](double, double x) { return std::sqrt(x); }},
    {u"LOG", Unary, 3, [](double, double x) { return std::log(x); }},
    {u"SIN", Unary, 3, [](double, double x) { return std::sin(x); }},
    {u"COS", Unary, 3, [](double, double x) { return std::cos(x); }},
    {u"TAN", Unary, 3, [](double, double x) { return std::tan(x); }},
    {u"COT", Unary, 3, [](double, double x) { return std::cos(x) / std::sin(x); }},
    {u"ASIN", Unary, 3, [](double, double x) { return std::asin(x); }},
    {u"ACOS", Unary, 3, [](double, double x) { return std::acos(x); }},
    {u"ATAN", Unary, 3, [](double, double x) { return std::atan(x); }},
});

constexpr auto kArithmeticOnly = std::to_array<FormulaOperator>({
    {u"/", Binary, 1, [](double l, double r) { return r == 0 ? 0 : l / r; }},
});

constexpr auto kLogicOnly = std::to_array<FormulaOperator>({
    {u"/", Binary, 1, [](double l, double r) { return r == 0 ? l : l / r; }},
    {u"MOD", Binary, 3, Modulo},
    {u"RND", Unary, 3, [](double, double x) { return WithoutNegativeZero(std::trunc(x)); }},
    {u"ABS", Unary, 3, [](double, double x) { return std::abs(x); }},
    {u"NOT", Unary, 3, [](double, double x) { return Truth(x == 0); }},
    {u"AND", Binary, 3, [](double l, double r) { return Truth(Whole(l) != 0 && Whole(r) != 0); }},
    {u"==", Binary, 3, [](double l, double r) { return Truth(Whole(l) == Whole(r)); }},
    {u">=", Binary, 3, [](double l, double r) { return Truth(l >= r); }},
    {u"<=", Binary, 3, [](double l, double r) { return Truth(l <= r); }},
    {u"<>", Binary, 3, [](double l, double r) { return Truth(l != r); }},
    {u">", Binary, 3, [](double l, double r) { return Truth(l > r); }},
    {u"<", Binary, 3, [](double l, double r) { return Truth(l < r); }},
    {u"OR", Binary, 3, [](double l, double r) { return Truth(Whole(l) != 0 || Whole(r) != 0); }},
    {u"XOR", Binary, 3, [](double l, double r) { return Truth(Whole(l) != Whole(r)); }},
});

template <size_t Count>
constexpr auto CommonAnd(const std::array<FormulaOperator, Count>& own)
{
    std::array<FormulaOperator, kCommon.size() + Count> all{};
    std::ranges::copy(own, std::ranges::copy(kCommon, all.begin()).out);
    return all;
}

constexpr auto kArithmetic = CommonAnd(kArithmeticOnly);
constexpr auto kLogic = CommonAnd(kLogicOnly);

}  // namespace

OperatorTable ArithmeticOperators()
{
    return kArithmetic;
}

OperatorTable LogicOperators()
{
    return kLogic;
}

}  // namespace vexo
