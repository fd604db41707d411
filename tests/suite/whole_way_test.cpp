// Every program of the suite, in the order in which an engineer and an operator meet them.

#include "core/model/project.h"
#include "core/platform/files.h"
#include "core/platform/ini.h"
#include "core/platform/net_server.h"
#include "core/platform/pipes.h"
#include "examples/plant/example_plant.h"
#include "tests/server/support/peer.h"
#include "tests/suite/support/desktop.h"
#include "tests/suite/support/station_program.h"
#include "tests/support/test_support.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <iostream>

namespace vexo {
namespace {

constexpr char kDesignerWindow[] = R"(plant\.vxpj\*? - vexoDraftor)";
constexpr char kServerWindow[] = "vexoRelayd.*";
constexpr char kExplorerWindow[] = R"(Velmarind - .*vexoShipout\.run)";
constexpr char kLoaderLog[] = "loaded";

/// The pump's speed is 0 until the controller reports 60. So a "Peak" of 60,000 or more shows that the edited
/// script runs and that the edited port is polled, and the rest of it is the level.
constexpr char kEditedScript[] = "Peak = 1000 * Speed + Level";
constexpr int kPeakOfEmptyTank = 60'000;
constexpr int kAlarmLevel = 80;

/// Whether the history of the programs in that folder has such a row.
bool HistoryHas(const QString& folder, const QString& rows)
{
    const auto disconnect = qScopeGuard([] { QSqlDatabase::removeDatabase("history"); });
    QSqlDatabase history = QSqlDatabase::addDatabase("QSQLITE", "history");
    history.setDatabaseName(folder + "/Project/Data/history.db");
    history.setConnectOptions("QSQLITE_OPEN_READONLY");
    return history.open() && QSqlQuery("SELECT 1 FROM " + rows, history).next();
}

void AwaitLevelInHistory(const QString& folder, int level)
{
    // Rows wait in `recent_samples` for a while before they go into their series.
    const QString rows = QString("(SELECT series, value FROM samples UNION ALL"
                                 " SELECT series, value FROM recent_samples) AS saved"
                                 " JOIN series ON series.id = saved.series"
                                 " WHERE kind = 3 AND name = 'Peak' AND value >= %1")
                             .arg(kPeakOfEmptyTank + level);
    Await(QString("the script to store a level of %1").arg(level), [&] { return HistoryHas(folder, rows); });
}

/// Empty for a file that cannot be read.
QByteArray Digest(const QString& path)
{
    const std::optional<QByteArray> content = ReadFile(path);
    return content ? QCryptographicHash::hash(*content, QCryptographicHash::Sha1) : QByteArray();
}

bool HasChild(qint64 processId)
{
    const QByteArray line = "\nPPid:\t" + QByteArray::number(processId) + '\n';
    return std::ranges::any_of(QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs), [&](const QString& id) {
        return ReadFile("/proc/" + id + "/status").value_or(QByteArray()).contains(line);
    });
}

bool IsServerRunning()
{
    return !NamedMutex("VEXORELAYD").TryLock();
}

class Suite : public testing::Test
{
public:
    // The steps, each of which builds on those before it.
    void OpenTheExampleInTheDesigner();
    void BindTheDeviceToTheRelay();
    void EditTheScript();
    void RunInTheDesigner();
    void CompileThePackage();
    void CloseTheDesignerAndItsServer();
    void InstallThePackage();
    void StartTheInstalledServerAndStation();
    void StartThePumpAndRaiseTheAlarm();
    void ExportTheHistory();
    void CloseTheStationButNotItsServer();
    void UnpackWithSorlo();
    void UnpackWithTessorb();
    void CheckWhatWasLoaded();

    /// Takes the step, and on failure tells its name and what was on the display.
    bool Take(const char* name, void (Suite::*step)());

private:
    void WriteServerSettings(const QString& folder) const;
    void PressInTree(const QString& keys);
    void ReturnToTheDesigner();
    void AwaitUnpacked(const QString& folder) const;

    const QTemporaryDir m_root;
    const QString m_engineerFolder = m_root.filePath("engineer");
    const QString m_toolFolder = m_root.filePath("tools");
    const QString m_stationFolder = m_root.filePath("Line 1");
    const QString m_package = QDir::home().filePath("vexoShipout.run");
    const int m_scadaPort = FreePort();
    int m_controllerPort = FreePort();

    Desktop m_desktop;
    QProcess* m_designer = nullptr;
    QProcess* m_server = nullptr;
    std::optional<StationProgram> m_station;
    /// The digest of each, by its path in the station's folder.
    QMap<QString, QByteArray> m_installedFiles;
};

bool Suite::Take(const char* name, void (Suite::*step)())
{
    std::cout << "Step: " << name << std::endl;  // it shows also when the test is timed out
    SCOPED_TRACE(name);
    try {
        (this->*step)();
    } catch (const std::runtime_error& failure) {
        ADD_FAILURE() << failure.what() << "\nOpen windows: " << m_desktop.Titles().join(" | ");
    }
    return !HasFailure();
}

void Suite::WriteServerSettings(const QString& folder) const
{
    CIni ini(folder + "/svr_system.ini", "Default");
    ini.WriteString("net_card_ip", "127.0.0.1");
    ini.WriteInt("app_net_port", m_scadaPort);
    ini.WriteInt("device_net_port", m_controllerPort);
}

void Suite::OpenTheExampleInTheDesigner()
{
    CopyProgramFolder(BuiltProgramFolder(), m_engineerFolder);
    for (const char* remembered : {"Compile.ini", "Config.ini"})
        QFile::remove(m_engineerFolder + '/' + remembered);  // someone may have used the built programs
    while (m_controllerPort == m_scadaPort)
        m_controllerPort = FreePort();
    WriteServerSettings(m_engineerFolder);
    ASSERT_TRUE(RegisterNetServer(NetServerRunType::WithScada, m_engineerFolder + "/vexoRelayd"));

    CProjectObj project;
    BuildExamplePlant(project, 1);  // nothing answers on this port
    const QString projectFile = m_engineerFolder + "/Project/plant.vxpj";
    QDir().mkpath(QFileInfo(projectFile).path());
    ASSERT_TRUE(project.Store(projectFile));

    m_desktop.SetVariable("LD_DEBUG", "files");
    m_desktop.SetVariable("LD_DEBUG_OUTPUT", m_root.filePath(kLoaderLog));
    m_desktop.Start(m_engineerFolder + "/vexoSimulator",
                    {"--relay", QString("127.0.0.1:%1").arg(m_controllerPort)});
    m_designer = &m_desktop.Start(m_engineerFolder + "/vexoDraftor", {projectFile});
    // Once the server's window is there, it can no longer take the keyboard away.
    m_desktop.Focus(kServerWindow);
    m_desktop.Focus("User login");
    m_desktop.Dismiss("Return");
}

void Suite::PressInTree(const QString& keys)
{
    constexpr QPoint kBelowTheItems(100, 700);
    m_desktop.Focus(kDesignerWindow);
    m_desktop.Click(kBelowTheItems);
    m_desktop.Press("Home " + keys);
}

void Suite::ReturnToTheDesigner()
{
    Await("the designer to take input again", [this] { return !HasChild(m_designer->processId()); });
    m_desktop.Focus(kDesignerWindow);
}

void Suite::BindTheDeviceToTheRelay()
{
    PressInTree("End Up Up Menu Down Return");
    m_desktop.Focus("Device define");
    m_desktop.Press("alt+p ctrl+a");
    m_desktop.Type(QString::number(m_scadaPort));

    // Confirming a block has it checked against the controller's model.
    m_desktop.Press("ctrl+Tab Down Return");
    m_desktop.Focus("data");
    m_desktop.Dismiss("Return");
    m_desktop.Focus("Device define");
    m_desktop.Dismiss("ctrl+shift+Tab Return");
}

void Suite::EditTheScript()
{
    PressInTree("End Return");
    m_desktop.Focus(R"(TrackPeak\.srp - Quillotane)");
    m_desktop.Press("ctrl+a");
    m_desktop.Type(kEditedScript);
    m_desktop.Dismiss("ctrl+s ctrl+q");
    ReturnToTheDesigner();
}

void Suite::RunInTheDesigner()
{
    m_desktop.Press("F5");
    AwaitLevelInHistory(m_engineerFolder, 0);
    m_desktop.Focus(kDesignerWindow);
    // The designer stops the run before it takes the keys that follow.
    m_desktop.Press("F5");
}

void Suite::CompileThePackage()
{
    m_desktop.Focus(kDesignerWindow);
    m_desktop.Press("alt+p c");
    m_desktop.Focus("Compile");
    m_desktop.Dismiss("Return");  // it tells that the project was converted
    m_desktop.Focus("Compile");
    m_desktop.Press("alt+c");
    Await("the package", [this] { return QFile::exists(m_package); });
    m_desktop.Dismiss("alt+x");
    ReturnToTheDesigner();
}

void Suite::CloseTheDesignerAndItsServer()
{
    ASSERT_TRUE(IsServerRunning());
    m_desktop.Press("alt+f x");
    m_desktop.Focus("User logout");
    m_desktop.Dismiss("Return");
    m_desktop.Focus("vexoDraftor");
    m_desktop.Press("alt+n");  // compiling has saved the project
    AwaitCleanEnd(*m_designer);
    Await("the server to end with the designer", [] { return !IsServerRunning(); });
}

void Suite::InstallThePackage()
{
    // Whatever the package lacks is now nowhere to be had.
    QDir().mkpath(m_toolFolder);
    for (const char* name : {"Sorlo", "Tessorb", "innounp", "libGanthorix.so", "Languages"})
        ASSERT_TRUE(QDir().rename(m_engineerFolder + '/' + name, m_toolFolder + '/' + name)) << name;
    ASSERT_TRUE(QDir(m_engineerFolder).removeRecursively());

    QDir().mkpath(m_stationFolder);
    AwaitCleanEnd(m_desktop.Start("sh", {m_package, m_stationFolder}));
    for (QDirIterator file(m_stationFolder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        m_installedFiles.insert(QDir(m_stationFolder).relativeFilePath(path), Digest(path));
    }
}

void Suite::StartTheInstalledServerAndStation()
{
    WriteServerSettings(m_stationFolder);
    ASSERT_TRUE(RegisterNetServer(NetServerRunType::Manual, m_stationFolder + "/vexoRelayd"));
    m_server = &m_desktop.Start(m_stationFolder + "/vexoRelayd");
    m_desktop.Focus(kServerWindow);
    m_desktop.Press("alt+s s");
    Await("the server to listen", [this] { return Peer(m_scadaPort).IsOpen(); });

    m_station.emplace(m_desktop, m_stationFolder);
    AwaitLevelInHistory(m_stationFolder, 0);
}

void Suite::StartThePumpAndRaiseTheAlarm()
{
    constexpr QRect kLevelReadout = kExampleLevelReadout;
    const auto isOfTheDigits = [](QColor color) { return color.blue() > 200 && color.red() < 150; };
    const auto isOfTheAlarmIcon = [](QColor color) { return color.red() > 180 && color.green() < 80; };
    Await("the level's digits", [&] { return m_station->Shows(kLevelReadout, isOfTheDigits); });
    EXPECT_FALSE(m_station->Shows(kLevelReadout, isOfTheAlarmIcon));

    m_station->Click(kExamplePumpSwitch);
    Await("the controller to confirm the command", [this] {
        return HistoryHas(m_stationFolder, "events WHERE text = 'The action [Pump] is succeed!'");
    });
    AwaitLevelInHistory(m_stationFolder, kAlarmLevel);
    Await("the alarm's icon", [&] { return m_station->Shows(kLevelReadout, isOfTheAlarmIcon); });
}

void Suite::ExportTheHistory()
{
    m_desktop.Press("alt+b Down Return");
    m_desktop.Focus("Database");
    m_desktop.Press("alt+v");
    m_desktop.Focus("Variable select");
    m_desktop.Press("shift+Tab space Tab ctrl+a");  // all the analog ones
    m_desktop.Dismiss("Return");
    m_desktop.Focus("Database");
    m_desktop.Press("Tab Tab Return");  // unlike a mnemonic, this searches before the next key is read

    // While it searches the dialog ignores the key.
    Await("the file dialog", [this] {
        if (m_desktop.IsShown("Save As"))
            return true;
        m_desktop.Press("alt+e");
        return false;
    });
    const QString csv = m_root.filePath("history.csv");
    m_desktop.Focus("Save As");
    m_desktop.Press("ctrl+a");
    m_desktop.Type(csv);
    m_desktop.Dismiss("Return");
    Await("the exported file", [&] { return QFile::exists(csv); });
    m_desktop.Focus("Database");
    m_desktop.Dismiss("Escape");

    const QString rows = ReadTextFile(csv).value_or(QString());
    for (const char* row : {R"(Level ;.*; 40\b)", R"(Level ;.*; ([89]\d|100)\b)", R"(Peak ;.*; 60040\b)"})
        EXPECT_TRUE(rows.contains(QRegularExpression(row))) << "the export lacks " << row;
}

void Suite::CloseTheStationButNotItsServer()
{
    m_station->Exit();
    m_desktop.Focus(kServerWindow);
    m_desktop.Press("alt+h a");
    m_desktop.Focus("About.*");  // so it has outlived the station's exit word
    m_desktop.Dismiss("Return");
    m_desktop.Focus(kServerWindow);
    m_desktop.Press("alt+f x");
    AwaitCleanEnd(*m_server);
}

void Suite::AwaitUnpacked(const QString& folder) const
{
    for (auto file = m_installedFiles.begin(); file != m_installedFiles.end(); ++file) {
        const QString path = folder + "/{app}/" + file.key();
        Await(path + " to equal the installed file", [&] { return Digest(path) == file.value(); });
    }
}

void Suite::UnpackWithSorlo()
{
    const QString target = m_root.filePath("unpacked");
    QProcess& explorer = m_desktop.Start(m_toolFolder + "/Sorlo", {"-L1033", m_package});
    m_desktop.Focus(kExplorerWindow);
    m_desktop.Press("ctrl+a ctrl+g");
    m_desktop.Focus("Extract");
    m_desktop.Press("ctrl+a");
    m_desktop.Type(target);
    m_desktop.Dismiss("Return");
    AwaitUnpacked(target);
    m_desktop.Focus(kExplorerWindow);
    m_desktop.Press("ctrl+x");
    AwaitCleanEnd(explorer);
}

void Suite::UnpackWithTessorb()
{
    QProcess& frontEnd = m_desktop.Start(m_toolFolder + "/Tessorb", {m_package});
    m_desktop.Focus("Ostrevane");
    m_desktop.Press("alt+e");
    AwaitUnpacked(QFileInfo(m_package).path());
    m_desktop.Press("alt+x");
    AwaitCleanEnd(frontEnd);
}

void Suite::CheckWhatWasLoaded()
{
    QString log;
    for (const QFileInfo& file : QDir(m_root.path()).entryInfoList({QString(kLoaderLog) + ".*"}))
        log += ReadTextFile(file.filePath()).value_or(QString());
    EXPECT_FALSE(log.contains(BuiltProgramFolder())) << "a program has used the build's folder";

    for (const QString& library : QDir(BuiltProgramFolder()).entryList({"*.so"})) {
        // Only the designer asks for a controller's limits.
        const QString& folder = library == "libFormquestra.so" ? m_engineerFolder : m_stationFolder;
        EXPECT_TRUE(log.contains("calling init: " + folder + '/' + library)) << library;
    }
}

TEST_F(Suite, TakesAProjectFromTheDesignerToAnInstalledStation)
{
    ASSERT_TRUE(Take("open the example in the designer", &Suite::OpenTheExampleInTheDesigner));
    ASSERT_TRUE(Take("bind the device to the relay", &Suite::BindTheDeviceToTheRelay));
    ASSERT_TRUE(Take("edit the script", &Suite::EditTheScript));
    ASSERT_TRUE(Take("run in the designer", &Suite::RunInTheDesigner));
    ASSERT_TRUE(Take("compile the package", &Suite::CompileThePackage));
    ASSERT_TRUE(Take("close the designer and its server", &Suite::CloseTheDesignerAndItsServer));
    ASSERT_TRUE(Take("install the package", &Suite::InstallThePackage));
    ASSERT_TRUE(Take("start the installed programs", &Suite::StartTheInstalledServerAndStation));
    ASSERT_TRUE(Take("start the pump and raise the alarm", &Suite::StartThePumpAndRaiseTheAlarm));
    ASSERT_TRUE(Take("export the history", &Suite::ExportTheHistory));
    ASSERT_TRUE(Take("close the station but not its server", &Suite::CloseTheStationButNotItsServer));
    ASSERT_TRUE(Take("unpack with Sorlo", &Suite::UnpackWithSorlo));
    ASSERT_TRUE(Take("unpack with Tessorb", &Suite::UnpackWithTessorb));
    ASSERT_TRUE(Take("check what was loaded", &Suite::CheckWhatWasLoaded));
}

}  // namespace
}  // namespace vexo
