#include "examples/simulator/simulator.h"
#include "tests/services/comm/comm_run.h"

#include <QDeadlineTimer>

namespace vexo {
namespace {

using modbus::Framing;
using modbus::Function;
using modbus::Table;

constexpr int kShortTimeoutMs = 100;
// Their replies have the same shape, so nothing in a frame without a number tells them apart.
const QString kFirstPoll = "Get,AM,0,0,1,0";
const QString kSecondPoll = "Get,AM,0,1,1,0";

struct Wiring {
    const char* name;
    const char* protocol;
    bool isSerial;
};

/// Two blocks are polled from a controller that counts up in both, one with even and one with odd values.
class CommFaults : public testing::TestWithParam<Wiring>
{
protected:
    void SetUp() override
    {
        if (GetParam().isSerial)
            m_run.UseSerialDevice(m_simulator.OpenSerialDevice());
        m_link = GetParam().isSerial ? SerialLink(GetParam().protocol)
                                     : NetLink(m_simulator.Listen(), GetParam().protocol);
        m_run.AddDevice(m_link, {kFirstPoll, kSecondPoll}, kShortTimeoutMs, 0);
        CountUp();
        m_run.library.Start();
        ASSERT_TRUE(FreshValuesArrive());
    }

    void TearDown() override
    {
        for (const SHAREMEMORYDATA& record : m_run.RecordsOf(RecordKind::CyclicReply)) {
            ASSERT_EQ(record.length, 2);
            const int value = modbus::WordAt(record.Data(), 0);
            ASSERT_LE(value, m_count + 1);
            ASSERT_EQ(value % 2, record.Command().endsWith(kSecondPoll.toUtf8()) ? 1 : 0);
        }
    }

    void CountUp()
    {
        m_count += 2;
        m_simulator.Controller().Set(Table::HoldingRegisters, kMemoryBase, m_count);
        m_simulator.Controller().Set(Table::HoldingRegisters, kMemoryBase + 1, m_count + 1);
    }

    bool FreshValuesArrive()
    {
        CountUp();
        return m_run.Reads(m_link, kFirstPoll, QByteArray(1, 0) + static_cast<char>(m_count)) &&
               m_run.Reads(m_link, kSecondPoll, QByteArray(1, 0) + static_cast<char>(m_count + 1));
    }

    Simulator m_simulator{*modbus::FramingOfProtocol(QString(GetParam().protocol))};
    CommRun m_run;
    QString m_link;
    int m_count = 0;
};

TEST_P(CommFaults, EndInRecoveryAndNeverInAWrongValue)
{
    const struct {
        const char* name;
        Fault fault;
        int replies;
    } cases[] = {
        {"silence", Fault::Silence, 1},
        {"late reply", Fault::Late, 1},
        {"every reply late", Fault::Late, 4},
        {"split frames", Fault::Pieces, 4},
        {"joined frames", Fault::Doubled, 4},
        {"noise", Fault::Noise, 4},
        {"garbage", Fault::Garbage, 2},
        {"half a frame", Fault::Truncated, 2},
        {"bad checksum", Fault::BadChecksum, 2},
        {"wrong station", Fault::WrongStation, 2},
        {"wrong length", Fault::WrongLength, 2},
        {"exception", Fault::Refusal, 2},
        {"reset", Fault::Reset, 2},
    };
    for (const auto& c : cases) {
        m_simulator.InjectFault(c.fault, c.replies);
        ASSERT_TRUE(m_run.Until([&] { return !m_simulator.HasPendingFaults(); })) << c.name;
        ASSERT_TRUE(FreshValuesArrive()) << c.name << '\n' << m_run.library.GetCommShow();
    }
}

TEST_P(CommFaults, ARestartOfTheControllerShowsAsErrorAndHeals)
{
    m_simulator.SetPowered(false);
    ASSERT_TRUE(m_run.Becomes(m_link, "ERROR"));
    EXPECT_EQ(m_run.Send(m_link, "Set,Q,0,0,1,0,1").result, 0);
    m_simulator.SetPowered(true);
    EXPECT_TRUE(FreshValuesArrive());
}

const Wiring kWirings[] = {
    {"TcpOverNetwork", "Modbus-TCP", false},     {"RtuOverNetwork", "Modbus-RTU", false},
    {"AsciiOverNetwork", "Modbus-ASCII", false}, {"TcpOverSerial", "Modbus-TCP", true},
    {"RtuOverSerial", "Modbus-RTU", true},       {"AsciiOverSerial", "Modbus-ASCII", true},
};
INSTANTIATE_TEST_SUITE_P(Each, CommFaults, testing::ValuesIn(kWirings),
                         [](const auto& info) { return info.param.name; });

TEST(CommWrites, AreNeitherRepeatedNorSentAfterTheirTimeOut)
{
    Simulator simulator;
    std::atomic<int> writes = 0;
    simulator.Observe(
        [&](const modbus::Frame& request) { writes += request.function == Function::WriteCoil; });
    const std::uint16_t port = simulator.Listen();
    const QString patient = NetLink(port);
    const QString hasty = NetLink(port, "Modbus-TCP", 2);
    CommRun run;
    run.AddDevice(patient, {}, 1000);
    run.AddDevice(hasty, {}, 200);
    run.library.Start();

    // The first write holds the line for longer than the second may wait.
    simulator.Controller(2);
    simulator.InjectFault(Fault::Silence);
    ASSERT_EQ(run.library.AddCommand_Once(patient, CommRun::FullCommand(patient, "Set,Q,0,0,1,0,1"), ""), 1);
    ASSERT_EQ(run.library.AddCommand_Once(hasty, CommRun::FullCommand(hasty, "Set,Q,0,0,1,0,1"), ""), 1);
    ASSERT_TRUE(run.Until([&] { return run.RecordsOf(RecordKind::CommandReply).size() == 2; }));
    for (const SHAREMEMORYDATA& reply : run.RecordsOf(RecordKind::CommandReply))
        EXPECT_EQ(reply.result, 0);

    EXPECT_TRUE(run.Until([&] { return run.Send(patient, "Get,Q,0,0,1,0").result == 1; }));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(simulator.Controller(2).Get(Table::Coils, 0), 0);
}

TEST(CommWrites, AreSentOnlyWhileTheirReplyCanComeBeforeTheApplicationGivesUp)
{
    constexpr int kTimeoutMs = 1500;
    const struct {
        const char* name;
        Framing framing;
        bool isSerial;
        int replyPauseMs;  ///< That of the poll under way holds the write up.
        bool isSent;
    } cases[] = {
        {"TCP, quick replies", Framing::Tcp, false, 0, true},
        {"TCP, slow replies", Framing::Tcp, false, 1400, false},
        {"RTU on a serial line, quick replies", Framing::Rtu, true, 0, true},
        {"RTU on a serial line, slow replies", Framing::Rtu, true, 1400, false},
    };
    CommRun run;
    for (const auto& c : cases) {
        Simulator simulator(c.framing);
        const auto writes = std::make_shared<std::atomic<int>>(0);
        const auto reads = std::make_shared<std::atomic<int>>(0);
        simulator.Observe([writes, reads](const modbus::Frame& request) {
            ++*(request.function == Function::WriteCoil ? writes : reads);
        });
        simulator.SetReplyPause(std::chrono::milliseconds(c.replyPauseMs));
        if (c.isSerial)
            run.UseSerialDevice(simulator.OpenSerialDevice());
        const QString link = c.isSerial ? SerialLink("Modbus-RTU") : NetLink(simulator.Listen());
        run.AddDevice(link, {kFirstPoll}, kTimeoutMs);
        run.library.Start();

        const int readsBefore = *reads;
        ASSERT_TRUE(WaitFor([&] { return *reads > readsBefore; })) << c.name;
        // Until then the old rules could still have sent it.
        const QDeadlineTimer settled(2500);
        EXPECT_EQ(run.Send(link, "Set,Q,0,0,1,0,1").result, c.isSent ? 1 : 0) << c.name;
        ASSERT_TRUE(WaitFor([&] { return settled.hasExpired(); }));
        EXPECT_EQ(*writes, c.isSent ? 1 : 0) << c.name;
        EXPECT_EQ(simulator.Controller().Get(Table::Coils, 0), c.isSent ? 1 : 0) << c.name;
        run.library.Stop();
    }
}

TEST(CommStop, DoesNotWaitForASilentDeviceAndALateReplyDoesNotReachTheNextRun)
{
    constexpr int kHourMs = 3'600'000;
    Simulator simulator(Framing::Rtu);
    simulator.Controller().Set(Table::HoldingRegisters, kMemoryBase, 1);
    simulator.Controller().Set(Table::HoldingRegisters, kMemoryBase + 1, 2);
    const QString link = SerialLink("Modbus-RTU");
    CommRun run;
    run.UseSerialDevice(simulator.OpenSerialDevice());

    // A stop that waited for the time-out or the period would outlast the test's own limit.
    simulator.InjectFault(Fault::Late);
    run.AddDevice(link, {kFirstPoll}, kHourMs);
    run.library.Start();
    ASSERT_TRUE(WaitFor([&] { return !simulator.HasPendingFaults(); }));
    run.library.Stop();
    EXPECT_TRUE(run.Fetch().empty());

    run.AddDevice(link, {kSecondPoll}, kHourMs, kHourMs);
    run.library.Start();
    EXPECT_TRUE(run.Reads(link, kSecondPoll, Hex("00 02")));
    EXPECT_EQ(run.RecordsOf(RecordKind::CyclicReply).size(), 1u);
    run.library.Stop();
}

}  // namespace
}  // namespace vexo
