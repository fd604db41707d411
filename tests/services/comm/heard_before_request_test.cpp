#include "core/net/modbus/messages.h"
#include "tests/services/comm/comm_run.h"
#include "tests/services/comm/wired_line.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;
using modbus::Frame;
using modbus::Framing;
using modbus::Table;
using Kind = comm::Outcome::Kind;

constexpr auto kTimeout = kWiredTimeout;

/// Every entry of every station holds a value of its own.
int ValueAt(int station, int address)
{
    return station * 1000 + address;
}

/// Three stations on one line, of which station 3 takes writes for no one.
class CommHeardBeforeRequest : public WiredLineTest
{
protected:
    CommHeardBeforeRequest()
    {
        for (std::uint8_t station = 1; station <= 3; ++station) {
            for (int address = 0; address < 20; ++address)
                m_stations.Controller(station).Set(Table::HoldingRegisters, address,
                                                   ValueAt(station, address));
        }
        m_stations.IgnoreWrites(3);
    }

    /// What the station answers, asked on a quiet line.
    QByteArray Payload(const Frame& read)
    {
        return *modbus::PayloadOfReply(read, m_stations.Controller(read.station).Answer(read));
    }
};

// Each frame comes after one request has been answered and before the next one is sent. Its address and
// function fit that next request.
TEST_P(CommHeardBeforeRequest, IsNoPartOfItsReply)
{
    const Frame firstBlock = modbus::ReadRequest(1, Table::HoldingRegisters, 0, 10);
    const Frame secondBlock = modbus::ReadRequest(1, Table::HoldingRegisters, 10, 10);
    const Frame nextStation = modbus::ReadRequest(2, Table::HoldingRegisters, 0, 10);
    const Frame write = modbus::WriteCoilRequest(3, 0, true);
    const Frame outOfRange = modbus::ReplyTo(nextStation, modbus::Counted(QByteArray(20, '\x7F')));
    const struct {
        const char* name;
        Frame heard;
        Frame request;
        Kind kind;
    } cases[] = {
        {"the echo of a write that the station ignores", write, write, Kind::Silent},
        {"a frame in the next station's name", outOfRange, nextStation, Kind::Answered},
        {"the reply again", m_stations.Controller(1).Answer(firstBlock), secondBlock, Kind::Answered},
    };
    m_trace.SetFrames(true);
    for (const auto& c : cases) {
        // Each case on a line of its own, since a frame taken for a reply puts the line out of step.
        comm::OwedReplies owed;
        comm::Line line(m_endpoint, owed, m_stop, [](const Frame&) {});
        line.TraceFramesTo(&m_trace);
        const comm::Outcome first = line.Exchange(firstBlock, m_settings);
        ASSERT_EQ(first.payload, Payload(firstBlock)) << c.name;
        m_stations.Say(c.heard);
        const comm::Outcome outcome = line.Exchange(c.request, m_settings);
        EXPECT_EQ(outcome.kind, c.kind) << c.name << ": " << outcome.reason.toStdString();
        if (c.kind == Kind::Answered) {
            EXPECT_EQ(outcome.payload, Payload(c.request)) << c.name;
        }
        // The line reads each reply into memory that serves again, which an outcome still held keeps.
        EXPECT_EQ(first.payload, Payload(firstBlock)) << c.name;
    }
    EXPECT_EQ(m_stations.Controller(3).Get(Table::Coils, 0), 0);
    const QByteArray trace = m_trace.Text();
    EXPECT_EQ(
        trace.count("< dropped: " + modbus::Encode(GetParam().framing, cases[0].heard).toHex(' ').toUpper()),
        1)
        << trace.toStdString();
    EXPECT_EQ(trace.count("bytes heard before requests dropped"), std::size(cases)) << trace.toStdString();
}

// Some device keeps talking, a byte each millisecond, while the pause before a request lasts 33 ms at 1,200
// baud.
TEST(CommNeverQuietLine, SendsNothing)
{
    PseudoTerminal terminal = OpenPseudoTerminal();
    ASSERT_FALSE(terminal.path.isEmpty());
    WaitSignal stop;
    std::thread babbler([&] {
        while (!stop.WaitUntil(WaitClock::now() + 1ms))
            terminal.stream.Write("\x55", {kNever, &stop});
    });
    comm::OwedReplies owed;
    comm::Line line({true, terminal.path}, owed, stop, [](const Frame&) {});
    const comm::LineSettings settings = {Framing::Rtu, 1200, kTimeout};
    const Frame poll = modbus::ReadRequest(1, Table::HoldingRegisters, 0, 10);

    const comm::Outcome polled = line.Exchange(poll, settings);
    EXPECT_EQ(polled.kind, Kind::Silent);
    EXPECT_EQ(polled.reason, "The line is never quiet before station 1");
    const Deadline now = WaitClock::now();
    const comm::SendWindow command = {now + kTimeout, now + 1900ms, 1500ms};
    EXPECT_EQ(line.Exchange(modbus::WriteCoilRequest(1, 0, true), settings, command).kind, Kind::NotSent);
    stop.Raise();
    babbler.join();
    EXPECT_TRUE(terminal.stream.ReadAvailable().isEmpty());
}

/// Eight stations at 19,200 baud, each with three blocks that the station polls at the fastest speed. A
/// station says its afterword half a millisecond after a reply, sooner than the pause that the master keeps
/// before its next request.
class CommChattyLine : public testing::Test
{
protected:
    static constexpr int kStations = 8;
    static constexpr auto kPause = 500us;
    static constexpr auto kLatest = 1000us;
    inline static const QStringList kPolls = {"Get,AM,0,0,10,0", "Get,AM,0,20,10,0", "Get,AI,0,0,4,0"};

    CommChattyLine()
    {
        for (int station = 1; station <= kStations; ++station) {
            auto& controller = m_stations.Controller(static_cast<std::uint8_t>(station));
            for (int address = 0; address < 30; ++address)
                controller.Set(Table::HoldingRegisters, kMemoryBase + address, ValueAt(station, address));
            for (int address = 0; address < 4; ++address)
                controller.Set(Table::InputRegisters, address, ValueAt(station, 100 + address));
        }
    }

    void Start()
    {
        // The stations hold the pseudo-terminal's other end themselves: a program between them, as socat
        // would be, could pass an afterword on late on a loaded machine, and the test could not tell.
        const QString line = m_stations.OpenSerialDevice();
        ASSERT_FALSE(line.isEmpty());
        m_run.UseSerialDevice(line);
        for (int station = 1; station <= kStations; ++station)
            m_run.AddDevice(LinkOf(station), kPolls, kTimeout.count(), 0);
        m_run.library.Start();
        for (int station = 1; station <= kStations; ++station)
            ASSERT_TRUE(m_run.Becomes(LinkOf(station), "OK")) << station;
    }

    static QString LinkOf(int station) { return QString("RS485<>%1,7,19200,N,8,1<>Modbus-RTU").arg(station); }

    /// The bytes that each block holds, by link and command as the records give them.
    static std::map<std::pair<QByteArray, QByteArray>, QByteArray> Blocks()
    {
        std::map<std::pair<QByteArray, QByteArray>, QByteArray> blocks;
        for (int station = 1; station <= kStations; ++station) {
            const auto addBlock = [&](const QString& poll, int first, int count) {
                QByteArray bytes;
                for (int address = first; address < first + count; ++address)
                    modbus::AppendWord(bytes, ValueAt(station, address));
                const QByteArray link = RecordLinkText(LinkOf(station).toUtf8());
                blocks[{link, CommRun::FullCommand(LinkOf(station), poll).toUtf8()}] = bytes;
            };
            addBlock(kPolls[0], 0, 10);
            addBlock(kPolls[1], 20, 10);
            addBlock(kPolls[2], 100, 4);
        }
        return blocks;
    }

    ChattyStations m_stations{Framing::Rtu};
    CommRun m_run;
};

TEST_F(CommChattyLine, RepeatedRepliesAndFramesForTheNextStationLeaveEveryRowTrue)
{
    // After the last block of a station comes a frame in the name of the next one, shaped as the reply to its
    // first block, with values out of range for every block, as an alarm limit would be. After the other
    // blocks comes the same reply again.
    constexpr char kStrange = '\x7F';
    m_stations.SetAfterword(
        [](const Frame& request, const Frame& reply) {
            if (request.function != modbus::Function::ReadInputRegisters)
                return reply;
            const auto next = static_cast<std::uint8_t>(reply.station % kStations + 1);
            return Frame{next, modbus::Function::ReadHoldingRegisters,
                         modbus::Counted(QByteArray(20, kStrange))};
        },
        kPause, kLatest);
    Start();

    const auto blocks = Blocks();
    std::map<std::pair<QByteArray, QByteArray>, int> rows;
    ASSERT_TRUE(m_run.Until([&] { return m_stations.AfterwordsSaid() >= 600; }));
    int untrue = 0;
    std::string untrueRows;
    for (const SHAREMEMORYDATA& record : m_run.RecordsOf(RecordKind::CyclicReply)) {
        const std::pair key = {record.Link().toByteArray(), record.Command().toByteArray()};
        ASSERT_TRUE(blocks.contains(key)) << key.first.toStdString() << ' ' << key.second.toStdString();
        if (record.Data().toByteArray() != blocks.at(key) && ++untrue <= 3) {
            untrueRows += key.second.toStdString() + ": " +
                          record.Data().toByteArray().toHex(' ').toStdString() + " for " +
                          blocks.at(key).toHex(' ').toStdString() + '\n';
        }
        ++rows[key];
    }
    // Only an afterword that a held-up thread said after the master's pause may have passed for a reply, and
    // each such for one row at most, since the real reply that follows it is dropped before the next request.
    EXPECT_LE(untrue, m_stations.AfterwordsLate()) << untrueRows;
    for (const auto& [key, bytes] : blocks)
        EXPECT_GE(rows[key], 5) << key.first.toStdString() << ' ' << key.second.toStdString();
    for (int station = 1; station <= kStations; ++station)
        EXPECT_EQ(m_run.statuses[RecordLinkText(LinkOf(station).toUtf8())], QByteArrayList{"OK"}) << station;
    // The trace tells of the dropped bytes now and then, so that they crowd out nothing.
    EXPECT_EQ(m_run.library.GetCommShow().count("bytes heard before requests dropped"), 1);
    std::cout << m_stations.AfterwordsSaid() << " afterwords said, " << m_stations.AfterwordsLate()
              << " of them late, " << m_stations.AfterwordsLeftOut() << " left out as too late\n";
}

// The station neither carries out nor answers the write, but the echo of it came before the write went out.
TEST_F(CommChattyLine, AWriteThatOnlyAnEarlyEchoAnsweredFails)
{
    constexpr std::uint8_t kDeaf = 3;
    const Frame write = modbus::WriteCoilRequest(kDeaf, 0, true);
    m_stations.IgnoreWrites(kDeaf);
    m_stations.SetAfterword([write](const Frame&, const Frame&) { return write; }, kPause, kLatest);
    Start();

    int succeeded = 0;
    for (int click = 1; click <= 4; ++click)
        succeeded += m_run.Send(LinkOf(kDeaf), "Set,Q,0,0,1,0,1").result != 0;
    // Only an echo that a held-up thread said after the master's pause may have passed for the reply.
    EXPECT_LE(succeeded, m_stations.AfterwordsLate());
    EXPECT_EQ(m_stations.Controller(kDeaf).Get(Table::Coils, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(, CommHeardBeforeRequest, testing::ValuesIn(kUnnumberedWirings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
