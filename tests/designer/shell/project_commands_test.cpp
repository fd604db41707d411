#include "core/device/action.h"
#include "core/elements/switches/button.h"
#include "core/platform/end_signals.h"
#include "core/platform/files.h"
#include "designer/shell/bars/info_bar.h"
#include "examples/plant/example_plant.h"
#include "examples/simulator/simulator.h"
#include "tests/designer/shell/designer_fixture.h"
#include "tests/support/small_disk.h"
#include "tests/workbench/floating_alarms.h"
#include "workbench/shell/view_area.h"

#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>

#include <csignal>

namespace vexo::designer {
namespace {

TEST_F(Designer, KeepsUnsavedWorkUnlessToldToDropIt)
{
    Place("rect", {40, 40});
    const QString other = folder.Write("other.vxpj", "");
    const std::function<void()> ways[] = {[&] { Do("new"); }, [&] { Do("open"); }, [&] { Do("close"); },
                                          [&] { frame.OpenProjectFile(other); }, [&] { frame.close(); }};
    const struct {
        const char* name;
        bool logsOut;
        std::deque<Answer> answers;
        std::deque<QString> files;
    } obstacles[] = {
        {"logout cancelled", false, {Answer::No}, {}},
        {"question cancelled", true, {Answer::Cancel}, {}},
        {"file dialog cancelled", true, {Answer::Yes}, {}},
        {"save failed", true, {Answer::Yes}, {folder.Path("no folder/plant.vxpj")}},
    };
    for (const auto& way : ways) {
        for (const auto& obstacle : obstacles) {
            SCOPED_TRACE(obstacle.name);
            if (obstacle.logsOut)
                WillEnter();
            prompter.answers = obstacle.answers;
            prompter.files = obstacle.files;
            way();
            ASSERT_TRUE(frame.isVisible() && frame.GetActiveEditor());
            EXPECT_EQ(Canvas().GetObjectCount(), 1);
            EXPECT_TRUE(Project().IsLogin());
        }
    }

    WillEnter();
    prompter.answers = {Answer::No};
    Do("close");
    EXPECT_EQ(frame.GetProject(), nullptr);
    EXPECT_FALSE(frame.Commands().toggleRun->isEnabled());
}

int ElementsIn(const QString& path)
{
    CProjectObj project;
    int count = 0;
    if (project.Load(path))
        project.ForEachElement([&count](const CDiagramEntity&) { ++count; });
    return count;
}

TEST_F(Designer, TheEndOfTheSessionKeepsTheWork)
{
    // Without leave to ask, the work goes to a file of its own, and then to that file.
    Place("rect", {40, 40});
    folder.Write("Project/unsaved project.vxpj", "another");
    ASSERT_TRUE(frame.CommitSession(false));
    const QString kept = folder.Path("Project/unsaved project 2.vxpj");
    EXPECT_EQ(ElementsIn(kept), 1);
    EXPECT_EQ(ReadFile(folder.Path("Project/unsaved project.vxpj")), "another");
    Place("rect", {140, 40});
    ASSERT_TRUE(frame.CommitSession(false));
    EXPECT_EQ(ElementsIn(kept), 2);
    EXPECT_TRUE(prompter.messages.empty());

    // With leave, the user may keep the session from ending.
    Place("rect", {240, 40});
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(frame.CommitSession(true));
    EXPECT_TRUE(Project().IsModified());
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(frame.CommitSession(true));
    EXPECT_EQ(ElementsIn(kept), 3);
    // Then the window closes with no further question, and no logout.
    const size_t asked = prompter.messages.size();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(prompter.messages.size(), asked);
}

/// The designer's window as its program ends it on SIGTERM, SIGHUP and SIGINT.
class EndedDesigner : public Designer
{
protected:
    void SetUp() override
    {
        Designer::SetUp();
        QObject::connect(&ending, &EndSignals::Received, &frame, &CMainFrame::EndFromOutside);
    }

    /// Runs the program's event loop, as its main function does, with `work` as the first thing in it.
    static int RunProgram(const std::function<void()>& work)
    {
        QTimer::singleShot(0, work);
        return QApplication::exec();
    }

    EndSignals ending;
};

TEST_F(EndedDesigner, KeepsTheWorkWhenEndedBySignal)
{
    // A save that fails is reported, and the designer stays with the work until a later signal.
    Place("rect", {40, 40});
    Project().SetProjectName(folder.Path("gone/plant.vxpj"));
    std::raise(SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (prompter.messages.empty() && waited.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(Project().IsModified());

    // A second signal while the first is handled changes nothing; no logout or question holds it up.
    QDir().mkpath(folder.Path("gone"));
    EXPECT_EQ(RunProgram([] {
                  std::raise(SIGTERM);
                  std::raise(SIGHUP);
              }),
              0);
    EXPECT_EQ(ElementsIn(folder.Path("gone/plant.vxpj")), 1);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(EndedDesigner, KeepsTheWorkWhenEndedWhileTheScriptEditorIsOpen)
{
    // An unnamed project goes to a file of its own, as at the end of the session.
    Place("rect", {40, 40});
    WillEnter({{"name", "Mixer"}});
    Do("add script");
    ReplaceProgram("Quillotane", "kill -INT $PPID\nuntil [ -e \"$0.go\" ]; do sleep 0.02; done");
    EXPECT_EQ(RunProgram([this] { Do("edit script"); }), 0);
    CProjectObj kept;
    ASSERT_TRUE(kept.Load(folder.Path("Project/unsaved project.vxpj")));
    EXPECT_TRUE(kept.GetScriptObjByName("Mixer"));
    EXPECT_EQ(ElementsIn(folder.Path("Project/unsaved project.vxpj")), 1);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(Designer, AsksAboutAProjectThatHoldsOnlyAScript)
{
    frame.Views().CloseAll();
    while (!Project().GetViewerObjs().empty())
        Project().RemoveView(Project().GetViewerObjs().front()->GetID());
    Project().RemoveDevice(Project().GetDeviceObjs().front()->GetID());
    Project().AddScript("Mixer");

    WillEnter();
    prompter.answers = {Answer::Yes};
    prompter.files = {folder.Path("scripts.vxpj")};
    Do("close");
    CProjectObj saved;
    ASSERT_TRUE(saved.Load(folder.Path("scripts.vxpj")));
    EXPECT_TRUE(saved.GetScriptObjByName("Mixer"));
}

TEST_F(Designer, BatchAddOffersTheFirstDevice)
{
    Project().VariableDefine({}, {});
    Project().GetDeviceObjs().front()->SetDatas({CDeviceDataObj({"Q", 0, 0, 2, 0})});
    prompter.dialogs.emplace_back([](QDialog& table) {
        form::Click(table, "batch add");
        form::Click(table, "ok");
    });
    WillEnter();
    Do("variables");
    EXPECT_EQ(Project().GetDigitalVarObjs().size(), 2u);
}

TEST_F(Designer, CloseSavesAndTheRecentListReopens)
{
    for (const char* name : {"a", "b", "c", "d", "b", "plant"})
        SaveAs(name);
    EXPECT_EQ(app.GetRecentFileList(),
              QStringList({folder.Path("plant"), folder.Path("b"), folder.Path("d"), folder.Path("c")}));
    Place("tank", {40, 40});
    Do("show grid");
    EXPECT_TRUE(frame.isWindowModified());
    WillEnter();
    Do("close");
    EXPECT_EQ(Tree().topLevelItemCount(), 0);

    emit form::Find<QMenu>(frame, "file menu").aboutToShow();
    Do("recent project 1");
    EXPECT_EQ(frame.GetProject(), nullptr) << "the login was cancelled";
    WillEnter();
    Do("recent project 1");
    ASSERT_TRUE(frame.GetActiveEditor());
    EXPECT_EQ(Canvas().GetObjectCount(), 1);
    EXPECT_FALSE(Canvas().IsGridVisible());
    EXPECT_FALSE(frame.isWindowModified());
}

TEST_F(Designer, ASaveThatTheDiskCannotFlushKeepsTheMarkAndTheOldFile)
{
    const SmallDisk disk(SmallDisk::Kind::FailsOnFlush, 1024 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    prompter.files = {disk.Path("plant.vxpj")};
    Do("save as");
    const QByteArray before = ReadFile(disk.Path("plant.vxpj")).value();

    // Two megabytes are more than the disk can flush, though each write is taken.
    Project().AddScript("Long")->SetScript(QStringList(20'000, QString(100, 'x')));
    Place("tank", {40, 40});
    prompter.messages.clear();
    Do("save");
    EXPECT_TRUE(frame.isWindowModified());
    EXPECT_EQ(prompter.Texts().filter("No space left on device").size(), 1) << prompter.Texts().join('\n');
    EXPECT_EQ(ReadFile(disk.Path("plant.vxpj")), before);
}

TEST_F(Designer, CompilesOnlyWhatWasSaved)
{
    ReplaceProgram("Compile", "cp \"$1\" \"$0.input\"\n");
    Do("compile");
    EXPECT_FALSE(QFile::exists(folder.Path("Temp/compile.tmp")));

    prompter.files = {folder.Path("plant.vxpj")};
    Do("compile");
    EXPECT_EQ(ReadFile(folder.Path("Compile.input")), StoreRecord(Project()));
}

TEST_F(Designer, TreeReusesTheIdOfADeletedScreenAndClosesItsView)
{
    frame.ShowViewer(Project().GetViewObjByID(1001));
    ChooseInTree("View1");
    Do("delete viewer");
    EXPECT_EQ(prompter.Texts(), QStringList("Delete window [View1] ?"));
    ASSERT_TRUE(Project().GetViewObjByID(1001)) << "cancelled";

    prompter.answers = {Answer::Ok};
    Do("delete viewer");
    EXPECT_EQ(frame.GetActiveViewer()->GetName(), "SystemStart");

    WillEnter({{"caption", "Boiler"}});
    Do("add viewer");
    frame.ShowViewer(Project().GetViewObjByID(1001));
    WillEnter({{"caption", "Kiln"}, {"width", "640"}, {"height", "480"}});
    Do("edit viewer");
    EXPECT_EQ(frame.GetActiveEditor()->windowTitle(), "Kiln");
    EXPECT_EQ(Canvas().GetVirtualSize(), QSize(640, 480));
}

TEST_F(Designer, TreeRefusesAClashingDeviceAndDeletesOneWithItsVariables)
{
    CVexoDeviceV2Obj* first = Project().GetDeviceObjs().front().get();
    WillEnter();
    Do("add device");
    EXPECT_EQ(Project().GetDeviceObjs().size(), 1u);

    frame.ShowDevice(first);
    ChooseInTree(first->GetDeviceName());
    ASSERT_FALSE(Project().GetDigitalVarObjs().empty());
    prompter.answers = {Answer::Ok};
    Do("delete device");
    EXPECT_EQ(frame.GetActiveDevice(), nullptr);
    EXPECT_TRUE(Project().GetDigitalVarObjs().empty());

    WillEnter();
    Do("add device");
    EXPECT_TRUE(Project().GetDeviceObjByID(3000));
}

TEST_F(Designer, DeletingADeviceSaysWhatGoesWithItAndWhatUsesThatFirst)
{
    CVexoDeviceV2Obj& device = *Project().GetDeviceObjs().front();
    const QString first = Project().GetDigitalVarObjs().at(0)->GetName();
    const QString second = Project().GetDigitalVarObjs().at(1)->GetName();
    const auto variables = Project().GetDigitalVarObjs().size() + Project().GetAnalogVarObjs().size();
    CVexoViewerObj& screen = *Project().GetViewerObjs().front();
    for (int i = 0; i < 2; ++i) {
        auto element = std::make_unique<CDrawButton>();
        element->GetAction_Real(ActionSlot::Press).SetActionVariant(first);
        element->SetActionEnable(ActionSlot::Press, true);
        screen.GetEntityContainer().Add(std::move(element));
    }
    AlarmEventList alarms;
    alarms.push_back(std::make_unique<CAlarmEventObj>());
    alarms.back()->SetCaption("High");
    alarms.back()->AddCondition(second.toLower(), ">", "1");
    alarms.push_back(std::make_unique<CAlarmEventObj>());
    alarms.back()->SetCaption("Global");
    alarms.back()->AddCondition("Elsewhere", ">", "1");
    Project().SetAlarmEventObjs(std::move(alarms));
    Project().AddScript("Filler")->SetScript({QString("SetValue(\"%1\", 1)").arg(second)});

    ChooseInTree(device.GetDeviceName());
    prompter.answers = {Answer::Cancel};
    Do("delete device");
    EXPECT_EQ(prompter.Texts(),
              QStringList(QString("Its %1 variables are deleted with it. These would read nothing:\n"
                                  "Screen [%2]: 2 elements\nAlarm [High]\nScript [Filler]\n\n"
                                  "Delete Device [%3] ?")
                              .arg(variables)
                              .arg(screen.GetName(), device.GetDeviceName())));
    EXPECT_EQ(Project().GetDeviceObjs().size(), 1u);
    EXPECT_TRUE(Project().IsVariableExist(first));
}

TEST_F(Designer, TakesAScriptBackFromItsEditor)
{
    WillEnter({{"name", "Mixer"}});
    Do("add script");
    CScriptObj& script = *Project().GetScriptObjByName("Mixer");
    const struct {
        const char* editor;
        QStringList lines;
    } cases[] = {
        {"printf 'b = 2\\n\\nc = 3' >> \"$1\"", {"a = 1", "b = 2", "", "c = 3"}},
        {"true", {"a = 1"}},
        {"rm \"$1\"", {"a = 1"}},
        {": > \"$1\"", {}},
    };
    for (const auto& c : cases) {
        script.SetScript({"a = 1"});
        ReplaceProgram("Quillotane", c.editor);
        Do("edit script");
        EXPECT_EQ(script.GetScript(), c.lines) << c.editor;
        EXPECT_FALSE(QFile::exists(folder.Path("Project/Script/Mixer.srp")));
    }

    // The editor stays until the designer, still handling events, has been asked to close.
    ReplaceProgram("Quillotane", "until [ -e \"$0.go\" ]; do sleep 0.02; done");
    QTimer::singleShot(0, &frame, [this] {
        WillEnter();
        prompter.answers = {Answer::No};
        EXPECT_FALSE(frame.isEnabled());
        EXPECT_FALSE(frame.close());
        folder.Write("Quillotane.go", "");
    });
    Do("edit script");
    EXPECT_TRUE(frame.isEnabled() && frame.isVisible());
}

TEST_F(Designer, AScriptNameFromAFileDoesNotLeadOutOfItsFolder)
{
    const QString victim = folder.Write("Project/victim.srp", "precious");
    Project().AddScript("../victim");
    emit frame.Engine().ProjectChanged();
    ChooseInTree("../victim");
    Do("edit script");
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(Designer, RunsTheExampleAndGivesTheDesignBack)
{
    Simulator simulator;
    OpenExample(simulator);
    const QByteArray design = StoreRecord(Project());

    Do("toggle run");
    for (const char* command : {"new", "save", "add viewer", "rect tool", "zoom in"})
        EXPECT_FALSE(form::Find<QAction>(frame, command).isEnabled()) << command;
    EXPECT_TRUE(frame.InfoBar().isVisible());
    const auto& log = form::Find<QPlainTextEdit>(frame, "action log");
    EXPECT_TRUE(log.toPlainText().contains("system startup..."));
    ASSERT_TRUE(WaitFor([&] { return Project().GetArrivedValue("Level").has_value(); }));
    Click(kExamplePumpSwitch);
    EXPECT_TRUE(WaitFor([&] { return log.toPlainText().contains("is succeed!"); })) << log.toPlainText();

    Do("toggle run");
    EXPECT_TRUE(StoreRecord(Project()) == design);
    EXPECT_FALSE(frame.isWindowModified());
    EXPECT_TRUE(Canvas().IsEditable());
}

TEST_F(Designer, TheLogOfARunSaysWhereTheCauseOfALostLinkIsShown)
{
    std::optional<Simulator> simulator(std::in_place);
    OpenExample(*simulator);
    simulator.reset();  // its port is closed now

    Do("toggle run");
    const auto& log = form::Find<QPlainTextEdit>(frame, "action log");
    EXPECT_TRUE(WaitFor([&] {
        return log.toPlainText().contains("Controller opened ERROR (the cause is on the Communication page)");
    })) << log.toPlainText();
    const auto& trace = form::Find<QPlainTextEdit>(frame, "communication trace");
    EXPECT_TRUE(WaitFor([&] { return trace.toPlainText().contains("ERROR  Connection refused"); }))
        << trace.toPlainText();
    Do("toggle run");
}

TEST_F(Designer, TheMainWindowsKeysWorkWhileTheAlarmWindowHasTheFocus)
{
    Simulator simulator;
    OpenExample(simulator);
    QTest::keyClick(&frame, Qt::Key_F5);
    ASSERT_TRUE(frame.IsRuning());
    QDialog* alarms = GiveTheFloatingAlarmWindowTheKeyboard(frame);
    ASSERT_TRUE(alarms);

    QTest::keyClick(alarms, Qt::Key_F5);
    EXPECT_FALSE(frame.IsRuning());
}

TEST_F(Designer, ShowsTheExampleWholeOnADesktopOf1366By768)
{
    frame.resize(1366, 768 - 20);  // less the title bar
    Simulator simulator;
    OpenExample(simulator);
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        if (running)
            Do("toggle run");
        QCoreApplication::processEvents();
        EXPECT_EQ(Canvas().horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(Canvas().verticalScrollBar()->maximum(), 0);
    }

    // The log of the run is read beside it, so it rather covers a part of the screen.
    const auto& log = *frame.findChild<QWidget*>("info bar");
    ASSERT_TRUE(log.isVisible());
    ASSERT_TRUE(WaitFor([&] {
        const auto* alarms = frame.findChild<QDialog*>("alarm sheet");
        const QRect logArea(log.mapToGlobal(QPoint()), log.size());
        return alarms && alarms->isVisible() &&
               !QRect(alarms->mapToGlobal(QPoint()), alarms->size()).intersects(logArea);
    }));
    const auto& logTabs = *log.findChild<QTabBar*>();
    EXPECT_GE(logTabs.width(), logTabs.sizeHint().width()) << "the log's tabs are cut";
    const auto& alarmsDock = form::Find<QDockWidget>(frame, "alarm window");
    EXPECT_LT(alarmsDock.minimumSizeHint().width(), frame.width() / 3) << "the log cannot be widened";
    Do("toggle run");
}

TEST_F(Designer, AnEndProgramActionOnlyStopsTheRun)
{
    Simulator simulator;
    OpenExample(simulator);
    CAction exit;
    exit.SetActionType(ActionType::ExitSystem);
    Canvas().GetObjectByPoint(kExamplePumpSwitch)->SetAction(ActionSlot::Press, exit);

    Do("toggle run");
    ASSERT_TRUE(frame.IsRuning());
    Click(kExamplePumpSwitch);
    EXPECT_TRUE(WaitFor([&] { return !frame.IsRuning(); }));
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(Canvas().IsEditable());
}

}  // namespace
}  // namespace vexo::designer
