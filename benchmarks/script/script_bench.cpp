// The interpreter on a million rounds of arithmetic and of procedure calls, beside the same loop in C++.
#include "benchmarks/support/measure.h"
#include "script/console_host.h"
#include "script/interpreter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vexo;

constexpr int kRuns = 5;

constexpr QStringView kLoop = uR"(
s = 0
For i = 1 To 1000000
    s = s + i * 2
Next
If s <> 1000001000000 Then Err.Raise 5)";

constexpr QStringView kCalls = uR"(
Function Twice(n)
    Twice = n * 2
End Function
s = 0
For i = 1 To 1000000
    s = s + Twice(i)
Next
If s <> 1000001000000 Then Err.Raise 5)";

double MeasureScriptMs(QStringView source)
{
    script::ConsoleHost host;
    script::Interpreter interpreter(host);
    return MeasureMedianMs(kRuns, [&] {
        if (const auto error = interpreter.Run(source))
            qFatal("line %d: %s", error->line, qUtf8Printable(error->description));
    });
}

void NativeLoop()
{
    double sum = 0;
    for (int i = 1; i <= 1000000; ++i) {
        sum += i * 2;
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

int main()
{
    Report("script_loop_ms", MeasureScriptMs(kLoop));
    Report("script_calls_ms", MeasureScriptMs(kCalls));
    Report("script_native_loop_ms", MeasureMedianMs(kRuns, NativeLoop));
}
