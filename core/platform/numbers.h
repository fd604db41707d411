#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Numbers as texts and back, the same under every locale.
namespace vexo {

/// As "%g": `precision` significant digits, at least two exponent digits.
QString FormatG(double value, int precision = 6);
/// As "%.Nf". The number of decimals is limited to 0..30.
QString FormatFixed(double value, int decimals = 6);
/// The shortest text without an exponent that reads back as exactly `value`.
QString FormatDecimal(double value);
QString FormatDecimal(float value);

/// As `atof`: the number that the text begins with ("80abc" is 80), else 0. Never NaN.
double ParseReal(QStringView text);
double ParseReal(std::string_view text);
/// As `atoi`, but saturating.
int ParseInt(QStringView text);
int ParseInt(std::string_view text);
/// The value of a text that is one finite decimal number and nothing else, blanks around it aside.
std::optional<double> ParseWholeReal(QStringView text);
/// The same, but only for a text that `ParseReal` reads as that very value, so that what was checked is what
/// a run compares with. Nothing for "abc", "", "0x10", "7,5" or "1 000", which `ParseReal` reads as 0, 0, 0,
/// 7 and 1, nor for a number after a blank that `ParseReal` does not skip.
std::optional<double> ParseNumberAsRead(QStringView text);

/// Truncates toward zero and saturates; NaN gives 0. Use it wherever a real becomes an integer.
template <class Integer = int>
constexpr Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    const bool isNumber = value > static_cast<double>(Limits::min());
    return isNumber ? static_cast<Integer>(value) : Integer{0};
}

}  // namespace vexo
