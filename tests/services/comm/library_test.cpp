#include "core/platform/streams/tcp_stream.h"
#include "examples/simulator/simulator.h"
#include "tests/services/comm/comm_run.h"

#include <QProcess>

namespace vexo {
namespace {

using modbus::Table;

const QString kPoll = "Get,AI,0,0,1,0";

TEST(CommLibrary, AMissingLibraryAnswersWithFailureValues)
{
    CLinquevardDll library("/nowhere/libLinquevard.so");
    char buffer[8] = {};
    EXPECT_EQ(library.AddCommand("link", "command"), -1);
    EXPECT_EQ(library.Start(), -1);
    EXPECT_EQ(library.AddCommand_Once("link", "command", ""), -1);
    EXPECT_EQ(library.GetRealtimeData(buffer), 0);
    EXPECT_EQ(library.GetCommShow(), "");
}

TEST(CommLibrary, SendsNothingForAWriteThatIsMalformedOrImpossible)
{
    Simulator simulator;
    std::atomic<int> requests = 0;
    simulator.Observe([&](const modbus::Frame&) { ++requests; });
    const QString link = NetLink(simulator.Listen());
    CommRun run;
    run.AddDevice(link, {});
    EXPECT_EQ(run.Send(link, "Set,Q,0,0,1,0,1").result, -1) << "before the start";
    run.library.Start();

    constexpr int kNotAccepted = -1;
    constexpr int kFailed = 0;
    const std::pair<const char*, int> cases[] = {
        {"Set,AQ,0,0,1,0,5,1", kNotAccepted},
        {"Set,AQ,0,0,1,0,abc", kNotAccepted},
        {"Set,AQ,0,0,1,0,", kNotAccepted},
        {"Set,AQ,0,0,1,0,nan", kNotAccepted},
        {"Set,AQ,0,-1,1,0,5", kNotAccepted},
        {"Set,AQ,0,0,2,0,5", kNotAccepted},
        {"SetBlockParam,4,28,0,5,1", kNotAccepted},
        {"SetBlockParam,4,28,0", kNotAccepted},
        {"Set,AQ,0,0,1,0,32768", kFailed},
        {"Set,AQ,0,0,1,0,-32769", kFailed},
        {"Set,REG,0,0,1,0,2147483648", kFailed},
        {"Set,Q,0,0,1,0,2", kFailed},
        {"Set,I,0,0,1,0,1", kFailed},
        {"Set,AI,0,0,1,0,1", kFailed},
        {"Set,COMMSTATUS,0,0,1,0,1", kFailed},
        {"Set,AM,0,64536,1,0,1", kFailed},  // would wrap around to the first analog output
    };
    for (const auto& [command, result] : cases)
        EXPECT_EQ(run.Send(link, command).result, result) << command;
    EXPECT_EQ(run.library.AddCommand_Once(link, "PLC,2,Set,Q,0,0,1,0,1", ""), 0) << "for another station";
    EXPECT_EQ(run.Send(SerialLink("Modbus-RTU", 0), "Set,Q,0,0,1,0,1").result, kNotAccepted) << "a broadcast";

    EXPECT_EQ(run.Send(link, "Set,Q,0,0,1,0,1").result, 1);
    EXPECT_EQ(requests, 1);
}

TEST(CommLibrary, CarriesBlockParametersAndKeepsThePasswordOutOfTheTrace)
{
    Simulator simulator(modbus::Framing::Rtu);
    const QString link = NetLink(simulator.Listen(), "Modbus-RTU");
    CommRun run;
    run.AddDevice(link, {}, kPatientMs);
    run.library.Start();

    EXPECT_EQ(run.Send(link, "SetBlockParam,4,16,0,10,20,1", "BlockParam,A").result, 1);
    EXPECT_EQ(simulator.Controller().Parameter(4, 16, 0), "10,20,1");
    EXPECT_EQ(run.Send(link, "GetBlockParam,4,16,0", "BlockParam,B").Password().toByteArray(), "10,20,1");

    EXPECT_EQ(run.Send(link, "GetPassword,", "GetPassword,C").Password().toByteArray(), Hex("00"));
    simulator.Controller().SetPassword("zq7w");
    EXPECT_EQ(run.Send(link, "GetPassword,", "GetPassword,D").Password().toByteArray(), "zq7w");

    run.library.WriteToTrace("a line of the program");
    const QString trace = run.library.GetCommShow();
    EXPECT_TRUE(trace.contains("GetPassword") && trace.contains("a line of the program")) << trace;
    EXPECT_FALSE(trace.contains("zq7w")) << trace;
}

TEST(CommLibrary, TracesWhyALinkIsLostAndTheFramesOnlyWhenAsked)
{
    Simulator simulator;
    simulator.Controller().Set(Table::InputRegisters, 0, 7);
    const std::uint16_t port = simulator.Listen();
    const QString link = NetLink(port);
    CommRun run;
    run.UseSerialDevice("/dev/no-such-port");
    run.AddDevice(link, {kPoll});
    run.AddDevice(NetLink(port, "Modbus-TCP", 3), {kPoll}, 100);
    run.AddDevice(SerialLink("Modbus-RTU"), {kPoll});
    run.library.Start();
    ASSERT_TRUE(run.Reads(link, kPoll, Hex("00 07")));
    ASSERT_TRUE(run.Becomes(SerialLink("Modbus-RTU"), "ERROR"));
    ASSERT_TRUE(run.Becomes(NetLink(port, "Modbus-TCP", 3), "ERROR"));
    const QString before = run.library.GetCommShow();
    EXPECT_TRUE(before.contains("ERROR  No such file or directory: /dev/no-such-port")) << before;
    EXPECT_TRUE(before.contains("ERROR  No reply from station 3 within 0.1 s")) << before;
    EXPECT_FALSE(before.contains(" > ")) << before;

    run.library.SetTraceFrames(true);
    // A read of input register 0 by station 1, and its reply.
    EXPECT_TRUE(run.Until([&] {
        const QString trace = run.library.GetCommShow();
        return trace.contains(" > ") && trace.contains("01 04 00 00 00 01") && trace.contains(" < ");
    })) << run.library.GetCommShow();
    run.library.SetTraceFrames(false);
}

TEST(CommLibrary, DevicesShareAConnectionAndASilentOneFailsAlone)
{
    Simulator simulator;
    simulator.Controller(1).Set(Table::InputRegisters, 0, 11);
    simulator.Controller(2).Set(Table::InputRegisters, 0, 22);
    const std::uint16_t port = simulator.Listen();
    const QString links[] = {NetLink(port, "Modbus-TCP", 1), NetLink(port, "Modbus-TCP", 2),
                             NetLink(port, "Modbus-TCP", 3)};
    CommRun run;
    run.AddDevice(links[0], {kPoll});
    run.AddDevice(links[1], {kPoll});
    run.AddDevice(links[2], {kPoll}, 100);
    run.library.Start();

    ASSERT_TRUE(run.Becomes(links[2], "ERROR"));
    EXPECT_TRUE(run.Reads(links[0], kPoll, Hex("00 0B")));
    EXPECT_TRUE(run.Reads(links[1], kPoll, Hex("00 16")));
    EXPECT_TRUE(WaitFor([&] { return simulator.ConnectionCount() == 1; }));

    simulator.Controller(3).Set(Table::InputRegisters, 0, 33);
    EXPECT_TRUE(run.Reads(links[2], kPoll, Hex("00 21")));
    EXPECT_EQ(run.statuses[links[0].toUtf8()], QByteArrayList{"OK"});
}

TEST(CommLibrary, ADeviceWithABlockThatNeverArrivesIsNeverOk)
{
    const char* const badBlocks[] = {
        "Get,AQ,0,0,1,0",    // refused by the controller
        "Get,AF,0,0,1,0",    // not in the map
        "Get,AM,0,0,200,0",  // larger than a record
    };
    for (const char* bad : badBlocks) {
        SCOPED_TRACE(bad);
        Simulator simulator;
        const QString link = NetLink(simulator.Listen());
        CommRun run;
        run.folder.Write("Protocol/modbus.ini", "[AM]\nTable=holding registers\nBase=0\n"
                                                "[AQ]\nTable=holding registers\nBase=65535\n");
        run.AddDevice(link, {"Get,AM,0,0,1,0", bad});
        run.library.Start();
        ASSERT_TRUE(run.Becomes(link, "ERROR"));

        EXPECT_EQ(run.Send(link, "Set,AM,0,0,1,0,7").result, 1);
        EXPECT_TRUE(run.Until([&] {
            const auto replies = run.RecordsOf(RecordKind::CyclicReply);
            return !replies.empty() && replies.back().Data() == QByteArrayView(Hex("00 07"));
        }));
        EXPECT_EQ(run.statuses[link.toUtf8()], QByteArrayList{"ERROR"});
    }
}

TEST(CommLibrary, AnAddressThatNoFrameShouldCarryIsNeitherPolledNorWrittenAndNamedAsTheCause)
{
    const struct {
        int station;
        const char* protocol;
        const char* cause;
    } cases[] = {
        {0, "Modbus-TCP", "Address 0 is the broadcast address"},
        {0, "Modbus-RTU", "Address 0 is the broadcast address"},
        {256, "Modbus-ASCII", "Address 256 does not fit a frame"},
        {-1, "Modbus-TCP", "Address -1 does not fit a frame"},
    };
    Simulator simulator;
    const std::uint16_t port = simulator.Listen();
    Simulator highest(modbus::Framing::Tcp, 255);
    const QString working = NetLink(highest.Listen(), "Modbus-TCP", 255);
    CommRun run;
    run.AddDevice(working, {kPoll});
    for (const auto& c : cases)
        run.AddDevice(NetLink(port, c.protocol, c.station), {kPoll});
    run.library.Start();

    EXPECT_TRUE(run.Becomes(working, "OK"));
    for (const auto& c : cases) {
        const QString link = NetLink(port, c.protocol, c.station);
        EXPECT_EQ(run.Send(link, "Set,Q,0,0,1,0,1").result, -1) << link;
        EXPECT_TRUE(run.Becomes(link, "ERROR")) << link;
        // The device takes the record by its link and its address.
        for (const SHAREMEMORYDATA& record : run.RecordsOf(RecordKind::Status)) {
            if (record.Link() == RecordLinkText(link.toUtf8())) {
                EXPECT_EQ(record.address, c.station) << link;
            }
        }
        const QString trace = run.library.GetCommShow();
        EXPECT_TRUE(trace.contains(link + "  ERROR  " + c.cause)) << trace;
        EXPECT_TRUE(
            trace.contains(link + "  " + CommRun::FullCommand(link, "Set,Q,0,0,1,0,1") + "  " + c.cause))
            << trace;
    }
}

TEST(CommLibrary, ADeviceThatCannotBeReachedIsReported)
{
    const std::uint16_t closedPort = 1;
    const QStringList links = {NetLink(closedPort), SerialLink("Modbus-RTU"), NetLink(502, "Unknown"),
                               "NET<>1,1,502,<>Modbus-TCP"};
    CommRun run;
    run.UseSerialDevice(run.folder.Path("no-such-device"));
    for (const QString& link : links)
        run.AddDevice(link, {kPoll});
    run.library.Start();
    for (const QString& link : links)
        EXPECT_TRUE(run.Becomes(link, "ERROR")) << link;
    for (const SHAREMEMORYDATA& record : run.RecordsOf(RecordKind::Status))
        EXPECT_EQ(record.address, 1);
}

TEST(Simulator, DialsInConfirmsItsAddressAndUploads)
{
    using namespace std::chrono_literals;
    const WaitLimit limit = {WaitClock::now() + 30s};
    TcpListener relay("127.0.0.1", 0);
    Simulator simulator(modbus::Framing::Tcp, 5);
    simulator.DialIn("127.0.0.1", relay.Port());
    relay.Accept(limit).Abort("It must dial again");
    ByteStream line = relay.Accept(limit);

    line.Write(Hex("00 07 00 00 00 02 FF 70"), limit);
    EXPECT_EQ(line.Read(limit), Hex("00 07 00 00 00 04 05 70 01 05"));
    simulator.Send(UploadFrame(5, "ST01", {{1, Hex("05")}, {11, Hex("00 01 00 02")}}));
    EXPECT_EQ(line.Read(limit), Hex("00 00 00 00 00 11 05 8B 0E 04 53 54 30 31 01 01 05 0B 04 00 01 00 02"));
}

TEST(Simulator, TheProgramsTankFillsWithThePumpAndDrainsThroughTheValve)
{
    QProcess program;
    program.start(BuiltProgramFolder() + "/vexoSimulator", {"--port", "0"});
    const auto endProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    ASSERT_TRUE(WaitFor([&] { return program.canReadLine(); }));
    const QString link = NetLink(program.readLine().trimmed().split(' ').last().toInt());
    CommRun run;
    run.AddDevice(link, {kPoll});
    run.library.Start();
    const auto level = [&run] {
        return modbus::WordAt(run.RecordsOf(RecordKind::CyclicReply).back().Data(), 0);
    };
    ASSERT_TRUE(run.Reads(link, kPoll, Hex("00 28")));

    run.Send(link, "Set,Q,0,0,1,0,1");
    ASSERT_TRUE(run.Until([&] { return level() > 40; }));
    run.Send(link, "Set,Q,0,0,1,0,0");
    run.Send(link, "Set,Q,0,1,1,0,1");
    EXPECT_TRUE(run.Until([&] { return level() < 40; }));
}

}  // namespace
}  // namespace vexo
