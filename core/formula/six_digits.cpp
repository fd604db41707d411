#include "core/formula/six_digits.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vexo {
namespace {

constexpr int kDigits = 6;
constexpr double kSmallestWithSixDigits = 1e5;
constexpr double kSmallestWithSevenDigits = 1e6;

/// The powers of ten that a double holds exactly.
constexpr std::array kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// Rounds to a whole number, ties to even. `scaled` is itself a rounded result, so what looks like a tie is
/// one only when `lost`, which has the sign of the part that was rounded away, is zero.
double RoundExactly(double scaled, double lost)
{
    const double below = std::floor(scaled);
    if (scaled - below == 0.5 && lost != 0)
        return lost > 0 ? below + 1 : below;
    return std::nearbyint(scaled);
}

/// For magnitudes that no exact power of ten brings to six digits.
double RoundThroughText(double magnitude)
{
    std::array<char, 32> text;
    const char* end =
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::general, kDigits).ptr;
    std::from_chars(text.data(), end, magnitude);
    return magnitude;
}

double RoundSmall(double magnitude)
{
    for (const double power : kPowersOfTen) {
        const double scaled = magnitude * power;
        if (scaled >= kSmallestWithSixDigits)
            return RoundExactly(scaled, std::fma(magnitude, power, -scaled)) / power;
    }
    return RoundThroughText(magnitude);
}

double RoundLarge(double magnitude)
{
    for (const double power : kPowersOfTen) {
        const double scaled = magnitude / power;
        if (scaled < kSmallestWithSevenDigits)
            return RoundExactly(scaled, std::fma(-scaled, power, magnitude)) * power;
    }
    return RoundThroughText(magnitude);
}

}  // namespace

double RoundToSixDigits(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value == 0)
        return value;
    const double magnitude = std::abs(value);
    const bool isSmall = magnitude < kSmallestWithSevenDigits;
    return std::copysign(isSmall ? RoundSmall(magnitude) : RoundLarge(magnitude), value);
}

}  // namespace vexo
