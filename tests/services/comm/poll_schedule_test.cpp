#include "services/comm/poll_schedule.h"
#include "tests/support/test_support.h"

namespace vexo::comm {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// Plays a line in made-up time: a reply takes 10 ms, and silence the device's time-out, by default 1,500 ms.
class Schedule : public testing::Test
{
protected:
    Device& Add(const QByteArray& name, std::initializer_list<int> priorities, milliseconds period = 0ms,
                milliseconds timeout = 1500ms)
    {
        Device& device =
            m_schedule.DeviceFor({.linkText = name, .line = {.timeout = timeout}, .period = period});
        for (const int priority : priorities)
            device.polls.push_back({{.priority = priority}, m_now});
        return device;
    }

    void Play(milliseconds duration)
    {
        m_turns.clear();
        m_longestGap.clear();
        m_silentTime = {};
        for (const Deadline end = m_now + duration; m_now < end;) {
            const PollSchedule::Turn turn = m_schedule.Next(m_now);
            if (!turn.poll) {
                m_now = std::min(turn.nextAt, end);
                continue;
            }
            ++m_turns[turn.poll];
            const Outcome::Kind kind = m_outcomes[turn.poll];
            const bool isSilent = kind == Outcome::Kind::Silent;
            if (const auto last = m_lastTurn.find(turn.poll); last != m_lastTurn.end())
                m_longestGap[turn.poll] = std::max(m_longestGap[turn.poll], m_now - last->second);
            m_lastTurn[turn.poll] = m_now;
            const auto took = isSilent ? turn.device->settings.line.timeout : 10ms;
            m_now += took;
            m_silentTime += isSilent ? took : 0ms;
            m_schedule.NotePoll(*turn.device, *turn.poll, {kind}, m_now);
        }
    }

    Deadline m_now = Deadline(1h);
    std::map<const Poll*, Outcome::Kind> m_outcomes;
    std::map<const Poll*, int> m_turns;
    std::map<const Poll*, Deadline> m_lastTurn;
    std::map<const Poll*, WaitClock::duration> m_longestGap;
    WaitClock::duration m_silentTime = {};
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

TEST_F(Schedule, DevicesThatFallSilentTogetherTakeAThirdOfTheLineFromTheFirstSilence)
{
    constexpr int kDevices = 32;
    constexpr int kSilentDevices = 11;
    constexpr auto kTimeout = 100ms;
    constexpr auto kUsualCycle = kDevices * 10ms;
    // Neighbours that fail together would be asked one after the other. Scattered among the working ones,
    // each of them is found only by asking it, and at a third of the line each costs three time-outs; a
    // working device that none has asked since may wait that long. Once all are found, the working devices
    // keep three times their usual cycle.
    const struct {
        const char* name;
        int firstSilent;
        int step;
        milliseconds foundWithin;
    } cases[] = {
        {"the last ones", kDevices - kSilentDevices, 1, 0ms},
        {"every third", 0, 3, kSilentDevices * 3 * kTimeout + kUsualCycle},
    };
    for (const auto& c : cases) {
        m_schedule = PollSchedule([](const Device&, const QString&) {});
        m_lastTurn.clear();
        std::vector<const Poll*> working;
        std::vector<const Poll*> silent;
        for (int i = 0; i < kDevices; ++i) {
            const Poll* poll = &Add(QByteArray::number(i), {0}, 0ms, kTimeout).polls[0];
            const int rank = i - c.firstSilent;
            const bool fallsSilent = rank >= 0 && rank % c.step == 0 && rank / c.step < kSilentDevices;
            (fallsSilent ? silent : working).push_back(poll);
        }
        Play(2s);
        for (const Poll* poll : silent)
            m_outcomes[poll] = Outcome::Kind::Silent;

        for (int second = 0; second < 20; ++second) {
            Play(1s);
            EXPECT_LE(m_silentTime, 1000ms / 3 + kTimeout) << c.name << ", second " << second;
            const bool isFound = second * 1s >= c.foundWithin;
            for (const Poll* poll : working)
                EXPECT_LE(m_longestGap[poll], isFound ? 3 * kUsualCycle : c.foundWithin)
                    << c.name << ", second " << second;
        }
        m_outcomes.clear();
        Play(10s);
        for (const Device& device : m_schedule.Devices())
            EXPECT_EQ(device.state, Device::State::Working)
                << c.name << ' ' << device.settings.linkText.constData();
    }
}

TEST_F(Schedule, AWriteIsReadBackAtOnceAndThePeriodKeepsItsGrid)
{
    const Device& device = Add("plc", {0, 0}, 1s);
    Play(5ms);
    Play(2500ms);
    EXPECT_EQ(m_turns[&device.polls[0]], 2);  // at 1 s and 2 s

    const Command write = {.kind = Command::Kind::Write};
    m_schedule.NoteCommand(m_schedule.Devices().front(), write, {}, m_now);
    Play(20ms);
    EXPECT_EQ(m_turns[&device.polls[0]], 1);
    EXPECT_EQ(m_turns[&device.polls[1]], 1);
    Play(480ms);
    EXPECT_EQ(m_turns[&device.polls[0]], 1) << "the next turn stays at 3 s";

    m_schedule.NoteCommand(m_schedule.Devices().front(), {.kind = Command::Kind::Read}, {}, m_now);
    m_schedule.NoteCommand(m_schedule.Devices().front(), write, {Outcome::Kind::Refused}, m_now);
    Play(400ms);
    EXPECT_EQ(m_turns[&device.polls[0]], 0) << "a read or a refused write changes nothing";
}

TEST_F(Schedule, AWriteIsReadBackAheadOfTheOtherDevices)
{
    for (const char* name : {"a", "b", "c"})
        Add(name, {0, 0});
    Play(1s);
    // The device asked last would otherwise wait for a round of the others.
    Device& written = *std::ranges::max_element(
        m_schedule.Devices(), {}, [this](const Device& device) { return m_lastTurn[&device.polls[1]]; });
    m_schedule.NoteCommand(written, {.kind = Command::Kind::Write}, {}, m_now);
    for (int i = 0; i < 2; ++i) {
        const PollSchedule::Turn turn = m_schedule.Next(m_now);
        ASSERT_EQ(turn.device, &written) << i;
        m_schedule.NotePoll(*turn.device, *turn.poll, {}, m_now += 10ms);
    }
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
