#include "examples/simulator/simulator.h"
#include "tests/services/comm/comm_run.h"
#include "tests/services/comm/socat_pair.h"

#include <QDeadlineTimer>

#include <numeric>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using modbus::Table;

constexpr int kStations = 32;
constexpr int kWorkingStations = 21;
constexpr int kTimeoutMs = 100;
const QString kPoll = "Get,AM,0,0,1,0";

/// When each station was asked, as the stations saw it.
class RequestLog
{
public:
    void Note(std::uint8_t station)
    {
        const std::scoped_lock lock(m_mutex);
        m_times[station].push_back(WaitClock::now());
    }

    /// The longest time between two requests to any of these stations, or from the last one until `until`,
    /// counting only the gaps that reach past `from`.
    WaitClock::duration LongestGap(const std::vector<int>& stations, Deadline from, Deadline until)
    {
        const std::scoped_lock lock(m_mutex);
        WaitClock::duration longest = {};
        for (const int station : stations) {
            Deadline previous = from;
            for (const Deadline time : m_times[static_cast<std::uint8_t>(station)]) {
                if (time > until)
                    break;
                if (time > from)
                    longest = std::max(longest, time - previous);
                previous = time;
            }
            longest = std::max(longest, until - previous);
        }
        return longest;
    }

private:
    std::mutex m_mutex;
    std::map<std::uint8_t, std::vector<Deadline>> m_times;
};

QString LinkOf(int station)
{
    // At 9,600 baud the pause between frames alone makes a round of the line last a while, as on site.
    return QString("RS485<>%1,7,9600,N,8,1<>Modbus-RTU").arg(station);
}

double Milliseconds(WaitClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Which stations fall silent at once, and by when all of them are found. Neighbours on the cable are found
/// one after the other. Every third station, scattered among the working ones, is found only by asking it,
/// and at a third of the line each costs three of its waits (its time-out and its request on the wire, 150 ms
/// at most here); until then a working station that none has asked since may wait as long.
struct Arrangement {
    const char* name;
    bool (*fallsSilent)(int station);
    WaitClock::duration foundWithin;
};

void PrintTo(const Arrangement& arrangement, std::ostream* out)
{
    *out << arrangement.name;
}

class CommSharedLine : public testing::TestWithParam<Arrangement>
{
};

// Thirty-two stations share one RTU line at the fastest speed, and a third of them fall silent at once.
TEST_P(CommSharedLine, StationsThatFallSilentLeaveTheOthersTheirCycleAndTheirValuesFresh)
{
    std::vector<int> working;
    std::vector<int> silent;
    for (int station = 1; station <= kStations; ++station)
        (GetParam().fallsSilent(station) ? silent : working).push_back(station);
    ASSERT_EQ(silent.size(), kStations - kWorkingStations);
    const int written = working.back();

    SocatPair line;
    RequestLog requests;  // outlives the stations, which note each request
    Simulator stations(modbus::Framing::Rtu);
    stations.Observe([&](const modbus::Frame& request) { requests.Note(request.station); });
    for (int station = 1; station <= kStations; ++station)
        stations.Controller(static_cast<std::uint8_t>(station))
            .Set(Table::HoldingRegisters, kMemoryBase, station);
    ASSERT_TRUE(stations.ServeSerialDevice(line.Stations()));

    CommRun run;
    run.UseSerialDevice(line.Master());
    for (int station = 1; station <= kStations; ++station)
        run.AddDevice(LinkOf(station), {kPoll}, kTimeoutMs, 0);
    run.library.Start();
    for (int station = 1; station <= kStations; ++station)
        ASSERT_TRUE(run.Becomes(LinkOf(station), "OK")) << station;

    std::vector<int> all(kStations);
    std::iota(all.begin(), all.end(), 1);
    const Deadline healthyFrom = WaitClock::now();
    ASSERT_TRUE(WaitFor([&] { return WaitClock::now() > healthyFrom + 2s; }));
    const Deadline outageFrom = WaitClock::now();
    const auto usualCycle = requests.LongestGap(all, healthyFrom, outageFrom);
    for (const int station : silent)
        stations.SetSilent(static_cast<std::uint8_t>(station), true);

    // A toggle sends the opposite of the value on the screen, so that value must follow a write before the
    // operator can click again. A write that finds the line held by a silent station for longer than its
    // time-out fails unsent, and is clicked again.
    for (int value = 1; value <= 3; ++value) {
        const QString write = "Set,AM,0,0,1,0," + QString::number(100 + value);
        ASSERT_TRUE(WaitFor([&] { return run.Send(LinkOf(written), write).result == 1; }));
        const QDeadlineTimer clickAgain(3 *
                                        std::chrono::duration_cast<std::chrono::milliseconds>(usualCycle));
        EXPECT_TRUE(run.Reads(LinkOf(written), kPoll, QByteArray(1, 0) + char(100 + value)));
        EXPECT_FALSE(clickAgain.hasExpired())
            << value << ", " << 3 * Milliseconds(usualCycle) - clickAgain.remainingTime() << " ms";
    }
    ASSERT_TRUE(WaitFor([&] { return WaitClock::now() > outageFrom + 10s; }));
    const Deadline outageUntil = WaitClock::now();
    const auto findingGap = requests.LongestGap(working, outageFrom, outageUntil);
    const auto outageGap = requests.LongestGap(working, outageFrom + GetParam().foundWithin, outageUntil);

    for (const int station : silent)
        EXPECT_TRUE(run.Becomes(LinkOf(station), "ERROR")) << station;
    for (const int station : working)
        EXPECT_EQ(run.statuses[LinkOf(station).toUtf8()], QByteArrayList{"OK"}) << station;
    std::cout << GetParam().name << ": usual cycle " << Milliseconds(usualCycle)
              << " ms, longest gap of a working station in the outage " << Milliseconds(findingGap)
              << " ms, once the silent ones are found " << Milliseconds(outageGap) << " ms\n";
    RecordProperty("usual_cycle_ms", QString::number(Milliseconds(usualCycle)).toStdString());
    RecordProperty("outage_gap_ms", QString::number(Milliseconds(findingGap)).toStdString());
    RecordProperty("found_outage_gap_ms", QString::number(Milliseconds(outageGap)).toStdString());
    EXPECT_LE(findingGap, GetParam().foundWithin + 3 * usualCycle);
    EXPECT_LE(outageGap, 3 * usualCycle);

    for (const int station : silent)
        stations.SetSilent(static_cast<std::uint8_t>(station), false);
    for (const int station : silent)
        EXPECT_TRUE(run.Becomes(LinkOf(station), "OK")) << station;
}

constexpr auto kSilentStations = kStations - kWorkingStations;

INSTANTIATE_TEST_SUITE_P(
    , CommSharedLine,
    testing::Values(Arrangement{"Neighbours", [](int station) { return station > kWorkingStations; }, 0s},
                    Arrangement{"Scattered", [](int station) { return station % 3 == 1; },
                                kSilentStations * 3 * 150ms}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
