#include "benchmarks/relay/bare_forwarder.h"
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
#include <pthread.h>
#include <sched.h>
#include <thread>

// The real server between clients and controllers that echo: its round trip beside those through socat and
// through a bare forwarder, which only copy bytes, and what it loses under full load.

using namespace vexo;
using namespace std::chrono_literals;

namespace {

/// Each of the sessions that compare the server with the forwarders.
constexpr int kRoundTripsASession = 500;
constexpr int kSessions = 30;
constexpr int kClients = 10;
constexpr int kControllers = 250;
constexpr int kRequests = 100'000;
/// Makes the program the bare forwarder between the two ports that follow.
constexpr char kBareForwarderSwitch[] = "--bare-forwarder";

/// Controllers that each echo on a thread of their own.
class Controllers
{
public:
    ~Controllers() { m_stop.Raise(); }

    /// Returns the thread that echoes for the peer.
    std::jthread::native_handle_type Add(Peer peer)
    {
        return m_threads
            .emplace_back([this, peer = std::move(peer)]() mutable {
                while (peer.IsOpen() && !m_stop.IsRaised())
                    peer.Echo(m_stop);
            })
            .native_handle();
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

/// Keeps a process's or a thread's scheduling to the processors of `allowed`. 0 is the calling thread.
void Confine(pid_t task, const cpu_set_t& allowed)
{
    if (sched_setaffinity(task, sizeof allowed, &allowed) != 0)
        qFatal("Can't choose the processors of task %d.", task);
}

void Confine(std::jthread::native_handle_type thread, const cpu_set_t& allowed)
{
    if (pthread_setaffinity_np(thread, sizeof allowed, &allowed) != 0)
        qFatal("Can't choose the processors of a controller.");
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

/// The medians of one session's round trips through each forwarder.
struct Session {
    double relayUs = 0;
    double socatUs = 0;
    double bareUs = 0;
};

/// The processors of one session: one for the three forwarders, and one for the client and the controllers
/// that the three share.
struct SessionProcessors {
    int forwarders = 0;
    int peers = 0;
};

/// Round trips through the server, socat and the bare forwarder in turns, with the three on one processor,
/// and the client and the controllers on another. `relayController` is the controller behind the server.
Session MeasureSession(const RelayProcess& server, Controllers& controllers,
                       std::jthread::native_handle_type relayController, SessionProcessors processors)
{
    // The client and the controllers are the same for all three forwarders. Left free, they meet processors
    // that others keep busy or idle, and the controller behind the server, which echoes for the whole run,
    // would carry what it met into the server's round trips alone; on a processor of their own they cost
    // each forwarder the same.
    Confine(0, Only(processors.peers));
    Confine(relayController, Only(processors.peers));

    // socat and the bare forwarder connect to both ends, so that no port has to be guessed.
    const WaitLimit limit{WaitClock::now() + 10s};
    TcpListener socatFront("127.0.0.1", 0);
    TcpListener socatBack("127.0.0.1", 0);
    const QString end = "TCP4:127.0.0.1:%1,nodelay";
    QProcess socat;
    socat.start("socat", {end.arg(socatFront.Port()), end.arg(socatBack.Port())});
    Peer socatClient(socatFront.Accept(limit));
    Confine(controllers.Add(Peer(socatBack.Accept(limit))), Only(processors.peers));

    // A process of its own, as the other two are.
    TcpListener bareFront("127.0.0.1", 0);
    TcpListener bareBack("127.0.0.1", 0);
    QProcess bare;
    bare.start(QCoreApplication::applicationFilePath(),
               {kBareForwarderSwitch, QString::number(bareFront.Port()), QString::number(bareBack.Port())});
    Peer bareClient(bareFront.Accept(limit));
    Confine(controllers.Add(Peer(bareBack.Accept(limit))), Only(processors.peers));

    Peer relayClient(server.scadaPort);
    for (const QProcess* forwarder : {&socat, &bare})
        Confine(static_cast<pid_t>(forwarder->processId()), Only(processors.forwarders));
    Confine(SocketThreadOf(server), Only(processors.forwarders));

    std::vector<double> relayTimes;
    std::vector<double> socatTimes;
    std::vector<double> bareTimes;
    for (int number = 0; number < kRoundTripsASession; ++number) {
        // The server and the bare forwarder take turns at going first, so that each follows the other as
        // often as it follows socat: what ran before on the processor has left its own code and data in the
        // caches.
        if (number % 2 == 0) {
            relayTimes.push_back(RoundTripUs(relayClient, number));
            bareTimes.push_back(RoundTripUs(bareClient, number));
        } else {
            bareTimes.push_back(RoundTripUs(bareClient, number));
            relayTimes.push_back(RoundTripUs(relayClient, number));
        }
        socatTimes.push_back(RoundTripUs(socatClient, number));
    }
    for (QProcess* forwarder : {&socat, &bare}) {
        forwarder->kill();
        forwarder->waitForFinished();
    }
    return {Percentile(relayTimes, 0.5), Percentile(socatTimes, 0.5), Percentile(bareTimes, 0.5)};
}

void CompareWithForwarders(const RelayProcess& server, Controllers& controllers)
{
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0)
        qFatal("Can't read the processors of the benchmark.");
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &all))
            processors.push_back(processor);
    }

    const std::jthread::native_handle_type relayController =
        controllers.Add(Peer::DialIn(server.controllerPort, 1));
    std::vector<Session> sessions;
    const std::size_t count = processors.size();
    for (std::size_t session = 0; session < kSessions; ++session) {
        // Half way round from the forwarders', so that both processors change from one session to the next.
        const SessionProcessors chosen{processors[session % count],
                                       processors[(session + count / 2) % count]};
        sessions.push_back(MeasureSession(server, controllers, relayController, chosen));
    }
    Confine(SocketThreadOf(server), all);
    Confine(relayController, all);
    Confine(0, all);

    const auto median = [&](const auto& figure) {
        std::vector<double> values;
        for (const Session& session : sessions)
            values.push_back(figure(session));
        return Percentile(values, 0.5);
    };
    Report("relay_round_trip_us", median([](const Session& session) { return session.relayUs; }));
    Report("socat_round_trip_us", median([](const Session& session) { return session.socatUs; }));
    Report("bare_forwarder_round_trip_us", median([](const Session& session) { return session.bareUs; }));
    Report("relay_vs_socat",
           median([](const Session& session) { return session.relayUs / session.socatUs; }));
    Report("relay_vs_bare_forwarder",
           median([](const Session& session) { return session.relayUs / session.bareUs; }));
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
    if (argc == 4 && argv[1] == std::string_view(kBareForwarderSwitch))
        return RunBareForwarder(static_cast<std::uint16_t>(std::atoi(argv[2])),
                                static_cast<std::uint16_t>(std::atoi(argv[3])));

    const QTemporaryDir home;  // away from the user's registry and the user's own server
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    const QCoreApplication application(argc, argv);

    RelayProcess server(QCoreApplication::applicationDirPath() + "/../bin");
    if (!RegisterNetServer(NetServerRunType::WithScada, server.Program()) || !server.StartRelaying())
        qFatal("The server did not start.");

    Controllers controllers;
    CompareWithForwarders(server, controllers);
    MeasureFullLoad(server, controllers);
    return 0;
}
