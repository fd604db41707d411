#include "core/controls/header_band.h"
#include "core/dialogelements/note.h"
#include "core/platform/clock.h"
#include "core/platform/files.h"
#include "core/platform/pipes.h"
#include "server/server_app.h"
#include "server/window/dialogs.h"
#include "server/window/log_document.h"
#include "server/window/log_view.h"
#include "server/window/main_frame.h"
#include "server/window/topology_view.h"
#include "tests/server/support/peer.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>

namespace vexo {
namespace {

class ServerWindow : public testing::Test
{
protected:
    void Launch()
    {
        m_folder.Write("svr_system.ini", "[Default]\nnet_card_ip=127.0.0.1\n[device_count]\ncount=1\n"
                                         "[device_1]\nname=Pump\naddress=3\n");
        m_app.emplace();
        Options().scadaPort = FreePort();
        Options().controllerPort = FreePort();
        m_frame.emplace(*m_app);
        m_frame->Launch();
    }
    void TearDown() override { EXPECT_TRUE(RegisterNetServer(NetServerRunType::Manual, {})); }

    RelayOptions& Options() { return m_app->Settings().relay; }
    QAction& Command(const char* name) { return *m_frame->findChild<QAction*>(name); }
    QString Band() { return m_frame->findChild<CHeaderToolbar*>()->GetWindowText(); }

    /// The texts of the labels that run.
    QStringList LitLabels()
    {
        QStringList texts;
        for (const auto& element : m_frame->findChild<CGraphServerView*>()->GetTopology().GetElements()) {
            const auto* label = dynamic_cast<const CDEDiagramText*>(element.get());
            if (label && label->GetRuning())
                texts.append(label->GetMemo());
        }
        return texts;
    }

    /// The label over a controller's place, which counts from 0.
    QString PlaceLabel(int place)
    {
        for (const auto& element : m_frame->findChild<CGraphServerView*>()->GetTopology().GetElements()) {
            const auto* label = dynamic_cast<const CDEDiagramText*>(element.get());
            if (label && element->GetItemData() == 100u + place)
                return label->GetMemo();
        }
        return "none";
    }

    ScratchProgramFolder m_folder;
    ScriptedPrompter m_prompter;
    std::optional<CVexoRelaydApp> m_app;
    std::optional<server::CMainFrame> m_frame;
};

TEST_F(ServerWindow, BandAndTopologyFollowTheRelayToTheLastControllerAndTheStop)
{
    Launch();
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_EQ(LitLabels(), QStringList());
    Command("start").trigger();
    EXPECT_FALSE(Command("set ports").isEnabled());
    EXPECT_TRUE(Band().endsWith(QString("@Address: 127.0.0.1 is running on port app/plc: %1,%2")
                                    .arg(Options().scadaPort)
                                    .arg(Options().controllerPort)));

    const Peer client(Options().scadaPort);
    Peer controller = Peer::DialIn(Options().controllerPort, 3);
    ASSERT_TRUE(WaitFor([&] { return Band().endsWith(" Connected:1, 1"); }));
    EXPECT_EQ(LitLabels(), (QStringList{"Server", "vexoDraftor", "3\r\nPump"}));
    controller.Reset();
    ASSERT_TRUE(WaitFor([&] { return Band().endsWith(" Connected:1, 0"); }));
    EXPECT_EQ(LitLabels(), (QStringList{"Server", "vexoDraftor"}));
    EXPECT_EQ(PlaceLabel(2), "3\r\nPump") << "the place of the last controller keeps its name";

    Command("stop").trigger();
    EXPECT_TRUE(Band().endsWith(" is stop"));
    EXPECT_EQ(LitLabels(), QStringList());
    Command("start").trigger();
    EXPECT_TRUE(Peer::DialIn(Options().controllerPort, 3).IsOpen());
    EXPECT_EQ(m_prompter.Texts(), QStringList());
}

TEST_F(ServerWindow, OpensWithinTheScreenAndCentredOnIt)
{
    Launch();
    ASSERT_TRUE(WaitFor([&] { return m_frame->frameGeometry() != m_frame->geometry(); }));
    QCoreApplication::processEvents();
    const QRect available = m_frame->screen()->availableGeometry();
    const QRect frame = m_frame->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "the status line stays in sight";
    EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2);
}

TEST_F(ServerWindow, StaysStoppedAndSaysWhyWhenItCannotListen)
{
    Launch();
    QTcpServer occupier;
    ASSERT_TRUE(occupier.listen(QHostAddress::LocalHost));
    const RelayOptions good = Options();
    const struct {
        int controllerPort;
        const char* address;
        QString named;
    } cases[] = {
        {occupier.serverPort(), "127.0.0.1", QString::number(occupier.serverPort())},
        {0, "127.0.0.1", "port 0"},
        {65536, "127.0.0.1", "65536"},
        {good.controllerPort, "eth0", "eth0"},
    };
    for (const auto& c : cases) {
        Options() = {good.scadaPort, c.controllerPort, c.address};
        Command("start").trigger();
        EXPECT_TRUE(Command("start").isEnabled()) << c.named;
        EXPECT_TRUE(m_prompter.Texts().join(' ').contains(c.named)) << c.named;
        EXPECT_FALSE(Peer(good.scadaPort).IsOpen()) << c.named;
        m_prompter.messages.clear();
    }
}

TEST_F(ServerWindow, ObeysTheExitWordOnlyWhenItRunsWithTheDesignerAndThenAsksNothing)
{
    Launch();
    Command("log window").trigger();
    m_frame->findChild<CSampleView*>()->AddLines({"unsaved\n"});
    const QSignalSpy exits(&*m_frame, &server::CMainFrame::Exited);
    QSignalSpy words(m_frame->findChild<PipeServer*>("exit pipe"), &PipeServer::TextReceived);

    for (const QString choice : {"manual run", "run with system", "run with designer"}) {
        EXPECT_EQ(exits.size(), 0) << choice;
        m_prompter.dialogs.push_back([&](QDialog& dialog) {
            dialog.findChild<QAbstractButton*>(choice)->click();
            dialog.accept();
        });
        Command("run type settings").trigger();
        words.clear();
        ASSERT_TRUE(WriteToPipe(kNetServerExitPipe, kNetServerExitWord));
        ASSERT_TRUE(WaitFor([&] { return !words.isEmpty(); }));
    }
    EXPECT_EQ(exits.size(), 1);
    EXPECT_EQ(m_prompter.Texts(), QStringList());
}

TEST_F(ServerWindow, TheLogGoesToTheLatestWindowAndClosingOffersToSaveIt)
{
    Launch();
    Command("start").trigger();
    for (const char* text : {"first", "second"}) {
        Command("log window").trigger();
        m_app->Log().TraceText(text);
        const CSampleView* log = m_frame->findChildren<CSampleView*>().last();
        ASSERT_TRUE(WaitFor([&] { return !log->document()->isEmpty(); }));
        EXPECT_EQ(log->toPlainText(), QString("00000001 %1\n").arg(text));
    }
    // Also what another program of the user writes to the log pipe, as a second server does.
    ASSERT_TRUE(WriteToPipe(kServerLogPipe, "from outside\r\n"));
    const CSampleView* latest = m_frame->findChildren<CSampleView*>().last();
    ASSERT_TRUE(WaitFor([&] { return latest->toPlainText().contains("from outside"); }));
    EXPECT_EQ(latest->toPlainText(), "00000001 second\n00000002 from outside\n");

    m_prompter.answers = {Answer::Yes};
    m_prompter.files = {m_folder.Path("missing/log.txt")};
    EXPECT_FALSE(m_frame->close());
    EXPECT_TRUE(m_prompter.Texts().last().startsWith("Can't save"));
    EXPECT_TRUE(m_app->IsRunning());

    m_prompter.answers = {Answer::Yes, Answer::No};
    m_prompter.files = {m_folder.Path("log.txt")};
    EXPECT_TRUE(m_frame->close());
    EXPECT_EQ(ReadFile(m_folder.Path("log.txt")), "00000001 first\r\n");
    EXPECT_FALSE(m_app->IsRunning());
}

TEST_F(ServerWindow, ThePortDialogStoresOnlyPorts)
{
    Launch();
    m_prompter.dialogs.push_back([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("scada port")->setText("7001");
        for (const char* port : {"70000", "", "7001", "7002"}) {
            EXPECT_EQ(ServerSettings::Load().relay.scadaPort, 6365);
            dialog.findChild<QLineEdit*>("device port")->setText(port);
            dialog.accept();
        }
    });
    Command("set ports").trigger();
    EXPECT_EQ(m_prompter.messages.size(), 3u);
    EXPECT_EQ(Options().scadaPort, 7001);
    EXPECT_EQ(ServerSettings::Load().relay.controllerPort, 7002);
}

TEST_F(ServerWindow, AnAddressThatNoAdapterHasIsKeptUntilAnotherIsChosen)
{
    const std::vector<NetCard> cards = {{"eth0", "10.0.0.1"}};
    ServerSettings settings;
    settings.relay.bindAddress = "10.0.0.9";
    CheckNetCard(settings, {}, nullptr);
    m_prompter.dialogs.push_back([](QDialog& dialog) { dialog.accept(); });
    CheckNetCard(settings, cards, nullptr);
    EXPECT_EQ(m_prompter.Texts(), QStringList{"The IP Address [10.0.0.9] can't find!"});
    EXPECT_EQ(ServerSettings::Load().relay.bindAddress, "10.0.0.9");

    m_prompter.dialogs.push_back([](QDialog& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentText("eth0:[10.0.0.1]");
        dialog.accept();
    });
    CheckNetCard(settings, cards, nullptr);
    EXPECT_EQ(ServerSettings::Load().relay.bindAddress, "10.0.0.1");
}

TEST(ServerSettings, LimitsWhatTheFileAsksFor)
{
    const ScratchProgramFolder folder;
    folder.Write("svr_system.ini",
                 "[Default]\ndata_trace=YES\ndevice_count_max=400\n[device_count]\ncount=300\n");
    const ServerSettings high = ServerSettings::Load();
    EXPECT_TRUE(high.relay.tracesSockets);
    EXPECT_EQ(high.topologySize, 250);
    EXPECT_EQ(high.devices.size(), 256u);

    folder.Write("svr_system.ini", "[Default]\ndata_trace=1\ndevice_count_max=10\n");
    EXPECT_FALSE(ServerSettings::Load().relay.tracesSockets);
    EXPECT_EQ(ServerSettings::Load().topologySize, 30);
}

TEST(ServerSettings, TheDialogsChangeOnlyTheirOwnLinesOfTheFile)
{
    const ScratchProgramFolder folder;
    const QString file =
        folder.Write("svr_system.ini", "[Default]\r\n; relay\r\napp_net_port = 1\r\n"
                                       "net_card_ip=10.0.0.9\r\ndata_trace=yes\r\n[device_1]\r\n");
    ServerSettings settings = ServerSettings::Load();
    ASSERT_TRUE(settings.StorePorts(7001, 7002));
    ASSERT_TRUE(settings.StoreAdapter("10.0.0.1", false));
    EXPECT_EQ(ReadFile(file),
              "[Default]\r\n; relay\r\napp_net_port=7001\r\nnet_card_ip=10.0.0.1\r\n"
              "data_trace=yes\r\ndevice_net_port=7002\r\nnet_card_fixed=No\r\n[device_1]\r\n");
}

TEST(ServerTopology, EveryPlaceOfALargeNetworkIsWithinReach)
{
    DeviceTable devices;
    devices.SetOnlineDevices({250});
    const Topology topology(250, devices);
    int elementsOfLastPlace = 0;
    for (const auto& element : topology.GetElements()) {
        EXPECT_TRUE(Rect::FromSize({}, topology.Size()).Contains(element->GetRect().BottomRight()));
        if (element->GetItemData2() == 250 && element->GetItemData() == Topology::kFirstPlace + 249)
            ++elementsOfLastPlace;
    }
    EXPECT_EQ(elementsOfLastPlace, 3);
}

TEST(ServerLog, RollsOverIntoFilesThatNeverReplaceEachOther)
{
    const ScratchProgramFolder folder;
    const ManualClock clock(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30)));
    CSampleDoc log;
    log.AddLines(QByteArrayList(5000, "a\r\n") + QByteArrayList(5000, "b\n") + QByteArrayList{"", "c\r\n"});

    const QByteArray first = ReadFile(folder.Path("Log/2024-3-7-9-5-30.txt")).value_or("");
    EXPECT_TRUE(first.startsWith("00000001 a\r\n") && first.endsWith("\r\n00005000 a\r\n"));
    EXPECT_TRUE(ReadFile(folder.Path("Log/2024-3-7-9-5-30_2.txt")).value_or("").endsWith("00005000 b\r\n"));
    EXPECT_EQ(log.toPlainText(), "00000001 c\n");
}

TEST(ServerLog, KeepsItsFilesWithinTheBoundByRemovingTheOldestFirst)
{
    const ScratchProgramFolder folder;
    const ManualClock clock(QDateTime(QDate(2024, 3, 7), QTime(10, 0, 0)));
    // Eleven tenths of the bound, written a minute apart, so that the names do not sort as the times do.
    constexpr int kOldFiles = 11;
    const auto oldFile = [](int minute) { return QString("Log/2024-3-7-9-%1-0.txt").arg(minute); };
    const auto writeSparse = [&](const QString& name, qint64 size, const QDateTime& time) {
        QFile file(folder.Write(name, ""));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(size));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    for (int minute = 1; minute <= kOldFiles; ++minute)
        writeSparse(oldFile(minute), CSampleDoc::kMaxFolderBytes / 10,
                    QDateTime(QDate(2024, 3, 7), QTime(9, minute)));
    writeSparse("Log/notes.txt", CSampleDoc::kMaxFolderBytes, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));

    CSampleDoc log;
    log.AddLines(QByteArrayList(CSampleDoc::kLinesPerFile + 1, "a\n"));
    for (int minute = 1; minute <= kOldFiles; ++minute)
        EXPECT_EQ(QFile::exists(folder.Path(oldFile(minute))), minute > 2) << minute;
    EXPECT_TRUE(QFile::exists(folder.Path("Log/2024-3-7-10-0-0.txt")));
    EXPECT_TRUE(QFile::exists(folder.Path("Log/notes.txt")));
}

TEST(ServerLog, ReportsOnceThatItsFilesCannotBeWritten)
{
    const ScratchProgramFolder folder;
    folder.Write("Log", "a file is in the way");
    const ScriptedPrompter prompter;
    CSampleView log("log");
    log.AddLines(QByteArrayList(10'001, "a\n"));
    EXPECT_TRUE(WaitFor([&] { return !prompter.messages.empty(); }));
    EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace vexo
