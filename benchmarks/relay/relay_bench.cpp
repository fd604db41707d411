#include "benchmarks/support/measure.h"
#include "core/platform/net_server.h"
#include "core/platform/streams/tcp_stream.h"
#include "server/relay/socket_thread.h"
#include "tests/server/support/peer.h"
#include "tests/server/support/relay_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <sched.h>
#include <thread>

// The real server between clients and controllers that echo: its round trip beside that through socat, which
// only copies bytes, and what it loses under full load.

using namespace vexo;
using namespace std::chrono_literals;

namespace {

/// Each of the sessions that compare the server with socat.
constexpr int kRoundTripsASession = 500;
constexpr int kSessions = 30;
constexpr int kClients = 10;
constexpr int kControllers = 250;
constexpr int kRequests = 100'000;

/// Controllers that each echo on a thread of their own.
class Controllers
{
public:
    ~Controllers() { m_stop.Raise(); }

    void Add(Peer peer)
    {
        m_threads.emplace_back([this, peer = std::move(peer)]() mutable {
            while (peer.IsOpen() && !m_stop.IsRaised())
                peer.Echo(m_stop);
        });
    }

private:
    WaitSignal m_stop;
    std::vector<std::jthread> m_threads;
};

/// Whether the reply to this very request came back.
bool Ask(Peer& client, int station, int number)
{
    const modbus::Frame request{static_cast<std::uint8_t>(station), modbus::Function::ReadHoldingRegisters,
                                QByteArray::number(number), static_cast<std::uint16_t>(number)};
    client.Send(request);
    return client.Receive() == request;
}

double RoundTripUs(Peer& client, int number)
{
    return 1000 * MeasureMs([&] {
               if (!Ask(client, 1, number))
                   qFatal("A reply was lost.");
           });
}

/// Keeps a process's or a thread's scheduling to the processors of `allowed`.
void Confine(pid_t task, const cpu_set_t& allowed)
{
    if (sched_setaffinity(task, sizeof allowed, &allowed) != 0)
        qFatal("Can't choose the processors of task %d.", task);
}

cpu_set_t Only(int processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return set;
}

/// The thread of the server that reads and writes the sockets.
pid_t SocketThreadOf(const RelayProcess& server)
{
    const QDir tasks(QString("/proc/%1/task").arg(server.process.processId()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == CSocketThread::kThreadName)
            return task.toInt();
    }
    qFatal("The server's socket thread was not found.");
}

/// The medians of the round trips through the server and through socat, in turns, with both on one processor.
std::pair<double, double> MeasureSession(const RelayProcess& server, Controllers& controllers, int processor)
{
    // socat connects to both ends, so that no port has to be guessed.
    TcpListener front("127.0.0.1", 0);
    TcpListener back("127.0.0.1", 0);
    const QString end = "TCP4:127.0.0.1:%1,nodelay";
    QProcess socat;
    socat.start("socat", {end.arg(front.Port()), end.arg(back.Port())});
    const WaitLimit limit{WaitClock::now() + 10s};
    Peer socatClient(front.Accept(limit));
    controllers.Add(Peer(back.Accept(limit)));
    Peer relayClient(server.scadaPort);
    Confine(static_cast<pid_t>(socat.processId()), Only(processor));
    Confine(SocketThreadOf(server), Only(processor));

    std::vector<double> relayTimes;
    std::vector<double> socatTimes;
    for (int number = 0; number < kRoundTripsASession; ++number) {
        relayTimes.push_back(RoundTripUs(relayClient, number));
        socatTimes.push_back(RoundTripUs(socatClient, number));
    }
    socat.kill();
    socat.waitForFinished();
    return {Percentile(relayTimes, 0.5), Percentile(socatTimes, 0.5)};
}

void CompareWithSocat(const RelayProcess& server, Controllers& controllers)
{
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0)
        qFatal("Can't read the processors of the benchmark.");
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &all))
            processors.push_back(processor);
    }

    controllers.Add(Peer::DialIn(server.controllerPort, 1));
    std::vector<double> relayTimes;
    std::vector<double> socatTimes;
    std::vector<double> ratios;
    for (int session = 0; session < kSessions; ++session) {
        const auto [relayUs, socatUs] =
            MeasureSession(server, controllers, processors[session % processors.size()]);
        relayTimes.push_back(relayUs);
        socatTimes.push_back(socatUs);
        ratios.push_back(relayUs / socatUs);
    }
    Confine(SocketThreadOf(server), all);

    Report("relay_round_trip_us", Percentile(relayTimes, 0.5));
    Report("socat_round_trip_us", Percentile(socatTimes, 0.5));
    Report("relay_vs_socat", Percentile(ratios, 0.5));
}

void MeasureFullLoad(const RelayProcess& server, Controllers& controllers)
{
    for (int station = 2; station <= kControllers; ++station)
        controllers.Add(Peer::DialIn(server.controllerPort, static_cast<std::uint8_t>(station)));

    std::atomic<int> answered = 0;
    const auto ask = [&](int first) {
        Peer client(server.scadaPort);
        for (int turn = 0; turn < kRequests / kClients; ++turn) {
            if (!Ask(client, 1 + turn % kControllers, first + turn * kClients))
                return;
            ++answered;
        }
    };
    const double milliseconds = MeasureMs([&] {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client)
            clients.emplace_back(ask, client);
    });
    Report("relay_requests_per_s", 1000.0 * answered / milliseconds);
    Report("relay_lost", kRequests - answered);
}

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;  // away from the user's registry and the user's own server
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    const QCoreApplication application(argc, argv);

    RelayProcess server(QCoreApplication::applicationDirPath() + "/../bin");
    if (!RegisterNetServer(NetServerRunType::WithScada, server.Program()) || !server.StartRelaying())
        qFatal("The server did not start.");

    Controllers controllers;
    CompareWithSocat(server, controllers);
    MeasureFullLoad(server, controllers);
    return 0;
}
