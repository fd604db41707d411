// The built program on a display of its own, worked with a real pointer and keyboard.

#include "examples/plant/example_plant.h"
#include "tests/runtime/station_fixture.h"

#include <QFile>
#include <QProcess>

namespace vexo::station {
namespace {

constexpr int kPatienceMs = 60'000;
/// The window's title while the plant is open.
const QString kMainWindow = QStringLiteral("vexoRunstage - plant");

class Program : public InstalledPlant
{
protected:
    void SetUp() override
    {
        m_display.start("Xvfb",
                        {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(WaitFor([this] { return m_display.canReadLine(); }, kPatienceMs));
        m_environment.insert("DISPLAY", ':' + m_display.readLine().trimmed());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");

        // Through a link it would take the build's folder for its own.
        const QString program = m_folder.Path("vexoRunstage");
        QFile::remove(program);
        ASSERT_TRUE(QFile::copy(BuiltProgramFolder() + "/vexoRunstage", program));
        m_station.setProcessEnvironment(m_environment);
        m_station.setProcessChannelMode(QProcess::ForwardedChannels);
        m_station.start(program, {});
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_station, &m_display}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    /// What xdotool printed.
    QString Do(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start("xdotool", arguments);
        tool.waitForFinished(kPatienceMs);
        return tool.readAllStandardOutput().trimmed();
    }

    /// Waits for the window and gives it the keyboard, as there is no window manager to do that.
    bool Focus(const QString& title) const
    {
        return WaitFor(
            [&] {
                const QString window = Do({"search", "--onlyvisible", "--name", '^' + title + '$'});
                return !window.isEmpty() && Do({"windowfocus", window, "getwindowfocus"}) == window;
            },
            kPatienceMs);
    }

    void ClickAt(QPoint point, const QString& button = "1") const
    {
        Do({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", button});
    }

    /// The keys wait in line behind the click that opens the menu.
    void ChooseFromOperatorMenu(const QString& arrow) const
    {
        ClickAt({300, 200}, "3");
        Do({"key", arrow, "Return"});
    }

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_display;
    QProcess m_station;
};

TEST_F(Program, LogsInStartsWorksThePumpAndEnds)
{
    ASSERT_TRUE(Focus("User login"));
    Do({"key", "Return"});
    ASSERT_TRUE(Focus(kMainWindow));

    std::atomic<int> requests = 0;
    m_simulator.Observe([&](const modbus::Frame&) { ++requests; });
    ChooseFromOperatorMenu("Down");
    const bool hasPolledAWhile = WaitFor([&] { return requests > 20; }, kPatienceMs);
    m_simulator.Observe({});
    ASSERT_TRUE(hasPolledAWhile);

    constexpr QPoint kBelowTheBars(0, 90);
    ClickAt(kBelowTheBars + kExamplePumpSwitch);
    EXPECT_TRUE(WaitFor([this] { return IsPumpOn(); }, kPatienceMs));

    ChooseFromOperatorMenu("Up");
    ASSERT_TRUE(Focus("User logout"));
    Do({"key", "Return"});
    ASSERT_TRUE(m_station.waitForFinished(kPatienceMs));
    EXPECT_EQ(m_station.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_station.exitCode(), 0);
}

}  // namespace
}  // namespace vexo::station
