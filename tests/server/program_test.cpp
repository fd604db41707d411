#include "core/engine/win_app.h"
#include "core/net/modbus/messages.h"
#include "core/platform/net_server.h"
#include "core/platform/pipes.h"
#include "examples/simulator/simulator.h"
#include "server/server_app.h"
#include "tests/server/support/peer.h"
#include "tests/server/support/relay_process.h"
#include "tests/services/comm/comm_run.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>

#include <csignal>

namespace vexo {
namespace {

using modbus::Frame;
using modbus::Function;
using modbus::Table;

class ServerProgram : public testing::Test
{
protected:
    void Register(NetServerRunType type) { ASSERT_TRUE(RegisterNetServer(type, m_server.Program())); }
    void TearDown() override { Register(NetServerRunType::Manual); }

    RelayProcess m_server{BuiltProgramFolder()};
};

/// A running server with a controller of address 1 that echoes every request.
class RunningServer : public ServerProgram
{
protected:
    void SetUp() override
    {
        Register(NetServerRunType::WithSystem);
        ASSERT_TRUE(m_server.StartRelaying());
        m_controller = std::thread(
            [this, peer = Peer::DialIn(m_server.controllerPort, 1)]() mutable { peer.Echo(m_stop); });
    }

    ~RunningServer() override
    {
        m_stop.Raise();
        if (m_controller.joinable())
            m_controller.join();
    }

    static bool IsServed(Peer& client, const QByteArray& data = "ping")
    {
        const Frame request{1, Function::ReadCoils, data};
        client.Send(request);
        return client.Receive() == request;
    }

    WaitSignal m_stop;
    std::thread m_controller;
};

TEST_F(RunningServer, GivesEachClientItsOwnRepliesAndAllOfThemAnUpload)
{
    Peer first(m_server.scadaPort);
    Peer second(m_server.scadaPort);
    const auto ask = [](Peer& client, const QByteArray& name) {
        for (int number = 0; number < 300; ++number)
            ASSERT_TRUE(IsServed(client, name + QByteArray::number(number)));
    };
    std::thread other([&] { ask(second, "second"); });
    ask(first, "first");
    other.join();

    Peer::DialIn(m_server.controllerPort, 7);
    for (Peer* client : {&first, &second})
        EXPECT_EQ(client->Receive(), (Frame{7, Function::Upload}));
}

TEST_F(RunningServer, ConnectionsThatSendNothingCannotLockAStationOut)
{
    std::vector<Peer> silent;
    for (int count = 0; count < 9; ++count)
        silent.emplace_back(m_server.scadaPort);
    Peer station(m_server.scadaPort);
    ASSERT_TRUE(IsServed(station));

    // Each newcomer takes the place of the connection that has sent nothing for the longest time.
    for (int count = 0; count < 9; ++count) {
        Peer newcomer(m_server.scadaPort);
        ASSERT_TRUE(IsServed(newcomer)) << count;
        EXPECT_FALSE(silent[count].Receive()) << count;
        EXPECT_FALSE(silent[count].IsOpen()) << count;
        silent[count] = std::move(newcomer);
        ASSERT_TRUE(IsServed(station)) << count;
    }
}

TEST_F(RunningServer, LetsGoOfAClientThatStopsReadingWhileAnotherGetsEveryUploadInOrder)
{
    Peer stalled(m_server.scadaPort);
    stalled.LimitReceiveBuffer(4096);
    Peer reader(m_server.scadaPort);
    Peer controller = Peer::DialIn(m_server.controllerPort, 7);
    ASSERT_EQ(reader.Receive(), (Frame{7, Function::Upload}));

    // More than the system and the relay together keep for a client that does not read.
    constexpr int kUploads = 32'000;
    constexpr int kBatch = 100;
    const auto upload = [](int number) {
        return Frame{7, Function::Upload, QByteArray::number(number).leftJustified(190, '.')};
    };
    std::thread reading([&] {
        for (int number = 0; number < kUploads; ++number) {
            if (reader.Receive() != upload(number)) {
                ADD_FAILURE() << "upload " << number;
                return;
            }
        }
    });
    for (int first = 0; first < kUploads; first += kBatch) {
        for (int number = first; number < first + kBatch; ++number)
            controller.Send(upload(number));
        for (int number = first; number < first + kBatch; ++number)
            ASSERT_TRUE(controller.Receive());
    }
    reading.join();

    int received = 0;
    while (stalled.Receive())
        ++received;
    EXPECT_LT(received, kUploads);
    EXPECT_FALSE(stalled.IsOpen());
    EXPECT_TRUE(IsServed(reader));
}

TEST_F(RunningServer, RandomBytesAndAbruptClosesDisturbNobodyAndLeakNoSlot)
{
    Peer client(m_server.scadaPort);
    ASSERT_TRUE(IsServed(client));
    QRandomGenerator random(14);
    for (int round = 0; round < 600; ++round) {
        Peer vandal(round % 2 == 0 ? m_server.scadaPort : m_server.controllerPort);
        if (round % 3 == 0)
            vandal.Send({1, Function::ReadCoils, "never read"});
        QByteArray noise(random.bounded(round % 5 == 0 ? 6 : 600), '\0');
        std::generate(noise.begin(), noise.end(), [&] { return static_cast<char>(random.generate()); });
        vandal.Write(noise);
        if (random.bounded(2) == 0)
            vandal.Reset();
        ASSERT_TRUE(IsServed(client)) << round;
    }
    EXPECT_TRUE(WaitFor([&] {
        std::vector<Peer> others;
        while (others.size() < 9) {
            if (!IsServed(others.emplace_back(m_server.scadaPort)))
                return false;
        }
        return true;
    }));
}

TEST_F(RunningServer, TheCommunicationLibraryPollsAndCommandsASimulatorThatDialsIn)
{
    Simulator simulator(modbus::Framing::Tcp, 5);
    simulator.Controller().Set(Table::InputRegisters, 0, 0x1234);
    simulator.DialIn("127.0.0.1", static_cast<std::uint16_t>(m_server.controllerPort));

    // Requests are dropped until the simulator is confirmed, so the time-out must not be a patient one.
    const QString link = NetLink(m_server.scadaPort, "Modbus-TCP", 5);
    const QString poll = "Get,AI,0,0,1,0";
    CommRun run;
    run.AddDevice(link, {poll}, 3000);
    run.library.Start();
    ASSERT_TRUE(run.Reads(link, poll, Hex("12 34")));
    run.Send(link, "Set,AM,0,42,1,0,77");
    EXPECT_EQ(simulator.Controller().Get(Table::HoldingRegisters, 1042), 77);
}

TEST_F(RunningServer, ASecondInstanceEndsAndLeavesTheFirstAlone)
{
    RelayProcess second(BuiltProgramFolder());
    second.Start();
    EXPECT_TRUE(second.process.waitForFinished());
    Peer client(m_server.scadaPort);
    EXPECT_TRUE(IsServed(client));
    EXPECT_TRUE(IsPipeServed(kNetServerExitPipe));
}

TEST_F(ServerProgram, ASecondServerSaysWhyItDoesNotRelay)
{
    {
        // The server that runs for this user, of which the second learns from the name that it holds.
        NamedMutex first("VEXORELAYD");
        ASSERT_TRUE(first.TryLock());
        PipeServer firstLog;
        ASSERT_TRUE(firstLog.Listen(kServerLogPipe));
        const QSignalSpy logged(&firstLog, &PipeServer::TextReceived);
        m_server.Start();
        const qint64 second = m_server.process.processId();
        ASSERT_TRUE(m_server.process.waitForFinished());
        EXPECT_EQ(m_server.process.exitCode(), EXIT_FAILURE);
        EXPECT_TRUE(m_server.process.readAllStandardError().contains(
            "vexoRelayd already runs for this user, so this one ends. Its log names this start.\n"));
        ASSERT_TRUE(WaitFor([&] { return !logged.isEmpty(); }));
        EXPECT_EQ(logged[0][0].toString(),
                  QString("a second vexoRelayd (process %1) was started and has ended, "
                          "as this one runs\r\n")
                      .arg(second));
    }

    // As when a server of another user holds the ports.
    Register(NetServerRunType::WithSystem);
    QTcpServer occupier;
    ASSERT_TRUE(occupier.listen(QHostAddress::LocalHost, static_cast<quint16>(m_server.scadaPort)));
    m_server.Start();
    const QByteArray expected =
        QString("vexoRelayd: Can't listen on 127.0.0.1:%1. ").arg(m_server.scadaPort).toUtf8();
    QByteArray said;
    EXPECT_TRUE(WaitFor([&] {
        m_server.process.waitForReadyRead(10);
        said += m_server.process.readAllStandardError();
        return said.contains(expected);
    })) << said.data();
}

TEST_F(ServerProgram, IsStartedByAnApplicationAndEndsOnItsExitWord)
{
    Register(NetServerRunType::WithScada);
    CVexoWinApp::LoadNetServer();
    EXPECT_TRUE(WaitFor([&] { return Peer(m_server.controllerPort).IsOpen(); }));

    CVexoWinApp::Notify_vexoRelayd(kNetServerExitWord);
    NamedMutex instance("VEXORELAYD");
    EXPECT_TRUE(WaitFor([&] { return instance.TryLock(); }));
    EXPECT_FALSE(Peer(m_server.controllerPort).IsOpen());
}

TEST_F(ServerProgram, EndsInOrderWhileConnectionsAreOpen)
{
    // By the designer's exit word, or by the signals of a shutdown, a closed terminal and Ctrl+C.
    const struct {
        const char* name;
        int signal;
    } ways[] = {{"exit word", 0}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    Register(NetServerRunType::WithScada);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(m_server.StartRelaying());
        Peer controller = Peer::DialIn(m_server.controllerPort, 1);
        if (way.signal == 0)
            CVexoWinApp::Notify_vexoRelayd(kNetServerExitWord);
        else
            ASSERT_EQ(kill(static_cast<pid_t>(m_server.process.processId()), way.signal), 0);
        ASSERT_TRUE(m_server.process.waitForFinished());
        EXPECT_EQ(m_server.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_server.process.exitCode(), 0);
        EXPECT_TRUE(NamedMutex("VEXORELAYD").TryLock());
    }
}

}  // namespace
}  // namespace vexo
