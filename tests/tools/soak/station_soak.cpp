// station_soak MINUTES: the real station runs the example plant while its link and its database server come
// and go, and an operator keeps switching. Memory must stay level, and every report of a command must be
// true.

#include "core/device/realtime_record.h"
#include "core/elements/reports/query_button.h"
#include "core/model/project.h"
#include "examples/plant/example_plant.h"
#include "tests/services/history/test_store.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/live_tank.h"
#include "tests/suite/support/station_program.h"
#include "tests/tools/soak/command_ledger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTime>

#include <random>
#include <span>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr double kMaxResidentMb = 100;
constexpr auto kPauseBetweenCommands = 1200ms;
constexpr int kCommandsPerRound = 40;
constexpr int kCommandsPerSample = 10;
/// In the first third buffers, caches and the event list fill; memory is judged after it.
constexpr double kWarmUpShare = 1.0 / 3;
/// What a command takes on its way back, as a real-time record. Keeping that much of each command is the
/// smallest leak that the soak must find, and half its rate is the limit.
constexpr double kCommandMb = sizeof(SHAREMEMORYDATA) / (1024.0 * 1024.0);
/// The first export leaves buffers in a worker thread that later ones reuse. It is made due this long after
/// the project is published, when the station has started, and the soak begins once its file is written.
constexpr int kFirstExportAfterSeconds = 75;
constexpr auto kFirstExportPatience = 3min;

constexpr struct Output {
    const char* caption;
    int coil;
    QPoint place;
} kOutputs[] = {{"Pump", LiveTank::kPumpCoil, kExamplePumpSwitch},
                {"Valve", LiveTank::kValveCoil, kExampleValveSwitch}};

struct MemorySample {
    double minute;
    int commands;
    double privateMb;
    double residentMb;
};

/// The slope of the least-squares line through the samples, in MB a minute.
double Slope(std::span<const MemorySample> samples, double MemorySample::*mb)
{
    double meanMinute = 0;
    double meanMb = 0;
    for (const MemorySample& sample : samples) {
        meanMinute += sample.minute / static_cast<double>(samples.size());
        meanMb += sample.*mb / static_cast<double>(samples.size());
    }
    double covariance = 0;
    double variance = 0;
    for (const MemorySample& sample : samples) {
        covariance += (sample.minute - meanMinute) * (sample.*mb - meanMb);
        variance += (sample.minute - meanMinute) * (sample.minute - meanMinute);
    }
    return variance > 0 ? covariance / variance : 0;
}

class Soak : public testing::Test
{
protected:
    void SetUp() override
    {
        CopyProgramFolder(BuiltProgramFolder(), m_store.Folder().Path());
        const int exportMinute = QTime::currentTime().addSecs(kFirstExportAfterSeconds).minute();
        PublishExamplePlant(m_tank.simulator.Listen(), [exportMinute](CProjectObj& project) {
            project.ForEachElement([exportMinute](CDiagramEntity& element) {
                if (auto* const button = dynamic_cast<CDrawButtonDbSearch*>(&element))
                    button->SetMinute(exportMinute);
            });
        });
        m_station.emplace(m_desktop, m_store.Folder().Path());
    }

    void AwaitFirstExport() const
    {
        const QDir folder(m_store.Folder().Path() + "/Export");
        const QDeadlineTimer deadline(kFirstExportPatience);
        while (folder.entryList({"level_*.csv"}, QDir::Files).isEmpty()) {
            ASSERT_FALSE(deadline.hasExpired()) << "the first export is not written";
            LetTimePass(1s);
        }
    }

    /// The link and the server each fail once, for spans that overlap in some rounds and not in others.
    void RunRound()
    {
        const int linkLost = Below(kCommandsPerRound / 2);
        const int linkBack = linkLost + 1 + Below(kCommandsPerRound / 4);
        const int serverLost = Below(kCommandsPerRound / 2);
        const int serverBack = serverLost + 1 + Below(kCommandsPerRound / 2 - 1);
        for (int command = 0; command < kCommandsPerRound; ++command) {
            if (command == linkLost || command == linkBack)
                m_tank.simulator.SetPowered(command == linkBack);
            if (command == serverLost)
                m_store.Interrupt();
            if (command == serverBack)
                m_store.Resume();
            if (command == kCommandsPerRound / 2)
                VisitOtherScreens();
            SendCommand();
        }
    }

    void SendCommand()
    {
        // Several replies are spoilt, as polls may come before the write.
        if (Below(4) == 0 && !m_tank.simulator.HasPendingFaults()) {
            const auto fault = static_cast<Fault>(1 + Below(static_cast<int>(Fault::Reset)));
            m_tank.simulator.InjectFault(fault, fault == Fault::Refusal ? 8 : 2);
        }
        const Output& output = kOutputs[Below(std::size(kOutputs))];
        m_ledger.NoteClick(output.coil);
        m_station->Click(output.place);
        LetTimePass(kPauseBetweenCommands);
        if (++m_commands % kCommandsPerSample == 0)
            m_memory.push_back({static_cast<double>(m_clock.elapsed()) / 60'000, m_commands,
                                m_station->PrivateMb(), m_station->ResidentMb()});
    }

    /// Fails when memory after the warm-up rises by half the rate of keeping one command's worth of each.
    void CheckMemory() const
    {
        ASSERT_GT(m_memory.size(), 3u);
        const auto warm = std::ranges::find_if(m_memory, [&](const MemorySample& sample) {
            return sample.minute >= m_memory.back().minute * kWarmUpShare;
        });
        const std::span judged(warm, m_memory.end());
        const double minutes = judged.back().minute - judged.front().minute;
        const double commandsPerMinute = (judged.back().commands - judged.front().commands) / minutes;
        const double limit = kCommandMb * commandsPerMinute / 2;
        const double privateSlope = Slope(judged, &MemorySample::privateMb);
        std::printf("Private memory: %.2f MB at first, %.2f after the warm-up, %.2f at the end; after the "
                    "warm-up %+.4f MB a minute, limit %.4f (%.0f commands a minute)\n",
                    m_memory.front().privateMb, judged.front().privateMb, judged.back().privateMb,
                    privateSlope, limit, commandsPerMinute);
        std::printf("Resident memory: %.2f MB at first, %.2f after the warm-up, %.2f at the end; after the "
                    "warm-up %+.4f MB a minute\n",
                    m_memory.front().residentMb, judged.front().residentMb, judged.back().residentMb,
                    Slope(judged, &MemorySample::residentMb));
        EXPECT_LE(privateSlope, limit);
        EXPECT_LE(m_memory.back().residentMb, kMaxResidentMb);
    }

    void VisitOtherScreens()
    {
        for (const QPoint button : {kExampleReportLink, kExampleTrendsLink}) {
            m_station->Click(button);
            LetTimePass(2s);
        }
        m_desktop.Press("F6");
    }

    void CheckReports(const Output& output)
    {
        const QStringList reports =
            m_store.Select(QString("SELECT CONCAT(stamp * 1000 + ms, ' ', text) FROM events "
                                   "WHERE text LIKE 'The action [%1]%' ORDER BY stamp, ms, id")
                               .arg(output.caption));
        const CommandLedger::Verdict verdict = m_ledger.Judge(output.coil, reports);
        std::printf("%s: %d clicks, %d carried out, %d reported as succeeded, %d as failed, %d unfounded\n",
                    output.caption, verdict.clicks, verdict.carriedOut, verdict.succeeded, verdict.failed,
                    verdict.unfounded);
        EXPECT_EQ(verdict.unfounded, 0);
        EXPECT_EQ(verdict.succeeded + verdict.failed, verdict.clicks) << "each command is logged once";
        EXPECT_LE(verdict.carriedOut, verdict.clicks) << "none is sent twice";
        EXPECT_GT(verdict.succeeded, verdict.clicks / 3) << "the link recovers";
    }

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(m_random); }

    TestStore m_store{true};
    LiveTank m_tank;
    CommandLedger m_ledger{m_tank.simulator};
    Desktop m_desktop;
    std::optional<StationProgram> m_station;
    std::mt19937 m_random;
    QElapsedTimer m_clock;
    int m_commands = 0;
    std::vector<MemorySample> m_memory;
};

TEST_F(Soak, MemoryStaysLevelAndReportsAreTrue)
{
    const int minutes = QCoreApplication::arguments().value(1).toInt();
    ASSERT_GT(minutes, 0) << "usage: station_soak MINUTES";

    ASSERT_NO_FATAL_FAILURE(AwaitFirstExport());
    int rounds = 0;
    m_clock.start();
    for (const QDeadlineTimer end(minutes * 1min); !end.hasExpired(); ++rounds) {
        RunRound();
        std::printf("%5lld s: %.1f MB, %.1f MB of it private, %d open files, %.1f s of processor time\n",
                    m_clock.elapsed() / 1000, m_station->ResidentMb(), m_station->PrivateMb(),
                    m_station->OpenFileCount(), m_station->CpuSeconds());
        std::fflush(stdout);
    }
    LetTimePass(5s);  // the last command ends
    m_station->Exit();

    std::printf("%d rounds: %d link outages, %d database outages, %d commands\n", rounds, rounds, rounds,
                m_commands);
    CheckMemory();
    for (const Output& output : kOutputs)
        CheckReports(output);
    EXPECT_EQ(m_store.Select("SELECT id FROM events WHERE type = 14").size(), rounds)
        << "each outage of the database is logged";
}

}  // namespace
}  // namespace vexo
