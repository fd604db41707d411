#include "core/platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vexo {
namespace {

constexpr int kMaxDigits = 30;

template <class Real, class... Format>
QString Print(Real value, Format... format)
{
    std::array<char, 400> buffer;  // the largest double has 309 digits before its point
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Drops the leading blanks and the sign from `text`, and tells whether the sign was a minus.
bool TakeSign(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

bool IsTooSmallRatherThanTooLarge(std::string_view number)
{
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const auto point = static_cast<int64_t>(std::min(digits.find('.'), digits.size()));
    const auto firstSignificant = static_cast<int64_t>(digits.find_first_not_of("0."));
    const int exponent = exponentAt < number.size() ? ParseInt(number.substr(exponentAt + 1)) : 0;
    return point - firstSignificant + exponent < 0;
}

/// Reads the number at the start of `text` and leaves the rest in it.
std::optional<double> TakeReal(std::string_view& text)
{
    const bool negative = TakeSign(text);
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.'))
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument)
        return std::nullopt;
    const auto length = static_cast<size_t>(result.ptr - text.data());
    if (result.ec == std::errc::result_out_of_range)
        value = IsTooSmallRatherThanTooLarge(text.substr(0, length)) ? 0 : HUGE_VAL;
    text.remove_prefix(length);
    return negative ? -value : value;
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace

QString FormatG(double value, int precision)
{
    return Print(value, std::chars_format::general, std::clamp(precision, 1, kMaxDigits));
}

QString FormatFixed(double value, int decimals)
{
    return Print(value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDigits));
}

QString FormatDecimal(double value)
{
    return Print(value, std::chars_format::fixed);
}

QString FormatDecimal(float value)
{
    return Print(value, std::chars_format::fixed);
}

double ParseReal(std::string_view text)
{
    return TakeReal(text).value_or(0);
}

double ParseReal(QStringView text)
{
    return ParseReal(View(text.toLatin1()));
}

int ParseInt(std::string_view text)
{
    const bool negative = TakeSign(text);
    double value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            break;
        value = value * 10 + (c - '0');
    }
    return Truncate(negative ? -value : value);
}

int ParseInt(QStringView text)
{
    return ParseInt(View(text.toLatin1()));
}

std::optional<double> ParseWholeReal(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    std::string_view rest = View(bytes);
    const std::optional<double> value = TakeReal(rest);
    if (!value || !rest.empty() || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseNumberAsRead(QStringView text)
{
    const std::optional<double> value = ParseWholeReal(text);
    if (!value || *value != ParseReal(text))
        return std::nullopt;
    return value;
}

}  // namespace vexo
