#pragma once

namespace vexo {

/// The shortest and the longest period that may be entered, in the unit that was asked for.
struct CommTimeRange {
    float minimum = 0;
    float maximum = 0;
};

/// `unit` is as stored: 0 milliseconds, 1 seconds, 2 minutes, 3 hours.
constexpr CommTimeRange GetCommTimeRange(int unit)
{
    constexpr int kMilliseconds = 0;
    constexpr int kHours = 3;
    if (unit == kMilliseconds)
        return {100, 1000};
    return unit == kHours ? CommTimeRange{1, 10} : CommTimeRange{1, 100};
}

}  // namespace vexo
