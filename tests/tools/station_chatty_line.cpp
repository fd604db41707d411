// station_chatty_line [SECONDS]: the real station polls eight devices on one serial line at 19,200 baud and
// the fastest speed, while the devices say more than they are asked: for some seconds each reply comes twice,
// for the next ones a frame in the next device's name follows each reply, for the next ones the line hands
// back every byte that the station sends, as a two-wire adapter whose receiver stays on does, and so on in
// turn. The port stays open throughout, as when such an adapter is swapped for another in its socket. Then
// every block row in the history must hold only values that its block held, and each block must have had true
// rows until near the end. SECONDS is 40 unless given.

#include "core/device/history_records.h"
#include "core/model/project.h"
#include "examples/simulator/simulator.h"
#include "tests/services/comm/chatty_stations.h"
#include "tests/services/history/test_store.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/station_program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>

#include <set>
#include <tuple>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using modbus::Frame;
using modbus::Table;

constexpr int kDefaultSeconds = 40;
constexpr int kDevices = 8;
constexpr int kSerialPort = 7;
constexpr int kBaudRate = 19200;
constexpr int kTimeoutMs = 150;
/// An afterword follows its reply this soon, sooner than the pause that the master keeps before its next
/// request. One that could no longer be said within `kLatest` is left out.
constexpr auto kPause = 500us;
constexpr auto kLatest = 1000us;
/// The registers take new values this often, and each kind of fault lasts this many steps.
constexpr auto kStep = 1s;
constexpr int kStepsPerFault = 5;
/// Every block must have stored a true row within this time before the end.
constexpr qint64 kFreshMs = 10'000;
/// The first wrong rows are printed, as examples.
constexpr int kShownWrongRows = 5;

struct Block {
    DEVICEDATAITEM definition;
    /// Where the simulated controller keeps it.
    Table table;
    int firstRegister;
};
const Block kBlocks[] = {
    {{"AM", 0, 0, 10}, Table::HoldingRegisters, kMemoryBase},
    {{"AM", 0, 20, 10}, Table::HoldingRegisters, kMemoryBase + 20},
    {{"AI", 0, 0, 4}, Table::InputRegisters, 0},
};
constexpr int kBlockCount = static_cast<int>(std::size(kBlocks));

/// A register's value names its device, its block and its place there, and the step at which it was set:
/// a thousand for each block of each device, a hundred for each place, and the step, counted to a hundred.
constexpr int kStepsCounted = 100;
int ValueOf(int device, int block, int place, int step)
{
    return ((device - 1) * kBlockCount + block + 1) * 1000 + place * 100 + step % kStepsCounted;
}
/// No register ever holds as much; a frame for the next device brings more.
constexpr int kAboveAll = (kDevices * kBlockCount + 1) * 1000;

enum class Fault { None, Repeat, NextDevice, Echo };
/// Before the first fault the line is quiet.
constexpr const char* kFaultNames[] = {"quiet", "repeats", "next_device", "echo"};

std::optional<Frame> AfterwordOf(Fault fault, const Frame& reply)
{
    if (fault == Fault::Repeat)
        return reply;
    if (fault != Fault::NextDevice)
        return std::nullopt;
    // Shaped as the reply to the next device's first block, with values that no register holds.
    const auto next = static_cast<std::uint8_t>(reply.station % kDevices + 1);
    return Frame{next, modbus::Function::ReadHoldingRegisters,
                 modbus::Counted(QByteArray(2 * kBlocks[0].definition.count, '\x7F'))};
}

QString DeviceName(int device)
{
    return QString("Device %1").arg(device);
}

/// 0 for a name of no device on the line.
int DeviceOfName(const QString& name)
{
    const int device = name.section(' ', -1).toInt();
    return device >= 1 && device <= kDevices && DeviceName(device) == name ? device : 0;
}

QString VariableName(int device, const QString& item)
{
    return QString("D%1_%2").arg(device).arg(item);
}

/// The name of the block's rows in the history.
QString SeriesOf(int block)
{
    return CDeviceDataObj(kBlocks[block].definition).GetCommandToDatabase();
}

/// -1 for a name of no block.
int BlockOfSeries(const QString& name)
{
    for (int block = 0; block < kBlockCount; ++block) {
        if (SeriesOf(block) == name)
            return block;
    }
    return -1;
}

/// Milliseconds of local time, as the history stamps its rows.
qint64 LocalMs()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL;
}

/// The eight devices on the serial line, each with a variable for every item. An alarm on the first item of
/// each block, above what any register holds, keeps the block polled, and would show what a stray frame made
/// of it.
void AddDevices(CProjectObj& project)
{
    AlarmEventList alarms;
    for (const auto& alarm : project.GetAlarmEventObjs())
        alarms.push_back(alarm->Clone());
    for (int number = 1; number <= kDevices; ++number) {
        CVexoDeviceV2Obj& device = *project.AddDevice();
        device.SetID(device.GetID() + number);
        device.SetParams({.name = DeviceName(number),
                          .address = number,
                          .port = kSerialPort,
                          .baudRate = kBaudRate,
                          .kind = kKindRs485,
                          .protocol = "Modbus-RTU",
                          .timeout = kTimeoutMs});
        std::vector<CDeviceDataObj> blocks;
        for (const Block& block : kBlocks)
            blocks.emplace_back(block.definition);
        device.SetDatas(std::move(blocks));
        for (const CDeviceDataObj& block : device.GetDatas()) {
            const QStringList items = block.GetDataSubNameArray(false);
            for (const QString& item : items) {
                auto variable = std::make_unique<CVariableObj>(VariableName(number, item), false);
                variable->SetDeviceID(device.GetOnlyOneID());
                variable->SetDataSubName(item);
                project.AddVariable_Analog(std::move(variable));
            }
            auto& alarm = alarms.emplace_back(std::make_unique<CAlarmEventObj>());
            alarm->SetCaption(QString("%1 %2 out of range").arg(DeviceName(number), items.value(0)));
            alarm->AddCondition(VariableName(number, items.value(0)), ">=", QString::number(kAboveAll));
        }
    }
    project.SetAlarmEventObjs(std::move(alarms));
}

struct Tally {
    int rows = 0;
    int wrong = 0;
    qint64 lastTrueMs = std::numeric_limits<qint64>::min();

    void Add(bool isTrue, qint64 stamp)
    {
        ++rows;
        if (!isTrue)
            ++wrong;
        else
            lastTrueMs = std::max(lastTrueMs, stamp);
    }
};

class ChattyLine : public testing::Test
{
protected:
    void SetUp() override
    {
        CopyProgramFolder(BuiltProgramFolder(), m_store.Folder().Path());
        SetValues();
        const QString line = m_stations.OpenSerialDevice();
        ASSERT_FALSE(line.isEmpty());
        m_store.Folder().Write("Protocol/ports.ini",
                               QString("[Ports]\nCOM%1=%2\n").arg(kSerialPort).arg(line).toUtf8());
        // The example's own controller answers beside them, on a network link.
        PublishExamplePlant(m_example.Listen(), AddDevices);
        m_station.emplace(m_desktop, m_store.Folder().Path());
        m_stations.SetAfterword(
            [this](const Frame&, const Frame& reply) { return AfterwordOf(m_fault, reply); }, kPause,
            kLatest);
    }

    /// Gives every register the value of the next step.
    void SetValues()
    {
        for (int device = 1; device <= kDevices; ++device) {
            SimulatedController& controller = m_stations.Controller(static_cast<std::uint8_t>(device));
            for (int block = 0; block < kBlockCount; ++block) {
                const Block& where = kBlocks[block];
                for (int place = 0; place < where.definition.count; ++place)
                    controller.Set(where.table, where.firstRegister + place,
                                   ValueOf(device, block, place, m_steps));
            }
        }
        ++m_steps;
    }

    void SwitchTo(Fault fault)
    {
        m_faults.push_back({LocalMs(), fault});
        m_fault = fault;
        m_stations.SetEcho(fault == Fault::Echo ? ChattyStations::Echo::AsItArrives
                                                : ChattyStations::Echo::None);
    }

    /// What was said on the line when the row was stored.
    Fault FaultAt(qint64 stamp) const
    {
        const auto since = std::ranges::find_if(m_faults.rbegin(), m_faults.rend(),
                                                [stamp](const auto& fault) { return fault.first <= stamp; });
        return since == m_faults.rend() ? Fault::None : since->second;
    }

    /// Which span of a fault the stamp falls into, counted from the first.
    int SpanAt(qint64 stamp) const
    {
        const auto after =
            std::ranges::find_if(m_faults, [stamp](const auto& fault) { return fault.first > stamp; });
        return static_cast<int>(after - m_faults.begin()) - 1;
    }

    /// Since the first fault began.
    double SecondsOfRun(qint64 stamp) const
    {
        return static_cast<double>(stamp - m_faults.front().first) / 1000;
    }

    /// Whether each register of the row holds a value that it has held.
    bool IsTrue(const QByteArray& bytes, int device, int block) const
    {
        const int count = kBlocks[block].definition.count;
        if (bytes.size() != 2 * count)
            return false;
        for (int place = 0; place < count; ++place) {
            const int step = static_cast<std::int16_t>(modbus::WordAt(bytes, 2 * place)) -
                             ValueOf(device, block, place, 0);
            if (step < 0 || step >= std::min(m_steps, kStepsCounted))
                return false;
        }
        return true;
    }

    struct Verdict {
        int wrongRows = 0;
        /// Without a true row in the last seconds before the end.
        int staleBlocks = 0;
        /// Without a true row while some fault lasted, for each time it did.
        int mutedBlocks = 0;
    };

    /// Counts the block rows of the devices in the history, by block and by fault, and prints the counts.
    Verdict JudgeRows(qint64 endMs) const
    {
        const QStringList rows = m_store.Select(
            "SELECT d.name || '|' || s.name || '|' || (p.stamp * 1000 + p.ms) || '|' || hex(p.bytes) "
            "FROM samples p JOIN series s ON s.id = p.series "
            "JOIN devices d ON d.table_name = s.table_name AND d.station = s.station WHERE s.kind = " +
            QString::number(static_cast<int>(DataUnitKind::Value)) + " ORDER BY p.stamp, p.ms");
        Tally blocks[kDevices][kBlockCount];
        Tally faults[std::size(kFaultNames)];
        std::set<std::tuple<int, int, int>> heardInFault;
        Tally all;
        int shown = 0;
        for (const QString& row : rows) {
            const QStringList fields = row.split('|');
            const int device = DeviceOfName(fields[0]);
            const int index = BlockOfSeries(fields[1]);
            if (device == 0 || index < 0)
                continue;  // the example's controller
            const qint64 stamp = fields[2].toLongLong();
            const bool isTrue = IsTrue(QByteArray::fromHex(fields[3].toLatin1()), device, index);
            blocks[device - 1][index].Add(isTrue, stamp);
            faults[static_cast<int>(FaultAt(stamp))].Add(isTrue, stamp);
            if (isTrue)
                heardInFault.insert({SpanAt(stamp), device, index});
            all.Add(isTrue, stamp);
            if (!isTrue && ++shown <= kShownWrongRows)
                std::printf("wrong: %s %s at %.3f s: %s\n", qPrintable(fields[0]), qPrintable(fields[1]),
                            SecondsOfRun(stamp), qPrintable(fields[3]));
        }

        int stale = 0;
        for (int device = 1; device <= kDevices; ++device) {
            for (int index = 0; index < kBlockCount; ++index) {
                const Tally& tally = blocks[device - 1][index];
                const bool isFresh = tally.lastTrueMs >= endMs - kFreshMs;
                stale += isFresh ? 0 : 1;
                const QString last = tally.rows > tally.wrong
                                         ? QString("at %1 s").arg(SecondsOfRun(tally.lastTrueMs), 0, 'f', 1)
                                         : QString("never");
                std::printf("%s %s: %d rows, %d wrong, the last true one %s\n",
                            qPrintable(DeviceName(device)), qPrintable(SeriesOf(index)), tally.rows,
                            tally.wrong, qPrintable(last));
            }
        }
        for (std::size_t fault = 0; fault < std::size(kFaultNames); ++fault)
            std::printf("%s_rows %d\n%s_wrong_rows %d\n", kFaultNames[fault], faults[fault].rows,
                        kFaultNames[fault], faults[fault].wrong);
        // Each span of a fault but the last, which may have ended before the history stored its rows.
        int muted = 0;
        for (int span = 0; span + 1 < static_cast<int>(m_faults.size()); ++span) {
            for (int device = 1; device <= kDevices; ++device) {
                for (int index = 0; index < kBlockCount; ++index)
                    muted += heardInFault.contains({span, device, index}) ? 0 : 1;
            }
        }
        std::printf("seconds %.1f\nrows %d\nwrong_rows %d\nstale_blocks %d\nmuted_blocks %d\n",
                    SecondsOfRun(endMs), all.rows, all.wrong, stale, muted);
        return {all.wrong, stale, muted};
    }

    TestStore m_store{false};
    ChattyStations m_stations{modbus::Framing::Rtu};
    Simulator m_example;
    Desktop m_desktop;
    std::optional<StationProgram> m_station;
    std::atomic<Fault> m_fault = Fault::None;
    /// When each fault began, in local milliseconds.
    std::vector<std::pair<qint64, Fault>> m_faults;
    int m_steps = 0;
};

TEST_F(ChattyLine, StoresOnlyWhatBlocksHeldAndKeepsStoring)
{
    const QStringList arguments = QCoreApplication::arguments();
    const int seconds = arguments.size() > 1 ? arguments[1].toInt() : kDefaultSeconds;
    ASSERT_GT(seconds, 0) << "usage: station_chatty_line [SECONDS]";

    constexpr Fault kInTurn[] = {Fault::Repeat, Fault::NextDevice, Fault::Echo};
    int step = 0;
    for (const QDeadlineTimer end(seconds * 1s); !end.hasExpired(); ++step) {
        if (step % kStepsPerFault == 0)
            SwitchTo(kInTurn[step / kStepsPerFault % std::size(kInTurn)]);
        LetTimePass(kStep);
        SetValues();
    }
    const qint64 endMs = LocalMs();
    m_station->Exit();

    const Verdict verdict = JudgeRows(endMs);
    std::printf("afterwords_said %d\nafterwords_left_out %d\nafterwords_late %d\n",
                m_stations.AfterwordsSaid(), m_stations.AfterwordsLeftOut(), m_stations.AfterwordsLate());
    EXPECT_GT(m_stations.AfterwordsSaid(), 0) << "the line was never chatty";
    EXPECT_EQ(verdict.wrongRows, 0);
    EXPECT_EQ(verdict.staleBlocks, 0) << "rows stopped coming";
    EXPECT_EQ(verdict.mutedBlocks, 0) << "some fault kept blocks from being read";
}

}  // namespace
}  // namespace vexo
