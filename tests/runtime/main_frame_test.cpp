#include "core/device/action.h"
#include "core/platform/files.h"
#include "core/platform/net_server.h"
#include "core/platform/pipes.h"
#include "examples/plant/example_plant.h"
#include "runtime/device_list.h"
#include "tests/runtime/station_fixture.h"
#include "tests/support/forged_published.h"
#include "tests/workbench/floating_alarms.h"
#include "workbench/shell/view_area.h"

#include <QFile>
#include <QSpinBox>
#include <QTest>

namespace vexo::station {
namespace {

using modbus::Table;

/// Gives the element another action for a press.
void Rewire(CDiagramEntity& element, ActionType type, const QString& target)
{
    CAction action;
    action.SetActionType(type);
    action.SetActionVariant(target);
    element.SetAction(ActionSlot::Press, action);
}

TEST_F(Station, SaysWhyItHasNoProjectAndCloses)
{
    m_folder.Write("Project/damaged.bin", "not a project");
    m_folder.Write("Project/bomb.bin", ForgePublishedProject(0xFFFF'FFFF, QByteArray(1024, '\0')));
    const struct {
        const char* setting;
        const char* argument;
        const char* reason;
    } cases[] = {
        {"", "", "has no project"},
        {"gone.bin", "", "gone.bin is missing"},
        {"damaged.bin", "", "damaged.bin cannot be read: it is no published project."},
        {"bomb.bin", "", "bomb.bin cannot be read: it would expand to 4096.0 MiB, more than the 128.0 MiB"},
        {"", "/nowhere/gone.vxpj", "gone.vxpj is missing"},
    };
    for (const auto& c : cases) {
        m_folder.Write("vexoRunstage.ini", QByteArray("[Default]\nProject=") + c.setting);
        m_prompter.messages.clear();
        Launch(c.argument);
        EXPECT_FALSE(m_frame->isVisible()) << c.reason;
        EXPECT_TRUE(m_frame->HasUnreadableProject()) << c.reason;
        EXPECT_EQ(m_prompter.Texts().filter(c.reason).size(), 1) << m_prompter.Texts().join('\n');
    }
}

TEST_F(Station, WarnsOnceWhenTheHistoryDatabaseIsAway)
{
    const QByteArray settings = ReadFile(m_folder.Path("vexodraft.ini")).value();
    for (const bool isAway : {false, true}) {
        if (isAway)
            m_folder.Write("vexodraft.ini", settings + "\n[Database]\nType=Elsewhere\n");
        m_prompter.messages.clear();
        const ListenedApp app;
        ASSERT_EQ(m_prompter.messages.size(), isAway ? 1u : 0u);
        if (isAway) {
            EXPECT_EQ(m_prompter.messages[0].text, "Please make sure the \"MySQL\" service is running!");
            EXPECT_EQ(m_prompter.messages[0].icon, MessageIcon::Information);
        }
    }
}

TEST_F(Station, KeepsTheAlarmWindowOffTheExampleOnADesktopOf1366By768)
{
    WillEnter("Admin");
    Launch();
    m_frame->showNormal();
    m_frame->resize(1366, 768 - 20);  // less the title bar
    QCoreApplication::processEvents();
    Command("start").trigger();
    QCoreApplication::processEvents();

    const QRect screen(Canvas().mapToGlobal(QPoint()), m_frame->GetActiveViewer()->GetSize());
    const auto* alarms = m_frame->findChild<QDialog*>("alarm sheet");
    ASSERT_TRUE(alarms && alarms->isVisible());
    EXPECT_TRUE(QRect(m_frame->mapToGlobal(QPoint()), m_frame->size()).contains(screen)) << "no scrolling";
    const QRect alarmRows(alarms->mapToGlobal(QPoint()), alarms->size());
    EXPECT_FALSE(alarmRows.intersects(screen));
    EXPECT_GE(alarmRows.height(), 120) << "room for rows";
}

TEST_F(Station, TheDefaultProjectReplacesOneFromTheCommandLine)
{
    Publish([](CProjectObj& project) { project.SetUserObjs({}); });
    const QString named = m_folder.Path("Project/plant.vxpj");
    Launch(named);
    ASSERT_TRUE(m_frame->GetProject());
    EXPECT_NE(m_frame->GetProject()->GetProjectName(), named);
    EXPECT_EQ(m_frame->GetUserText(), "User: Admin,Privilege: Admin") << "nobody is asked without users";

    QFile::remove(m_folder.Path("Project/plant.bin"));
    Launch(named);
    ASSERT_TRUE(m_frame->GetProject());
    EXPECT_EQ(m_frame->GetProject()->GetProjectName(), named);
}

TEST_F(Station, ACancelledLoginClosesItAndACancelledLogoutKeepsItRunning)
{
    Launch();
    EXPECT_FALSE(m_frame->isVisible());

    RunAs("Admin");
    const CProjectObj* project = m_frame->GetProject();
    Command("exit").trigger();
    m_prompter.files = {m_folder.Path("Project/plant.vxpj")};
    Command("load").trigger();
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->IsRuning());
    EXPECT_EQ(m_frame->GetProject(), project);
}

TEST_F(Station, LoadsAnotherProjectForAnotherUserAndIsIdleWithoutOne)
{
    RunAs("Admin");
    m_prompter.files = {m_folder.Path("Project/plant.vxpj"), m_folder.Path("Project/plant.vxpj")};
    WillEnter("Admin");
    WillEnter("Walt", "look");
    Command("load").trigger();
    EXPECT_EQ(m_frame->GetUserText(), "User: Walt,Privilege: Watcher");
    EXPECT_FALSE(m_frame->IsRuning());
    EXPECT_EQ(m_frame->Views().GetViews().size(), 1);

    WillEnter("Admin");
    Command("load").trigger();
    EXPECT_FALSE(m_frame->GetProject()) << "the login to the new project was cancelled";
    EXPECT_FALSE(m_frame->Views().GetActive());
    QStringList enabled;
    for (const QAction* command : m_frame->actions()) {
        if (command->isEnabled())
            enabled << command->objectName();
    }
    EXPECT_EQ(enabled, (QStringList{"about", "exit", "load", "full screen"}));
}

TEST_F(Station, AWatcherCannotLoadAProjectToLogInThereAsItsAdmin)
{
    RunAs("Walt", "look");
    const CProjectObj* project = m_frame->GetProject();
    m_prompter.files = {m_folder.Path("Project/plant.vxpj")};  // whose Admin has no password
    WillEnter("Walt", "look");
    WillEnter("Admin");
    Command("load").trigger();
    EXPECT_EQ(m_prompter.Texts(),
              QStringList{"Loading another project needs an Operator or the Admin of this project."});
    EXPECT_EQ(m_prompter.files.size(), 1U) << "no file was asked for";
    EXPECT_EQ(m_frame->GetProject(), project);
    EXPECT_TRUE(m_frame->IsRuning());
    EXPECT_EQ(m_frame->GetUserText(), "User: Walt,Privilege: Watcher");

    m_prompter.dialogs.clear();
    WillEnter("Walt", "look");
    Command("exit").trigger();
    EXPECT_FALSE(m_frame->isVisible()) << "ending the program is open to a Watcher";
}

TEST_F(Station, TheEndProgramActionStopsAndTellsTheDataServerWithoutALogout)
{
    PipeServer dataServer;
    QString heard;
    ASSERT_TRUE(dataServer.Listen(kNetServerExitPipe));
    QObject::connect(&dataServer, &PipeServer::TextReceived, [&](const QString& text) { heard += text; });

    RunAs("Admin");
    Rewire(ElementAt(kExamplePumpSwitch), ActionType::ExitSystem, {});
    ClickAt(kExamplePumpSwitch);
    EXPECT_TRUE(WaitFor([&] { return !m_frame->isVisible(); }));
    EXPECT_FALSE(m_frame->IsRuning());
    EXPECT_TRUE(WaitFor([&] { return heard.startsWith("_vexoPlantExit_"); }));
}

TEST_F(Station, AskedValuesAreSentOnlyOnOk)
{
    RunAs("Admin");
    Rewire(ElementAt(kExamplePumpSwitch), ActionType::SetUp, "Speed");
    constexpr int kLastRead = 4;
    std::atomic<int> writes = 0;
    m_simulator.Observe(
        [&](const modbus::Frame& request) { writes += static_cast<int>(request.function) > kLastRead; });

    m_prompter.dialogs.push_back([](QDialog& dialog) { form::Type(dialog, "value", "11"); });
    ClickAt(kExamplePumpSwitch);
    m_prompter.dialogs.push_back([](QDialog& dialog) {
        form::Type(dialog, "value", "75");
        form::Click(dialog, "ok");
    });
    ClickAt(kExamplePumpSwitch);
    EXPECT_TRUE(WaitFor([&] { return Value("Speed") == 75; }));
    m_simulator.Observe({});
    EXPECT_EQ(writes, 1);
}

TEST_F(Station, AWatcherChangesNothingAndIsToldSo)
{
    RunAs("Walt", "look");
    const auto wasRefusedOnce = [this] {
        const bool told = WaitFor([this] { return !m_prompter.messages.empty(); });
        const QStringList texts = m_prompter.Texts();
        m_prompter.messages.clear();
        return told && texts.size() == 1 && texts[0].contains("Watcher");
    };
    ClickAt(kExamplePumpSwitch);
    EXPECT_TRUE(wasRefusedOnce());
    const QString controller = m_frame->GetProject()->GetDeviceObjs().front()->GetOnlyOneID();
    EXPECT_FALSE(m_frame->Engine().SetBlockParam(0, 1, 0, controller, "5"));
    EXPECT_TRUE(wasRefusedOnce());

    // A write would have gone out before this later reading.
    m_simulator.Controller().Set(Table::InputRegisters, 0, 41);
    ASSERT_TRUE(WaitFor([&] { return Value("Level") == 41; }));
    EXPECT_FALSE(IsPumpOn());

    Command("stop").trigger();
    m_prompter.dialogs.push_back([](QDialog& dialog) { dialog.accept(); });
    Command("device parameters").trigger();
    EXPECT_TRUE(wasRefusedOnce());
    EXPECT_FALSE(QFile::exists(GetDeviceListPath()));

    m_prompter.dialogs.clear();
    m_prompter.dialogs.push_back([&](QDialog& alarms) {
        form::Find<TextGrid>(alarms, "definitions").ChooseRow(0);
        for (const char* button : {"add", "edit", "delete"}) {
            form::Click(alarms, button);
            EXPECT_TRUE(wasRefusedOnce()) << button;
        }
        form::Click(alarms, "ok");
    });
    Command("alarm event").trigger();
    EXPECT_TRUE(m_prompter.dialogs.empty());
    EXPECT_FALSE(m_frame->GetProject()->IsModified());
}

TEST_F(Station, NoGestureEditsAScreen)
{
    WillEnter("Admin");
    Launch();
    const QPoint tank(360, 300);
    const CDiagramEntity* element = &ElementAt(tank);
    const Rect place = element->GetRect();
    const size_t count = m_frame->GetActiveViewer()->GetElements().size();

    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        Command(running ? "start" : "stop").trigger();
        QTest::mousePress(&Canvas(), Qt::LeftButton, {}, tank);
        QTest::mouseMove(&Canvas(), tank + QPoint(0, 50));
        QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, tank + QPoint(0, 50));
        QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, tank);
        QTest::keyClick(Canvas().parentWidget(), Qt::Key_Right);
        QTest::keyClick(Canvas().parentWidget(), Qt::Key_Delete);
        ASSERT_EQ(m_frame->GetActiveViewer()->GetElements().size(), count);
        EXPECT_EQ(element->GetRect(), place);
        EXPECT_FALSE(m_frame->GetProject()->IsModified());
    }
}

TEST_F(Station, SelectsWindowsAndDevicesAndOpensEachOnce)
{
    RunAs("Admin");
    const auto select = [this](const QString& command, const QString& offered, const QString& chosen) {
        m_prompter.dialogs.push_back([=](QDialog& dialog) {
            auto* names = dialog.findChild<QComboBox*>();
            EXPECT_EQ(names->currentText(), offered);
            names->setCurrentText(chosen);
            form::Click(dialog, "ok");
        });
        Command(command).trigger();
        EXPECT_EQ(m_frame->Views().GetActive()->windowTitle(), chosen);
    };
    select("select window", "Overview", "Trends");
    select("select window", "Trends", "Overview");
    select("select device", "Controller", "Controller");
    select("select device", "Controller", "Controller");
    EXPECT_EQ(m_frame->Views().GetViews().size(), 3);
}

TEST_F(Station, TheMainWindowsKeysWorkWhileTheAlarmWindowHasTheFocus)
{
    RunAs("Admin");
    QDialog* alarms = GiveTheFloatingAlarmWindowTheKeyboard(*m_frame);
    ASSERT_TRUE(alarms);
    // Loading another project asks for the Admin again, then for the file.
    m_prompter.files = {m_folder.Path("other.vxpj")};
    WillEnter("Admin");
    QTest::keyClick(alarms, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(m_prompter.files.empty());
}

TEST_F(Station, OkWithoutAChangeLeavesTheDeviceListByteForByte)
{
    WillEnter("Admin");
    Launch();
    const QByteArray id = m_frame->GetProject()->GetDeviceObjs().front()->GetOnlyOneID().toUtf8();
    // As an engineer may write it: a fraction, words in capitals, a module beyond the eighth, keys left out.
    const QByteArray list = "[Default]\r\nDevice_Count=1\r\n\r\n[Device_1]\r\nID=" + id +
                            "\r\nUSE=YES\r\nNAME=Controller\r\nADDR=1\r\nPORT=" + QByteArray::number(m_port) +
                            "\r\nBPS=9600\r\nCOMMTYPE=NET\r\nPROTOCOL=Modbus-TCP\r\nISDOMAIN=no\r\n"
                            "IP=127.0.0.1\r\nMODEL=JRX-12DC-DA-R\r\nCOMMUSER=Yes\r\nCOMMTIME=0.750\r\n"
                            "COMMUNIT=2\r\nExt_1=yes\r\nExt_20=YES\r\n";
    m_folder.Write("vexoRunstage_device.ini", list);
    WillEnter("Admin");
    Launch();
    ASSERT_EQ(m_frame->GetProject()->GetDeviceObjs().front()->GetParams().period, 0.75F);

    // Choosing the speed that was chosen already is no change either.
    for (const bool choosesSpeedAgain : {false, true}) {
        SCOPED_TRACE(choosesSpeedAgain);
        m_prompter.dialogs.push_back([choosesSpeedAgain](QDialog& dialog) {
            if (choosesSpeedAgain) {
                form::Click(dialog, "fastest speed");
                form::Click(dialog, "specified speed");
            }
            EXPECT_EQ(form::Find<QLineEdit>(dialog, "period").text(), "0.75");
            form::Click(dialog, "ok");
        });
        Command("device parameters").trigger();
        EXPECT_TRUE(m_prompter.dialogs.empty());
        EXPECT_EQ(ReadFile(GetDeviceListPath()).value(), list);
    }
    EXPECT_EQ(m_prompter.Texts(), QStringList());
}

TEST_F(Station, AChangedDeviceIsListedAndUsedAfterARestart)
{
    Simulator spare;
    const int port = spare.Listen();
    spare.Controller().Set(Table::InputRegisters, 0, 77);
    const auto changePort = [&](bool confirms) {
        m_prompter.dialogs.push_back([&, confirms](QDialog& dialog) {
            form::Find<QSpinBox>(dialog, "port").setValue(port);
            if (confirms)
                dialog.accept();
        });
        Command("device parameters").trigger();
    };

    RunAs("Admin");
    EXPECT_FALSE(Command("device parameters").isEnabled());
    Command("stop").trigger();
    changePort(false);
    EXPECT_FALSE(QFile::exists(GetDeviceListPath()));
    changePort(true);
    Command("start").trigger();
    EXPECT_TRUE(WaitFor([&] { return Value("Level") == 77; }));

    spare.Controller().Set(Table::InputRegisters, 0, 78);
    RunAs("Admin");
    EXPECT_TRUE(WaitFor([&] { return Value("Level") == 78; }));
}

}  // namespace
}  // namespace vexo::station
