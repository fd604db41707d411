#pragma once

#include <functional>
#include <vector>

namespace vexo {

/// How long `work` takes once, in milliseconds.
double MeasureMs(const std::function<void()>& work);
/// The median of `runs` measurements.
double MeasureMedianMs(int runs, const std::function<void()>& work);
/// The sample below which `fraction` of them lie.
double Percentile(std::vector<double> samples, double fraction);

/// Prints one line of the result.
void Report(const char* key, double value);

}  // namespace vexo
