#include "benchmarks/support/measure.h"
#include "core/device/device_param.h"
#include "core/device/realtime_record.h"
#include "core/engine/linquevard_dll.h"
#include "core/platform/paths.h"
#include "examples/simulator/simulator.h"
#include "tests/services/comm/reference/reference_server.h"

#include <sys/resource.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRegisters = 16;
constexpr int kRounds = 7;
constexpr auto kRoundTime = 700ms;
constexpr int kLinks = 250;
constexpr int kSilentLinks = 10;
constexpr auto kPeriod = 100ms;
constexpr auto kPeriodicTime = 10s;
constexpr auto kScanTick = 10ms;

QString AddPoll(CLinquevardDll& library, int port)
{
    const QString link = QString("NET<>1,0,%1,127.0.0.1<>Modbus-TCP").arg(port);
    library.AddCommand(link, QString("PLC,1,Get,AM,0,0,%1,0").arg(kRegisters));
    return link;
}

/// Runs the library, fetching its records as the designer's scan does.
void Run(CLinquevardDll& library, WaitClock::duration time)
{
    static std::vector<char> buffer(kRealtimeBufferSize);
    library.Start();
    for (const Deadline end = WaitClock::now() + time; WaitClock::now() < end;) {
        std::this_thread::sleep_for(kScanTick);
        library.GetRealtimeData(buffer.data());
    }
    library.Stop();
}

void RunReferenceClient(int port)
{
    modbus_t* client = modbus_new_tcp("127.0.0.1", port);
    modbus_connect(client);
    std::uint16_t values[kRegisters];
    for (const Deadline end = WaitClock::now() + kRoundTime; WaitClock::now() < end;)
        modbus_read_registers(client, kMemoryBase, kRegisters, values);
    modbus_close(client);
    modbus_free(client);
}

double TransactionsPerSecond(const ReferenceServer& server, const std::function<void()>& client)
{
    const std::int64_t before = server.Transactions();
    const double milliseconds = MeasureMs(client);
    return static_cast<double>(server.Transactions() - before) * 1000 / milliseconds;
}

/// The two clients take turns, so that other load on the machine hits both alike.
void MeasureThroughput(CLinquevardDll& library)
{
    const ReferenceServer server(ReferenceServer::Transport::Tcp);
    std::vector<double> ours;
    std::vector<double> reference;
    for (int round = 0; round < kRounds; ++round) {
        AddPoll(library, server.Port());
        ours.push_back(TransactionsPerSecond(server, [&] { Run(library, kRoundTime); }));
        reference.push_back(TransactionsPerSecond(server, [&] { RunReferenceClient(server.Port()); }));
    }
    Report("poll_per_second", Percentile(ours, 0.5));
    Report("poll_libmodbus_per_second", Percentile(reference, 0.5));
    Report("poll_vs_libmodbus", Percentile(ours, 0.5) / Percentile(reference, 0.5));
}

/// How long after its turn each request but the first arrived, which has to wait for the connection. The
/// turns lie a period apart, as early as the arrivals allow; a turn that was missed makes all later ones
/// late.
void AddLateness(const std::vector<Deadline>& arrivals, std::vector<double>& lateness)
{
    std::vector<Deadline> starts;
    for (std::size_t turn = 1; turn < arrivals.size(); ++turn)
        starts.push_back(arrivals[turn] - static_cast<int>(turn) * kPeriod);
    for (const Deadline start : starts)
        lateness.push_back(Milliseconds(start - std::ranges::min(starts)).count());
}

void MeasureLateness(CLinquevardDll& library)
{
    DEVICEPARAM params;
    params.specifiedSpeed = true;
    params.period = kPeriod.count();
    params.periodUnit = PeriodUnit::Millisecond;

    std::vector<std::vector<Deadline>> arrivals(kLinks - kSilentLinks);
    {
        std::list<Simulator> simulators;
        for (std::size_t index = 0; index < kLinks; ++index) {
            // A controller with another address takes the requests and never answers.
            const bool isSilent = index >= arrivals.size();
            Simulator& simulator = simulators.emplace_back(modbus::Framing::Tcp, isSilent ? 2 : 1);
            if (!isSilent)
                simulator.Observe(
                    [&times = arrivals[index]](const auto&) { times.push_back(WaitClock::now()); });
            library.SetCommUserParams(AddPoll(library, simulator.Listen()), params);
        }
        Run(library, kPeriodicTime);
    }

    std::vector<double> lateness;
    for (const auto& times : arrivals)
        AddLateness(times, lateness);
    Report("poll_periodic_requests", static_cast<double>(lateness.size()));
    Report("poll_late_ms_p99", Percentile(lateness, 0.99));
}

/// Both ends of all links lie in this process, which needs more descriptors than the usual 1,024.
void RaiseDescriptorLimit()
{
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace
}  // namespace vexo

int main()
{
    vexo::RaiseDescriptorLimit();
    vexo::CLinquevardDll library(vexo::SharedLibrary::PathOf(vexo::ProgramPath("../bin"), "Linquevard"));
    if (!library.IsLoaded())
        return EXIT_FAILURE;
    vexo::MeasureThroughput(library);
    vexo::MeasureLateness(library);
    return EXIT_SUCCESS;
}
