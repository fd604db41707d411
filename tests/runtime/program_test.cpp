// The built program on a display of its own, worked with a real pointer and keyboard.

#include "core/platform/files.h"
#include "examples/plant/example_plant.h"
#include "tests/runtime/station_fixture.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/station_program.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>

namespace vexo::station {
namespace {

using Program = InstalledPlant;

TEST_F(Program, LogsInStartsWorksThePumpAndEnds)
{
    CopyProgramFolder(BuiltProgramFolder(), m_folder.Path());
    Desktop desktop;
    const StationProgram station(desktop, m_folder.Path());

    station.Click(kExamplePumpSwitch);
    Await("the pump", [this] { return IsPumpOn(); });
    station.Exit();
}

TEST_F(Program, EndsItsRunWhenTheSystemEndsIt)
{
    CopyProgramFolder(BuiltProgramFolder(), m_folder.Path());
    Desktop desktop;
    const StationProgram station(desktop, m_folder.Path());

    ASSERT_EQ(kill(static_cast<pid_t>(station.Process().processId()), SIGTERM), 0);
    AwaitCleanEnd(station.Process());
    const auto disconnect = qScopeGuard([] { QSqlDatabase::removeDatabase("history"); });
    QSqlDatabase history = QSqlDatabase::addDatabase("QSQLITE", "history");
    history.setDatabaseName(m_folder.Path("Project/Data/history.db"));
    ASSERT_TRUE(history.open());
    QSqlQuery events("SELECT text FROM events ORDER BY stamp, id", history);
    QStringList texts;
    while (events.next())
        texts << events.value(0).toString();
    EXPECT_EQ(texts.filter("system "), (QStringList{"system startup...", "system shutdown..."}));
}

TEST_F(Program, EndsWhenTheSystemEndsItWhileItWarnsThatTheHistoryIsAway)
{
    CopyProgramFolder(BuiltProgramFolder(), m_folder.Path());
    m_folder.Write("vexodraft.ini", ReadFile(m_folder.Path("vexodraft.ini")).value() +
                                        "\n[Database]\nType=MariaDB\nSocket=missing\n");
    Desktop desktop;
    QProcess& station = desktop.Start(m_folder.Path("vexoRunstage"));
    desktop.Focus("vexoRunstage");
    ASSERT_EQ(kill(static_cast<pid_t>(station.processId()), SIGTERM), 0);
    AwaitCleanEnd(station);
    // What it would have stored waits for the next start.
    EXPECT_TRUE(QFile::exists(m_folder.Path("Project/Data/history-waiting.db")));
}

TEST_F(Program, EndsWithAFailureWhenItsProjectCannotBeOpened)
{
    CopyProgramFolder(BuiltProgramFolder(), m_folder.Path());
    m_folder.Write("vexoRunstage.ini", "[Default]\nProject=gone.bin\n");
    Desktop desktop;
    QProcess& station = desktop.Start(m_folder.Path("vexoRunstage"));
    // The message and the empty main window have the same title; the message has the keyboard.
    desktop.Focus("vexoRunstage");
    for (int tries = 0; tries < 10 && station.state() != QProcess::NotRunning; ++tries) {
        desktop.Press("Return");
        station.waitForFinished(1'000);
    }
    ASSERT_EQ(station.state(), QProcess::NotRunning);
    EXPECT_EQ(station.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(station.exitCode(), EXIT_FAILURE);
}

}  // namespace
}  // namespace vexo::station
