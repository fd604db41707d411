#pragma once

#include "core/platform/numbers.h"

#include <type_traits>

namespace vexo {

/// What the plotting classes offer for texts beyond `QString`: patterns, and numbers read by type.
class CStr
{
public:
    static QString VarToString(double value) { return FormatG(value, 16); }

    /// Whether the whole text fits the pattern, in which "?" is any character and "*" any run of them.
    static bool Match(QStringView pattern, QStringView text);

    /// These leave `target` alone and answer false unless the text is one value that it can hold.
    static bool GetVar(QStringView text, bool& target);
    /// A real may end in "f", and a `long` in "l".
    template <class Number>
    static bool GetVar(QStringView text, Number& target)
    {
        constexpr bool isLong = std::is_same_v<Number, long> || std::is_same_v<Number, unsigned long>;
        using Long = std::conditional_t<std::is_signed_v<Number>, int32_t, uint32_t>;
        using Limits = std::numeric_limits<std::conditional_t<isLong, Long, Number>>;
        const QStringView suffix = std::is_floating_point_v<Number> ? u"f" : (isLong ? u"l" : u"");

        const std::optional<double> value = ParseInRange(text, suffix, Limits::lowest(), Limits::max());
        if (value)
            target = static_cast<Number>(*value);
        return value.has_value();
    }

private:
    static std::optional<double> ParseInRange(QStringView text, QStringView suffix, double low, double high);
};

}  // namespace vexo
