#include "core/formula/real_computer.h"

#include <gtest/gtest.h>

// Counts this thread's allocations, Qt's among them, which do not pass through `operator new`.
namespace {
thread_local int allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++allocations;
}
#else
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}
#endif

namespace vexo {

TEST(Formula, EvaluatesWithoutAllocating)
{
    const int beforeCompiling = allocations;
    CRealComputer computer("((Level*2.5+SQRT(Flow))>10)AND(NOT(Stop))+Level/10^40");
    ASSERT_GT(allocations, beforeCompiling);

    const int beforeEvaluating = allocations;
    const double result = computer.Evaluate([](const QString& name) { return name == u"Stop" ? 0 : 4; });
    EXPECT_EQ(allocations, beforeEvaluating);
    EXPECT_EQ(result, 1);
}

}  // namespace vexo
