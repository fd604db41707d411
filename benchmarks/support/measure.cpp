#include "benchmarks/support/measure.h"

#include "core/platform/numbers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vexo {

double MeasureMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MeasureMedianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> samples(runs);
    std::generate(samples.begin(), samples.end(), [&] { return MeasureMs(work); });
    return Percentile(std::move(samples), 0.5);
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(std::min(Truncate<size_t>(fraction * samples.size()), samples.size() - 1));
}

void Report(const char* key, double value)
{
    std::printf("%s %s\n", key, qPrintable(FormatFixed(value, value == Truncate<int64_t>(value) ? 0 : 3)));
    std::fflush(stdout);
}

}  // namespace vexo
