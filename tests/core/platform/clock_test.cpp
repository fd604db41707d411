#include "core/platform/clock.h"

#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(Clock, AStepOfTheLocalTimeLeavesTheMonotonicTimeAlone)
{
    ManualClock clock(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    const int64_t start = GetMonotonicMs();
    const SYSTEMTIME before = GetLocalTime();
    EXPECT_EQ(before.dayOfWeek, 0);

    clock.Advance(1500);
    EXPECT_EQ(GetLocalTime().ToString(), "2024-01-01 00:00:00");
    EXPECT_LT(before, GetLocalTime());
    EXPECT_EQ(GetSystemTimeSpan(GetLocalTime(), before), 1500U);
    EXPECT_EQ(GetSystemTimeSpan(before, GetLocalTime()), 0U);
    EXPECT_EQ(GetSystemTimeSpan(before, SYSTEMTIME{}), 0xFFFFFFFF);

    clock.SetLocalTime(before.ToDateTime().addDays(-3));
    EXPECT_EQ(GetMonotonicMs() - start, 1500);
}

}  // namespace
}  // namespace vexo
