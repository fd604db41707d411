#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as scripts write and read them: with a decimal point, whatever the user's locale.
namespace vexo::script {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

/// With at most `digits` significant digits. With an exponent, as "1.5E+20" or "1E-05", from 10 to the power
/// of `digits` up, below 0.0001, and where the plain form would need more places after the point.
QString FormatReal(double value, int digits);

QString FormatCurrencyAmount(std::int64_t scaled);

/// The digits after "&H" or "&O" as a signed number: of 16 bits when they fit and `isLong` is false, else 32.
std::optional<std::int32_t> ParseBitPattern(QStringView digits, int base, bool isLong);

/// A whole text as a number: "-1.5", " 1,000 ", "2e3" or "&HFF". One that is too large gives infinity.
std::optional<double> ParseNumber(QStringView text);

}  // namespace vexo::script
