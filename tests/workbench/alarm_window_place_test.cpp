#include "workbench/shell/alarm_window_place.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(AlarmWindowPlace, KeepsOutOfTheScreenWhereverThereIsRoom)
{
    // The sheet's own sizes, and the views and docks of the programs on a desktop of 1366 x 768.
    constexpr QSize kPreferred(760, 200);
    constexpr QSize kMinimum(754, 140);
    const QRect station(0, 109, 1366, 636);
    const QRect designerViews(222, 100, 1144, 490);
    const struct {
        const char* what;
        QRect views, docks, content, expected;
    } cases[] = {
        {"the station, below the example", station, station, {0, 109, 1120, 450}, {598, 591, 760, 146}},
        {"the designer, over the example rather than the log below it",
         designerViews,
         designerViews,
         {222, 100, 1120, 450},
         {604, 442, 754, 140}},
        {"beside, where below is too low",
         {0, 0, 1920, 1000},
         {0, 0, 1920, 1000},
         {0, 0, 800, 900},
         {1152, 792, 760, 200}},
        {"beside, where that holds more than below",
         {0, 0, 2000, 1000},
         {0, 0, 2000, 1000},
         {0, 0, 1200, 800},
         {1232, 792, 760, 200}},
        {"in the corner without a screen", station, station, {}, {598, 537, 760, 200}},
        {"in the corner at the least size, over a screen that leaves no room",
         station,
         station,
         {0, 109, 1280, 600},
         {604, 597, 754, 140}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceAlarmWindow({c.views, c.docks}, c.content, kPreferred, kMinimum), c.expected)
            << c.what;
}

}  // namespace
}  // namespace vexo
