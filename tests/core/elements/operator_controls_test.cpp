#include "core/elements/switches/picture_switches.h"
#include "core/elements/switches/slider.h"
#include "tests/core/elements/plant_fixtures.h"

namespace vexo {
namespace {

TEST(MomentarySwitch, WritesOneThenZeroAndLooksOnWhileHeld)
{
    const ScratchProgramFolder folder;
    CDrawInstantSwitch momentary;
    momentary.SetRect(Rect{0, 0, 80, 80});
    momentary.InitAction("start", "plc.Q001");
    momentary.SetRuning(true);
    for (const auto& [slot, value] :
         {std::pair(ActionSlot::Press, "1"), std::pair(ActionSlot::Release, "0")}) {
        const auto action = momentary.GetAction(slot, {});
        ASSERT_TRUE(action);
        EXPECT_EQ(action->GetActionVariant(), "start");
        EXPECT_EQ(action->GetActionValue(), value);
        EXPECT_FALSE(action->GetActionValueCanUpdate());
    }

    const auto looksOn = [&] { return Painted(momentary).At(24, 40).Red() > 180; };
    momentary.OnMessage_LButtonDown(true);
    EXPECT_TRUE(looksOn());
    momentary.OnMessage_LButtonUp();
    EXPECT_FALSE(looksOn());

    momentary.InitAction({}, {});
    EXPECT_FALSE(momentary.HasActionAll());
}

/// A running slider whose track leads from x = 35 to x = 85.
class Slider : public testing::Test
{
protected:
    Slider()
    {
        m_slider.SetRect(Rect{0, 0, 120, 40});
        m_slider.SetRange(100, 200);
        m_slider.InitAction("speed");
        m_slider.SetRuning(true);
        Scan(120);
    }

    void Scan(double value)
    {
        m_slider.RefreshLogic([&](const QString&) { return value; });
    }
    /// The x of the knob's tip.
    qsizetype KnobAt(double zoom = 1)
    {
        // The knob is as wide as a zoomed 10 pixels, and its tip stands over the middle of its foot.
        const TestImage image = Painted(m_slider, zoom);
        const int row = Zoomed(20, zoom) + 8;
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.Image().width(); ++x) {
            if (image.At(x, row) == kLightGray) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        return left < 0 ? -1 : (left + right + 1) / 2;
    }

    CDrawSlider m_slider;
};

TEST_F(Slider, KnobStaysUnderTheMouseAndTheValueIsWrittenOnce)
{
    EXPECT_EQ(KnobAt(), 45);
    EXPECT_FALSE(m_slider.GetAction(ActionSlot::Press, {45, 20}));
    EXPECT_FALSE(m_slider.GetAction(ActionSlot::Drag, {60, 20}));
    Scan(120);
    EXPECT_EQ(KnobAt(), 60);
    EXPECT_EQ(KnobAt(1.5), 90);

    const auto action = m_slider.GetAction(ActionSlot::Release, {60, 20});
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetActionVariant(), "speed");
    EXPECT_EQ(action->GetActionValue(), "150");
    EXPECT_FALSE(action->IsNeedInputData());
    EXPECT_FALSE(m_slider.GetAction(ActionSlot::Release, {60, 20}));

    Scan(120);
    EXPECT_EQ(KnobAt(), 60) << "until the write has ended";
    m_slider.SetCanUpdate(true);
    Scan(200);
    EXPECT_EQ(KnobAt(), 85);
}

TEST_F(Slider, WritesPlainDecimalsWithinItsRange)
{
    const struct {
        Rect rect;
        float low;
        float high;
        QPoint release;
        const char* value;
    } cases[] = {{{0, 0, 120, 40}, 100, 200, {2, 20}, "100"},
                 {{0, 0, 120, 40}, 0, 2'469'134, {60, 20}, "1234567"},
                 {{0, 0, 120, 40}, 0, 0.00001F, {119, 20}, "0.00001"},
                 {{0, 0, 120, 40}, 7, 7, {60, 20}, "7"},
                 {{0, 0, 40, 120}, 100, 200, {20, 45}, "180"},
                 {{0, 0, 70, 20}, 100, 200, {35, 10}, "100"}};
    for (const auto& c : cases) {
        m_slider.SetRect(c.rect);
        m_slider.SetRange(c.low, c.high);
        m_slider.GetAction(ActionSlot::Press, c.release);
        const auto action = m_slider.GetAction(ActionSlot::Release, c.release);
        ASSERT_TRUE(action) << c.value;
        EXPECT_EQ(action->GetActionValue(), c.value);
    }
}

TEST_F(Slider, ReleaseOutsideWritesNothing)
{
    m_slider.GetAction(ActionSlot::Press, {45, 20});
    m_slider.GetAction(ActionSlot::Drag, {80, 20});
    EXPECT_FALSE(m_slider.GetAction(ActionSlot::Release, {80, 41}));
    EXPECT_TRUE(m_slider.IsWaitForMouse()) << "which makes the canvas take the change back";
    m_slider.SetCanUpdate(true);
    EXPECT_EQ(KnobAt(), 45);
}

TEST_F(Slider, OneThatOnlyShowsFollowsItsOwnVariable)
{
    m_slider.InitAction({});
    RunWithValue(m_slider, 150);
    Scan(0);
    EXPECT_EQ(KnobAt(), 60);
    m_slider.GetAction(ActionSlot::Press, {45, 20});
    EXPECT_FALSE(m_slider.IsWaitForMouse());
}

}  // namespace
}  // namespace vexo
