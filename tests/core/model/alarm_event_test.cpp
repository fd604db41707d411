#include "core/model/project.h"

#include "tests/support/test_support.h"

namespace vexo {
namespace {

/// From a text such as "a > 1 AND b == 0".
std::unique_ptr<CAlarmEventObj> Definition(const QString& text)
{
    auto alarm = std::make_unique<CAlarmEventObj>();
    const QStringList words = text.split(' ');
    for (qsizetype i = 0; i < words.size(); i += 4) {
        alarm->AddCondition(words[i], words[i + 1], words[i + 2]);
        alarm->AddConditionLogic(words.value(i + 3));
    }
    return alarm;
}

TEST(AlarmEvent, EvaluatesThreeConditionsFromLeftToRight)
{
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"a > 1", false},
        {"a >= 1", true},
        {"a < 1", false},
        {"a <= 1", true},
        {"a != 1", false},
        {"a = 1", false},
        {"a == 1abc", true},
        {"a == 1 OR b == 0 AND c == 0", false},
        {"a == 0 AND b == 2 OR c == 3", true},
        {"a == 1 and b == 0", true},
        {"a == 0  b == 2", false},
        {"a == 0 OR b == 0 OR c == 0 OR d == 0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Definition(c.text)->UpdateVariableValue({1, 2, 3}), c.holds) << c.text;
    EXPECT_EQ(Definition("a > 1 AND b == 0 OR c < 2 x d != 3")->FormatCondition(),
              "a > 1 && b == 0 || c < 2 ?? d != 3");
}

TEST(AlarmEvent, IsUndecidedOnlyWhileAMissingValueCouldChangeTheOutcome)
{
    // The values go to the slots in order, whatever the names; the one of b is missing.
    constexpr auto kNone = CAlarmEventObj::kNoValue;
    const struct {
        const char* text;
        std::array<double, 3> values;
        std::optional<bool> holds;
    } cases[] = {
        {"b == 0", {kNone}, std::nullopt},
        {"b != 0", {kNone}, std::nullopt},
        {"a == 1 OR b == 0", {1, kNone}, true},
        {"a == 0 OR b == 0", {1, kNone}, std::nullopt},
        {"a == 0 AND b == 0", {1, kNone}, false},
        {"a == 1 AND b == 0", {1, kNone}, std::nullopt},
        {"a == 1 AND b == 0 OR c == 3", {1, kNone, 3}, true},
        {"a == 1 AND b == 0 AND c == 0", {1, kNone, 3}, false},
        {"b == 0 OR a == 1", {kNone, 1}, true},
        {"a == 1  b == 0", {1, kNone}, true},
        {"b == 0  a == 1", {kNone, 1}, std::nullopt},
        {"a == 1 and b == 0", {1, kNone}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Definition(c.text)->JudgeVariableValues(c.values), c.holds) << c.text;
        EXPECT_EQ(Definition(c.text)->UpdateVariableValue(c.values), c.holds.value_or(false)) << c.text;
    }
}

TEST(AlarmEvent, AnOccurrenceEndsBeforeItsDefinitionIsReplaced)
{
    ManualClock clock;
    CProjectObj project;
    AlarmEventList definitions;
    CAlarmEventObj* definition = definitions.emplace_back(Definition("a > 1")).get();
    definition->SetCaption("Hot");
    project.SetAlarmEventObjs(std::move(definitions));

    CAlarmEventObj& occurrence =
        *project.GetAlarmEventRuningObjs().emplace_back(std::make_unique<CAlarmEventObj>());
    occurrence.Start(definition);
    EXPECT_TRUE(definition->GetProcessPosition());
    EXPECT_EQ(occurrence.GetCaption(), "Hot");
    EXPECT_EQ(occurrence.FormatTime_End(), "");

    clock.Advance(1007);
    project.SetAlarmEventObjs({});
    EXPECT_FALSE(occurrence.GetOriginalObj());
    EXPECT_EQ(occurrence.FormatTime_Begin(), "2024-01-02 03:04:05 0");
    EXPECT_EQ(occurrence.FormatTime_End(), "2024-01-02 03:04:06 7");
}

TEST(AlarmEvent, IsFoundByItsTextsAndAnOccurrenceByItsCaptionAndStart)
{
    ManualClock clock;
    const auto definition = Definition("Level > 80 AND Pump == 1");
    definition->SetCaption("Tank high");
    EXPECT_TRUE(definition->FromCaption("TANK HIGH"));
    EXPECT_FALSE(definition->FromCaption("Tank"));
    EXPECT_TRUE(definition->FromCondition("level > 80 && pump == 1"));
    EXPECT_FALSE(definition->FromCondition("Level > 80"));

    CAlarmEventObj first;
    CAlarmEventObj twin;
    CAlarmEventObj later;
    first.Start(definition.get());
    twin.Start(definition.get());
    twin.SetCaption("tank HIGH");
    clock.Advance(1);
    later.Start(definition.get());
    first.SetTimeEnd(later.GetTimeBegin());
    EXPECT_TRUE(first.IsSame(twin)) << "an end of its own does not make it another";
    EXPECT_FALSE(first.IsSame(later));
    EXPECT_EQ(first.FormatTime_End(), "2024-01-02 03:04:05 1");
}

}  // namespace
}  // namespace vexo
