#include "services/comm/poll_schedule.h"
#include "tests/support/test_support.h"

namespace vexo::comm {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// Plays a line in made-up time: a reply takes 10 ms, and silence the time-out of 1,500 ms.
class Schedule : public testing::Test
{
protected:
    Device& Add(const char* name, std::initializer_list<int> priorities, milliseconds period = 0ms)
    {
        Device& device = m_schedule.DeviceFor({.linkText = name, .period = period});
        for (const int priority : priorities)
            device.polls.push_back({{.priority = priority}, m_now});
        return device;
    }

    void Play(milliseconds duration)
    {
        m_turns.clear();
        for (const Deadline end = m_now + duration; m_now < end;) {
            const PollSchedule::Turn turn = m_schedule.Next(m_now);
            if (!turn.poll) {
                m_now = std::min(turn.nextAt, end);
                continue;
            }
            ++m_turns[turn.poll];
            const Outcome::Kind kind = m_outcomes[turn.poll];
            m_now += kind == Outcome::Kind::Silent ? 1500ms : 10ms;
            m_schedule.NotePoll(*turn.device, *turn.poll, {kind}, m_now);
        }
    }

    Deadline m_now = Deadline(1h);
    std::map<const Poll*, Outcome::Kind> m_outcomes;
    std::map<const Poll*, int> m_turns;
    QByteArrayList m_changes;
    PollSchedule m_schedule{[this](const Device& device, const QString&) {
        m_changes += device.settings.linkText + (device.state == Device::State::Working ? " OK" : " ERROR");
    }};
};

TEST_F(Schedule, PrioritiesShareWhatThePeriodsLeave)
{
    const Device& fastest = Add("fastest", {0, 1, 2});
    const Device& periodic = Add("periodic", {2}, 80ms);
    Play(8s);
    EXPECT_EQ(m_turns[&periodic.polls[0]], 100);
    EXPECT_NEAR(m_turns[&fastest.polls[0]], 400, 1);
    EXPECT_NEAR(m_turns[&fastest.polls[1]], 200, 1);
    EXPECT_NEAR(m_turns[&fastest.polls[2]], 100, 1);
}

TEST_F(Schedule, PeriodsThatOverloadTheLineStarveNobody)
{
    const Device& fastest = Add("fastest", {2});
    const Device& periodic = Add("periodic", {0, 0, 0}, 10ms);
    Play(4s);
    EXPECT_NEAR(m_turns[&fastest.polls[0]], 100, 2);
    for (const Poll& poll : periodic.polls)
        EXPECT_NEAR(m_turns[&poll], 100, 2);
}

TEST_F(Schedule, SilentDevicesLeaveMostOfTheLineToTheirNeighbourAndAllComeBack)
{
    const Device& working = Add("working", {0});
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        m_outcomes[&Add(name, {0}).polls[0]] = Outcome::Kind::Silent;
    Play(60s);
    Play(300s);
    EXPECT_GT(m_turns[&working.polls[0]] * 10ms, 190s);

    m_outcomes.clear();
    Play(20s);
    for (const Device& device : m_schedule.Devices())
        EXPECT_EQ(device.state, Device::State::Working) << device.settings.linkText.constData();
    EXPECT_EQ(m_changes.size(), 1 + 2 * 8);
}

TEST_F(Schedule, OneLostReplyIsForgivenButStaleValuesAreNot)
{
    const Device& device = Add("plc", {0, 0}, 1h);
    m_outcomes[&device.polls[0]] = Outcome::Kind::Silent;
    Play(1s);
    m_outcomes.clear();
    Play(1s);
    EXPECT_EQ(m_changes, QByteArrayList{"plc OK"});

    // The error clears the values of both blocks, so the good one is read again without waiting an hour.
    m_outcomes[&device.polls[0]] = Outcome::Kind::Refused;
    Play(1h);
    EXPECT_EQ(m_changes, (QByteArrayList{"plc OK", "plc ERROR"}));
    EXPECT_TRUE(device.polls[1].hasValues);

    m_outcomes.clear();
    Play(3s);
    EXPECT_EQ(m_changes, (QByteArrayList{"plc OK", "plc ERROR", "plc OK"}));
}

}  // namespace
}  // namespace vexo::comm
