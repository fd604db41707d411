// station_soak MINUTES: the real station runs the example plant while its link and its database server come
// and go, and an operator keeps switching. Memory must stay level, and every report of a command must be
// true.

#include "examples/plant/example_plant.h"
#include "tests/services/history/test_store.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/live_tank.h"
#include "tests/suite/support/station_program.h"
#include "tests/tools/soak/command_ledger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <random>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr double kMaxGrowthMb = 2;
constexpr double kMaxResidentMb = 100;
constexpr auto kPauseBetweenCommands = 1200ms;
constexpr int kCommandsPerRound = 40;

constexpr struct Output {
    const char* caption;
    int coil;
    QPoint place;
} kOutputs[] = {{"Pump", LiveTank::kPumpCoil, kExamplePumpSwitch},
                {"Valve", LiveTank::kValveCoil, kExampleValveSwitch}};

/// Leaves out the first third, in which buffers fill, and the largest step, as the first hourly export takes
/// one.
double SteadyGrowth(const std::vector<double>& samples)
{
    const size_t first = samples.size() / 3;
    double largestStep = 0;
    for (size_t i = first + 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, samples[i] - samples[i - 1]);
    return samples.back() - samples[first] - largestStep;
}

class Soak : public testing::Test
{
protected:
    void SetUp() override
    {
        CopyProgramFolder(BuiltProgramFolder(), m_store.Folder().Path());
        PublishExamplePlant(m_tank.simulator.Listen());
        m_station.emplace(m_desktop, m_store.Folder().Path());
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
    }

    void VisitOtherScreens()
    {
        constexpr QPoint kReportButton(634, 28);
        constexpr QPoint kTrendsButton(746, 28);
        for (const QPoint button : {kReportButton, kTrendsButton}) {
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
};

TEST_F(Soak, MemoryStaysLevelAndReportsAreTrue)
{
    const int minutes = QCoreApplication::arguments().value(1).toInt();
    ASSERT_GT(minutes, 0) << "usage: station_soak MINUTES";

    std::vector<double> residentMb;
    QElapsedTimer clock;
    clock.start();
    for (const QDeadlineTimer end(minutes * 1min); !end.hasExpired();) {
        RunRound();
        residentMb.push_back(m_station->ResidentMb());
        std::printf("%5lld s: %.1f MB, %d open files, %.1f s of processor time\n", clock.elapsed() / 1000,
                    residentMb.back(), m_station->OpenFileCount(), m_station->CpuSeconds());
        std::fflush(stdout);
    }
    LetTimePass(5s);  // the last command ends
    m_station->Exit();

    EXPECT_LE(SteadyGrowth(residentMb), kMaxGrowthMb);
    EXPECT_LE(residentMb.back(), kMaxResidentMb);
    for (const Output& output : kOutputs)
        CheckReports(output);
    EXPECT_EQ(m_store.Select("SELECT id FROM events WHERE type = 14").size(), std::ssize(residentMb))
        << "each outage of the database is logged";
}

}  // namespace
}  // namespace vexo
