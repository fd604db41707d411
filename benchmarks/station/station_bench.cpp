// What the real station costs while it shows the example plant with pump, valve and all pipes in motion; and
// while it runs the large plant, with a simulated controller for each device and every register changing.

#include "benchmarks/support/large_plant.h"
#include "benchmarks/support/measure.h"
#include "core/model/project.h"
#include "core/net/modbus/messages.h"
#include "core/platform/paths.h"
#include "core/platform/streams/fiber_pool.h"
#include "examples/plant/example_plant.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/live_tank.h"
#include "tests/suite/support/station_program.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <ranges>
#include <thread>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr auto kWarmUp = 5s;
constexpr auto kMeasuredTime = 30s;
constexpr int kLargeDevices = 250;
constexpr int kLargeRegisters = 400;
/// As the large plant reads them: four blocks of a hundred.
constexpr int kLargeBlocks = 4;
constexpr int kLargeBlockRegisters = kLargeRegisters / kLargeBlocks;
constexpr auto kChangeEvery = 100ms;
constexpr auto kLargeWarmUp = 3s;
constexpr auto kLargeMeasuredTime = 6s;
/// The history gathers rows and moves them into their places every half minute, so its writes are measured
/// over four of its rounds and the end of the program, which completes the last.
constexpr auto kDiskWritesTime = 120s;
/// Turns of the station and the bare sockets at the fastest speed. The median of five moved by a tenth
/// between runs of one build on a quiet machine, from 1.12 to 1.22.
constexpr int kFastestSpeedPairs = 9;

void PrepareProgramFolder(const QString& folder)
{
    CopyProgramFolder(QCoreApplication::applicationDirPath() + "/../bin", folder);
    SetProgramFolder(folder);
}

void Measure(const QString& folder)
{
    PrepareProgramFolder(folder);
    LiveTank tank;
    PublishExamplePlant(tank.simulator.Listen());

    Desktop desktop;
    const StationProgram station(desktop, folder);
    station.Click(kExamplePumpSwitch);
    station.Click(kExampleValveSwitch);
    Await("pump and valve",
          [&] { return tank.IsOn(LiveTank::kPumpCoil) && tank.IsOn(LiveTank::kValveCoil); });
    LetTimePass(kWarmUp);

    const double cpuBefore = station.CpuSeconds();
    const double seconds = MeasureMs([] { LetTimePass(kMeasuredTime); }) / 1000;
    Report("station_rss_mb", station.ResidentMb());
    Report("station_cpu_percent", 100 * (station.CpuSeconds() - cpuBefore) / seconds);
}

/// The controllers of the large plant: every register takes a new value each 100 ms.
class LargePlantControllers
{
public:
    LargePlantControllers()
    {
        for (int i = 0; i < kLargeDevices; ++i) {
            Simulator& controller = *m_controllers.emplace_back(std::make_unique<Simulator>());
            controller.Observe(
                [this](const modbus::Frame&) { m_requests.fetch_add(1, std::memory_order_relaxed); });
            m_ports.push_back(controller.Listen());
        }
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Change(); });
        m_timer.start(kChangeEvery);
    }

    std::uint16_t Port(int device) const { return m_ports[static_cast<std::size_t>(device)]; }
    /// The requests that all of them have received so far.
    std::int64_t Requests() const { return m_requests.load(std::memory_order_relaxed); }

private:
    void Change()
    {
        ++m_tick;
        for (const auto& controller : m_controllers) {
            for (int i = 0; i < kLargeRegisters; ++i)
                controller->Controller().Set(modbus::Table::HoldingRegisters, kMemoryBase + i,
                                             (m_tick + i) % 30000);
        }
    }

    std::vector<std::unique_ptr<Simulator>> m_controllers;
    std::vector<std::uint16_t> m_ports;
    QTimer m_timer;
    int m_tick = 0;
    std::atomic<std::int64_t> m_requests = 0;
};

/// The least that asking these controllers as fast as they answer can cost: plain sockets, as many threads as
/// the station's communication library has, each request sent the moment the last reply is whole, and nothing
/// done with the values. The station's share at the fastest speed is measured against it.
class BareClients
{
public:
    explicit BareClients(const LargePlantControllers& controllers)
    {
        const int threads = FiberPool::DefaultThreadLimit();
        for (int thread = 0; thread < threads; ++thread) {
            std::vector<std::uint16_t> ports;
            for (int device = thread; device < kLargeDevices; device += threads)
                ports.push_back(controllers.Port(device));
            m_threads.emplace_back([this, ports] { Poll(ports); });
        }
    }

    ~BareClients()
    {
        m_isStopping = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

    BareClients(const BareClients&) = delete;
    BareClients& operator=(const BareClients&) = delete;

    /// The processor time of all their threads so far.
    double CpuSeconds()
    {
        double seconds = 0;
        for (std::thread& thread : m_threads) {
            clockid_t clock{};
            timespec time{};
            if (::pthread_getcpuclockid(thread.native_handle(), &clock) != 0 ||
                ::clock_gettime(clock, &time) != 0)
                qFatal("The processor time of a thread cannot be read");
            seconds += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
        }
        return seconds;
    }

private:
    /// The header, station, function, byte count and the registers.
    static constexpr std::size_t kReplySize = 6 + 3 + 2 * kLargeBlockRegisters;

    struct Connection {
        int socket = -1;
        int block = 0;
        std::vector<std::uint8_t> received;
    };

    static void Ask(Connection& connection)
    {
        const QByteArray& request = Requests()[static_cast<std::size_t>(connection.block)];
        connection.block = (connection.block + 1) % kLargeBlocks;
        if (::send(connection.socket, request.constData(), static_cast<std::size_t>(request.size()),
                   MSG_NOSIGNAL) != request.size())
            qFatal("A controller took no request");
    }

    /// Those of the station's four blocks, made once.
    static const std::array<QByteArray, kLargeBlocks>& Requests()
    {
        static const std::array<QByteArray, kLargeBlocks> requests = [] {
            std::array<QByteArray, kLargeBlocks> made;
            for (int block = 0; block < kLargeBlocks; ++block) {
                modbus::Frame frame =
                    modbus::ReadRequest(1, modbus::Table::HoldingRegisters,
                                        kMemoryBase + block * kLargeBlockRegisters, kLargeBlockRegisters);
                frame.transaction = static_cast<std::uint16_t>(block);
                made[static_cast<std::size_t>(block)] = modbus::Encode(modbus::Framing::Tcp, frame);
            }
            return made;
        }();
        return requests;
    }

    void Poll(const std::vector<std::uint16_t>& ports)
    {
        std::vector<Connection> connections(ports.size());
        std::vector<pollfd> watched;
        for (std::size_t i = 0; i < ports.size(); ++i) {
            Connection& connection = connections[i];
            connection.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(ports[i]);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const int on = 1;
            ::setsockopt(connection.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            if (::connect(connection.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                0)
                qFatal("No controller at port %d", ports[i]);
            watched.push_back({connection.socket, POLLIN, 0});
            Ask(connection);
        }
        std::array<std::uint8_t, 4096> buffer;
        while (!m_isStopping) {
            if (::poll(watched.data(), watched.size(), 100) <= 0)
                continue;
            for (std::size_t i = 0; i < watched.size(); ++i) {
                if (!watched[i].revents)
                    continue;
                Connection& connection = connections[i];
                const ssize_t count = ::read(connection.socket, buffer.data(), buffer.size());
                if (count <= 0)
                    qFatal("A controller went away");
                connection.received.insert(connection.received.end(), buffer.begin(), buffer.begin() + count);
                // A whole reply is its header's six bytes and the length that they give.
                const std::vector<std::uint8_t>& bytes = connection.received;
                if (bytes.size() >= 6 && bytes.size() >= 6u + (bytes[4] << 8 | bytes[5])) {
                    if (bytes.size() != kReplySize)
                        qFatal("A controller did not answer with the registers");
                    connection.received.clear();
                    Ask(connection);
                }
            }
        }
        for (const Connection& connection : connections)
            ::close(connection.socket);
    }

    std::atomic<bool> m_isStopping = false;
    std::vector<std::thread> m_threads;
};

/// The processor time per request and what goes with it, over one measured stretch of a run.
struct Run {
    double cpuPercent = 0;
    double requestsPerSecond = 0;
    double rssMb = 0;

    double CpuMicrosecondsPerRequest() const { return 1e4 * cpuPercent / requestsPerSecond; }
};

double Median(const std::vector<Run>& runs, double (*figure)(const Run&))
{
    std::vector<double> figures;
    std::ranges::transform(runs, std::back_inserter(figures), figure);
    return Percentile(figures, 0.5);
}

/// As the station's run at the fastest speed, with the controllers' registers changing all the while.
Run MeasureBareClients(const LargePlantControllers& controllers)
{
    BareClients clients(controllers);
    LetTimePass(kLargeWarmUp);
    const double cpuBefore = clients.CpuSeconds();
    const std::int64_t requestsBefore = controllers.Requests();
    const double seconds = MeasureMs([] { LetTimePass(kLargeMeasuredTime); }) / 1000;
    return {.cpuPercent = 100 * (clients.CpuSeconds() - cpuBefore) / seconds,
            .requestsPerSecond = static_cast<double>(controllers.Requests() - requestsBefore) / seconds};
}

/// What the history holds, in bytes of its file, though part of it may still be in SQLite's log. Pages that
/// are free count as nothing.
qint64 HistoryBytes(const QString& folder)
{
    sqlite3* database = nullptr;
    const QByteArray file = QString(folder + "/Project/Data/history.db").toUtf8();
    qint64 pages = 0;
    if (sqlite3_open_v2(file.constData(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(database, 10'000);
        for (const char* sql : {"PRAGMA page_count", "PRAGMA freelist_count"}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                pages += (pages == 0 ? 1 : -1) * sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(database);
    if (pages <= 0)
        throw std::runtime_error("The history of the station can't be read");
    return pages * 4096;
}

/// What the programs that this one started and that have ended sent to the disk.
qint64 EndedChildrenWrittenBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    constexpr qint64 kBlockBytes = 512;
    return usage.ru_oublock * kBlockBytes;
}

/// The example's screen stays in front, so that the figures are those of polling, scan, alarms and history.
void PublishLargePlant(const LargePlantControllers& controllers, bool isPaced)
{
    Simulator example;
    PublishExamplePlant(example.Listen(), [&](CProjectObj& project) {
        const std::size_t exampleDevices = project.GetDeviceObjs().size();
        BuildLargePlant(project, kLargeDevices);
        for (std::size_t i = exampleDevices; i < project.GetDeviceObjs().size(); ++i) {
            CVexoDeviceV2Obj& device = *project.GetDeviceObjs()[i];
            DEVICEPARAM params = device.GetParams();
            params.port = controllers.Port(static_cast<int>(i - exampleDevices));
            params.specifiedSpeed = isPaced;
            params.period = isPaced ? 100 : 0;
            params.periodUnit = PeriodUnit::Millisecond;
            device.SetParams(params);
        }
    });
}

Run MeasureLargePlant(const QString& folder, const LargePlantControllers& controllers)
{
    Desktop desktop;
    const StationProgram station(desktop, folder);
    LetTimePass(kLargeWarmUp);
    const double cpuBefore = station.CpuSeconds();
    const std::int64_t requestsBefore = controllers.Requests();
    const double seconds = MeasureMs([] { LetTimePass(kLargeMeasuredTime); }) / 1000;
    return {.cpuPercent = 100 * (station.CpuSeconds() - cpuBefore) / seconds,
            .requestsPerSecond = static_cast<double>(controllers.Requests() - requestsBefore) / seconds,
            .rssMb = station.ResidentMb()};
}

/// What the history adds and what the station writes to the disk for it, a second, at the fastest speed:
/// from a moment of the run through the program's end, which puts what waited into the file. The station's
/// writes before that moment are taken from what the system counted for it by then.
void MeasureDiskWrites(const QString& folder)
{
    const qint64 endedBefore = EndedChildrenWrittenBytes();
    Desktop desktop;
    const StationProgram station(desktop, folder);
    LetTimePass(kLargeWarmUp);
    const qint64 historyBefore = HistoryBytes(folder);
    const qint64 writtenBefore = station.WrittenBytes();
    // SQLite's log holds what waits to be copied into the file, and keeps the size it grew to.
    qint64 logBytes = 0;
    const double seconds =
        MeasureMs([&] {
            for (auto passed = 0s; passed < kDiskWritesTime; passed += 1s) {
                LetTimePass(1s);
                logBytes = std::max(logBytes, QFileInfo(folder + "/Project/Data/history.db-wal").size());
            }
        }) /
        1000;
    station.Exit();
    const double added = static_cast<double>(HistoryBytes(folder) - historyBefore);
    const double written = static_cast<double>(EndedChildrenWrittenBytes() - endedBefore - writtenBefore);
    Report("history_large_bytes_per_s", added / seconds);
    Report("history_large_disk_writes_per_s", written / seconds);
    Report("history_large_disk_writes_vs_bytes", written / added);
    Report("history_large_log_mb", static_cast<double>(logBytes) / (1024 * 1024));
}

/// At the fastest speed the station's share is set by how fast the controllers answer, so its cost is its
/// time for each request against that of bare sockets. The two take turns, so that a machine that others load
/// slows both alike, and each pair gives a ratio.
void MeasureFastestSpeed(const QString& folder, const LargePlantControllers& controllers)
{
    std::vector<Run> stationRuns;
    std::vector<Run> bareRuns;
    std::vector<double> ratios;
    for (int pair = 0; pair < kFastestSpeedPairs; ++pair) {
        // Each goes first in every other pair, so that neither always meets what the other left behind.
        if (pair % 2 == 0) {
            stationRuns.push_back(MeasureLargePlant(folder, controllers));
            bareRuns.push_back(MeasureBareClients(controllers));
        } else {
            bareRuns.push_back(MeasureBareClients(controllers));
            stationRuns.push_back(MeasureLargePlant(folder, controllers));
        }
        ratios.push_back(stationRuns.back().CpuMicrosecondsPerRequest() /
                         bareRuns.back().CpuMicrosecondsPerRequest());
    }
    Report("station_large_cpu_percent", Median(stationRuns, [](const Run& run) { return run.cpuPercent; }));
    Report("station_large_polls_per_s",
           Median(stationRuns, [](const Run& run) { return run.requestsPerSecond; }));
    Report("station_large_cpu_us_per_poll",
           Median(stationRuns, [](const Run& run) { return run.CpuMicrosecondsPerRequest(); }));
    Report("station_large_rss_mb", Median(stationRuns, [](const Run& run) { return run.rssMb; }));
    Report("station_large_bare_cpu_percent", Median(bareRuns, [](const Run& run) { return run.cpuPercent; }));
    Report("station_large_bare_polls_per_s",
           Median(bareRuns, [](const Run& run) { return run.requestsPerSecond; }));
    Report("station_large_cost_vs_bare", Percentile(ratios, 0.5));
}

void MeasurePacedSpeed(const QString& folder, const LargePlantControllers& controllers)
{
    PublishLargePlant(controllers, true);
    Report("station_large_paced_cpu_percent", MeasureLargePlant(folder, controllers).cpuPercent);
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    const QGuiApplication application(argc, argv);
    // While the station's cost is worked on, its pairs with the bare sockets alone: three minutes in place of
    // seven. While the history's writes are, those alone, on a history that starts empty: two and a half.
    const bool isCostOnly = qEnvironmentVariableIsSet("VEXO_STATION_COST_ONLY");
    const bool isDiskOnly = qEnvironmentVariableIsSet("VEXO_STATION_DISK_ONLY");
    const bool isAll = !isCostOnly && !isDiskOnly;
    const QString folder = home.filePath("station");
    try {
        if (isAll)
            vexo::Measure(folder);
        else
            vexo::PrepareProgramFolder(folder);
        const vexo::LargePlantControllers controllers;
        vexo::PublishLargePlant(controllers, false);
        if (!isDiskOnly)
            vexo::MeasureFastestSpeed(folder, controllers);
        if (!isCostOnly)
            vexo::MeasureDiskWrites(folder);
        if (isAll)
            vexo::MeasurePacedSpeed(folder, controllers);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
