#include "core/net/modbus/messages.h"
#include "tests/services/comm/comm_run.h"
#include "tests/services/comm/wired_line.h"

namespace vexo {
namespace {

using modbus::Frame;
using modbus::Framing;
using modbus::Table;
using Echo = ChattyStations::Echo;
using Kind = comm::Outcome::Kind;

constexpr std::uint8_t kDeaf = 3;
constexpr char kEchoNote[] = "echoes what the station sends";

int ValueAt(int station, int address)
{
    return station * 100 + address % 100;
}

/// Stations 1 to 3, whose memory holds a value of its own at each address, and of which station 3 takes
/// writes for no one.
void FillStations(ChattyStations& stations)
{
    for (std::uint8_t station = 1; station <= 3; ++station) {
        SimulatedController& controller = stations.Controller(station);
        for (int address = kMemoryBase; address < kMemoryBase + 30; ++address) {
            controller.Set(Table::HoldingRegisters, address, ValueAt(station, address));
            controller.Set(Table::Coils, address, address % 3 == 0);
        }
        for (int address = 0; address < 4; ++address)
            controller.Set(Table::InputRegisters, address, ValueAt(station, address));
    }
    stations.IgnoreWrites(kDeaf);
}

/// What the station answers, asked on a line that does not echo.
QByteArray Payload(ChattyStations& stations, const Frame& read)
{
    return *modbus::PayloadOfReply(read, stations.Controller(read.station).Answer(read));
}

class CommEchoingLine : public WiredLineTest
{
protected:
    CommEchoingLine() { FillStations(m_stations); }
};

// The first exchange is a write, before the line has shown whether it echoes. The reads are those whose echo
// passes for a reply: a byte count of 3 from the high byte of address 1000, which for 24 coils even fits.
TEST_P(CommEchoingLine, ReadsAndWritesAsALineThatDoesNotEcho)
{
    const std::uint16_t kRegisters[] = {7, 8, 9};
    const struct {
        const char* name;
        Frame request;
        Kind kind;
    } cases[] = {
        {"a coil, first of all", modbus::WriteCoilRequest(1, kMemoryBase, true), Kind::Answered},
        {"a coil that the station ignores", modbus::WriteCoilRequest(kDeaf, kMemoryBase, true), Kind::Silent},
        {"registers at 1000", modbus::ReadRequest(1, Table::HoldingRegisters, kMemoryBase, 10),
         Kind::Answered},
        {"24 coils at 1000", modbus::ReadRequest(2, Table::Coils, kMemoryBase, 24), Kind::Answered},
        {"input registers", modbus::ReadRequest(2, Table::InputRegisters, 0, 4), Kind::Answered},
        {"a register", modbus::WriteRegistersRequest(2, kMemoryBase + 20, std::span(kRegisters, 1)),
         Kind::Answered},
        {"three registers", modbus::WriteRegistersRequest(1, kMemoryBase + 10, kRegisters), Kind::Answered},
        {"a register that the station ignores",
         modbus::WriteRegistersRequest(kDeaf, kMemoryBase, std::span(kRegisters, 1)), Kind::Silent},
        {"a password, of which there is none", modbus::TextRequest(1, modbus::Function::GetPassword, ""),
         Kind::Answered},
    };
    m_trace.SetFrames(true);
    for (const Echo echo : {Echo::AsItArrives, Echo::ByteByByte}) {
        m_stations.SetEcho(echo);
        m_stations.Controller(1).Set(Table::Coils, kMemoryBase, 0);
        m_stations.Controller(2).Set(Table::HoldingRegisters, kMemoryBase + 20, 0);
        comm::OwedReplies owed;
        comm::Line line(m_endpoint, owed, m_stop, [](const Frame&) {});
        line.TraceFramesTo(&m_trace);
        for (const auto& c : cases) {
            const bool isRead = c.request.function <= modbus::Function::ReadInputRegisters;
            const QByteArray expected = isRead ? Payload(m_stations, c.request) : QByteArray();
            const comm::Outcome outcome = line.Exchange(c.request, m_settings);
            EXPECT_EQ(outcome.kind, c.kind) << c.name << ": " << outcome.reason.toStdString();
            EXPECT_EQ(outcome.payload.toHex(' '), expected.toHex(' ')) << c.name;
        }
        EXPECT_EQ(m_stations.Controller(1).Get(Table::Coils, kMemoryBase), 1);
        EXPECT_EQ(m_stations.Controller(2).Get(Table::HoldingRegisters, kMemoryBase + 20), 7);
        EXPECT_EQ(m_stations.Controller(1).Get(Table::HoldingRegisters, kMemoryBase + 12), 9);
        EXPECT_EQ(m_stations.Controller(kDeaf).Get(Table::Coils, kMemoryBase), 0);
        EXPECT_EQ(m_stations.Controller(kDeaf).Get(Table::HoldingRegisters, kMemoryBase),
                  ValueAt(kDeaf, kMemoryBase));
    }
    const QByteArray trace = m_trace.Text();
    // Once for each of the two lines.
    EXPECT_EQ(trace.count(kEchoNote), 2) << trace.toStdString();
}

// As when an adapter is swapped for another while the port stays open.
TEST_P(CommEchoingLine, LearnsAgainWhenTheEchoComesOrGoes)
{
    const Frame read = modbus::ReadRequest(1, Table::HoldingRegisters, kMemoryBase, 10);
    const Frame write = modbus::WriteCoilRequest(1, kMemoryBase, true);
    const Frame ignored = modbus::WriteCoilRequest(kDeaf, kMemoryBase, true);
    const struct {
        const char* name;
        Echo echo;
        Frame write;
        Kind kind;
    } cases[] = {
        {"without an echo", Echo::None, write, Kind::Answered},
        {"an echo comes, and nobody answers", Echo::AsItArrives, ignored, Kind::Silent},
        {"the echo goes", Echo::None, write, Kind::Answered},
        {"the echo comes back", Echo::AsItArrives, write, Kind::Answered},
    };
    comm::OwedReplies owed;
    comm::Line line(m_endpoint, owed, m_stop, [](const Frame&) {});
    line.TraceFramesTo(&m_trace);
    for (const auto& c : cases) {
        m_stations.SetEcho(c.echo);
        m_stations.Controller(1).Set(Table::Coils, kMemoryBase, 0);
        const comm::Outcome polled = line.Exchange(read, m_settings);
        EXPECT_EQ(polled.payload, Payload(m_stations, read)) << c.name << ": " << polled.reason.toStdString();
        const comm::Outcome written = line.Exchange(c.write, m_settings);
        EXPECT_EQ(written.kind, c.kind) << c.name << ": " << written.reason.toStdString();
        EXPECT_EQ(m_stations.Controller(1).Get(Table::Coils, kMemoryBase), c.write == write) << c.name;
    }
    EXPECT_EQ(m_stations.Controller(kDeaf).Get(Table::Coils, kMemoryBase), 0);
    const QByteArray trace = m_trace.Text();
    EXPECT_EQ(trace.count(kEchoNote), 2) << trace.toStdString();
    EXPECT_EQ(trace.count("no longer echoes"), 1) << trace.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, CommEchoingLine, testing::ValuesIn(kUnnumberedWirings),
                         [](const auto& info) { return std::string(info.param.name); });

/// The library on a serial line that echoes every byte: three devices at 19,200 baud, polled at the fastest
/// speed, with blocks in memory at address 1000.
class CommEchoingSerialLine : public testing::TestWithParam<Framing>
{
protected:
    inline static const QStringList kPolls = {"Get,AM,0,0,10,0", "Get,M,0,0,24,0", "Get,AI,0,0,4,0"};

    CommEchoingSerialLine()
    {
        FillStations(m_stations);
        m_stations.SetEcho(Echo::AsItArrives);
    }

    QString LinkOf(int station) const
    {
        const char* protocol = GetParam() == Framing::Rtu ? "Modbus-RTU" : "Modbus-ASCII";
        return QString("RS485<>%1,7,19200,N,8,1<>%2").arg(station).arg(protocol);
    }

    ChattyStations m_stations{GetParam()};
    CommRun m_run;
};

TEST_P(CommEchoingSerialLine, ReadsExactlyAndWritesOnlyWhatTheStationConfirms)
{
    const Frame blocks[] = {
        modbus::ReadRequest(0, Table::HoldingRegisters, kMemoryBase, 10),
        modbus::ReadRequest(0, Table::Coils, kMemoryBase, 24),
        modbus::ReadRequest(0, Table::InputRegisters, 0, 4),
    };
    std::map<std::pair<int, int>, QByteArray> expected;
    for (int station = 1; station <= 3; ++station) {
        for (int block = 0; block < 3; ++block) {
            Frame read = blocks[block];
            read.station = static_cast<std::uint8_t>(station);
            expected[{station, block}] = Payload(m_stations, read);
        }
    }
    const QString line = m_stations.OpenSerialDevice();
    ASSERT_FALSE(line.isEmpty());
    m_run.UseSerialDevice(line);
    for (int station = 1; station <= 3; ++station)
        m_run.AddDevice(LinkOf(station), kPolls, 300, 0);
    m_run.library.Start();

    for (int station = 1; station <= 3; ++station) {
        for (int block = 0; block < 3; ++block) {
            EXPECT_TRUE(m_run.Reads(LinkOf(station), kPolls[block], expected[{station, block}]))
                << station << ' ' << kPolls[block].toStdString();
        }
    }
    for (int click = 1; click <= 3; ++click)
        EXPECT_EQ(m_run.Send(LinkOf(kDeaf), "Set,Q,0,0,1,0,1").result, 0) << click;
    EXPECT_EQ(m_stations.Controller(kDeaf).Get(Table::Coils, 0), 0);
    EXPECT_EQ(m_run.Send(LinkOf(1), "Set,Q,0,0,1,0,1").result, 1);
    EXPECT_EQ(m_stations.Controller(1).Get(Table::Coils, 0), 1);
    for (int station = 1; station <= 3; ++station)
        EXPECT_EQ(m_run.statuses[RecordLinkText(LinkOf(station).toUtf8())], QByteArrayList{"OK"}) << station;
    EXPECT_EQ(m_run.library.GetCommShow().count(kEchoNote), 1) << m_run.library.GetCommShow().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, CommEchoingSerialLine, testing::Values(Framing::Rtu, Framing::Ascii),
                         [](const auto& info) { return info.param == Framing::Rtu ? "Rtu" : "Ascii"; });

}  // namespace
}  // namespace vexo
