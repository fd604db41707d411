#include "core/model/script.h"
#include "core/platform/clock.h"
#include "tests/support/test_support.h"
#include "workbench/script/script_host.h"
#include "workbench/script/script_param.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace vexo {
namespace {

using namespace std::chrono_literals;

/// The variables of a project, which only the main thread may touch.
struct Plant {
    bool IsVariableExist_Analog(const QString& name) { return Checked(analog).contains(name); }
    bool IsVariableExist_Digital(const QString& name) { return Checked(digital).contains(name); }
    double GetVariableValue(const QString& name) { return Checked(digital).value(name, analog.value(name)); }
    double GetVariableValue_Analog(const QString& name) { return Checked(analog).value(name); }
    int GetVariableValue_Digital(const QString& name)
    {
        return static_cast<int>(Checked(digital).value(name));
    }
    void SetVariableValue_Analog(const QString& name, double value) { Checked(analog)[name] = value; }
    void SetVariableValue_Digital(const QString& name, int value) { Checked(digital)[name] = value; }

    static QMap<QString, double>& Checked(QMap<QString, double>& variables)
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        return variables;
    }

    QMap<QString, double> analog = {{"Level", 0}, {"Order", 0}};
    QMap<QString, double> digital = {{"Pump", 0}};
};

SCRIPTCONDITION Every(int periodMs)
{
    return {.enabled = true, .periodic = true, .onCondition = false, .period = periodMs, .condition = {}};
}

SCRIPTCONDITION When(const QString& formula, bool enabled = true)
{
    return {.enabled = enabled, .periodic = false, .onCondition = true, .period = -1, .condition = formula};
}

std::shared_ptr<CScriptObj> Script(const SCRIPTCONDITION& condition, const QString& text,
                                   const QString& name = "S")
{
    auto script = std::make_shared<CScriptObj>();
    script->SetName(name);
    script->SetCondition(condition);
    script->SetScript(text.split('\n'));
    return script;
}

QMessageBox* VisibleMessage()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "scriptMessage" && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

class ScriptRun : public testing::Test
{
protected:
    ScriptRun()
    {
        scan.callOnTimeout([this] { host.Scan_ScriptCondition(); });
        scan.start(1);
    }

    void Start(const std::vector<std::shared_ptr<CScriptObj>>& scripts)
    {
        host.ScriptThread_LoadScripts(scripts);
        host.Scan_ScriptCondition();
        host.ScriptThread_Start();
    }

    bool Reaches(const QString& name, double value)
    {
        return WaitFor([&] { return plant.GetVariableValue(name) >= value; });
    }

    ScriptedPrompter prompter;
    Plant plant;
    ScriptHost host{ScriptVariables::Of(plant), 1ms};
    QTimer scan;
};

}  // namespace

TEST(ScheduledScript, IsDueAfterItsPeriodOrWhileItsTruncatedConditionHolds)
{
    ManualClock clock;
    Plant plant;
    const auto isDue = [&plant](CScriptParam& script) {
        script.UpdateDue(ScriptVariables::Of(plant));
        return script.IsDue();
    };

    CScriptParam periodic(*Script(Every(1000), ""));
    clock.Advance(1000);
    EXPECT_FALSE(isDue(periodic));
    clock.Advance(1);
    EXPECT_TRUE(isDue(periodic));
    periodic.MarkRun();
    EXPECT_FALSE(periodic.IsDue());
    clock.SetLocalTime(GetLocalDateTime().addDays(1));
    EXPECT_FALSE(isDue(periodic));

    CScriptParam conditional(*Script(When("Level"), ""));
    CScriptParam disabled(*Script(When("Level", false), ""));
    plant.analog["Level"] = 0.9;
    EXPECT_FALSE(isDue(conditional));
    plant.analog["Level"] = -1;
    EXPECT_TRUE(isDue(conditional));
    EXPECT_FALSE(isDue(disabled));
}

TEST_F(ScriptRun, APeriodicScriptCountsUntilAConditionalOneFires)
{
    Start({Script(Every(1), "Level = Level + 1"), nullptr,
           Script(When("Level>2"), "Order = Level : Pump = 1")});
    ASSERT_TRUE(Reaches("Pump", 1));
    EXPECT_GE(plant.analog["Order"], 3);
}

TEST_F(ScriptRun, ScriptsTakeTurnsAndShareGlobalsForOneRun)
{
    for (int run = 0; run < 2; ++run) {
        plant.analog["Order"] = 0;
        Start({Script(When("1"), "Dim turns : turns = turns & 1"), Script(When("1", false), "turns = 9"),
               Script(When("1"), "turns = turns & 2 : Order = turns : Sleeps 30000")});
        ASSERT_TRUE(Reaches("Order", 1));
        EXPECT_EQ(plant.analog["Order"], 12);
        host.ScriptThread_Stop();
    }
}

TEST_F(ScriptRun, ScanAndStopGoOnWhateverAScriptDoes)
{
    for (const char* endless :
         {"Do : Loop", "Do : Sleeps 32767 : Loop", "Do : Level = Level + 1 : Loop",
          "On Error Resume Next : Sub R : On Error Resume Next : R : R : End Sub : R"}) {
        plant.digital["Pump"] = 0;
        Start({Script(When("1"), QString("Pump = 1\n%1\nPump = 2").arg(endless))});
        ASSERT_TRUE(Reaches("Pump", 1));
        host.Scan_ScriptCondition();
        host.ScriptThread_RemoveAll();
        host.ScriptThread_Stop();

        const double level = plant.analog["Level"];
        QCoreApplication::processEvents();
        EXPECT_EQ(plant.analog["Level"], level) << endless;
        EXPECT_EQ(plant.digital["Pump"], 1) << endless;
    }
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(ScriptRun, AnErrorIsShownOnceForEachScriptAndRun)
{
    const QStringList messages = {"脚本存在语法错误，请仔细检查\nTypo, line 2: Expected 'Then'",
                                  "脚本存在语法错误，请仔细检查\nDeep, line 3: Out of stack space"};
    for (int run = 1; run <= 2; ++run) {
        prompter.messages.clear();
        Start({Script(When("1"), "Pump = 1\nIf Pump", "Typo"),
               Script(When("1"), "Level = Level + 1\nSub R\nR\nEnd Sub\nR", "Deep")});
        ASSERT_TRUE(Reaches("Level", plant.analog["Level"] + 4));
        host.ScriptThread_Stop();
        EXPECT_EQ(prompter.Texts(), messages);
    }
    EXPECT_EQ(plant.digital["Pump"], 0);
}

TEST_F(ScriptRun, AMessageWaitsForItsAnswerAndGoesAwayAtStop)
{
    Start({Script(When("1"),
                  R"(Level = MsgBox("<b>Go?", vbYesNo + vbDefaultButton2, "Pump") : MsgBox "Again")")});
    ASSERT_TRUE(WaitFor(VisibleMessage));
    QMessageBox* box = VisibleMessage();
    EXPECT_EQ(box->text(), "<b>Go?");
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    box->button(QMessageBox::Yes)->click();

    ASSERT_TRUE(Reaches("Level", 1));
    EXPECT_EQ(plant.analog["Level"], 6);
    ASSERT_TRUE(WaitFor(VisibleMessage));
    host.ScriptThread_Stop();
    EXPECT_FALSE(VisibleMessage());
}

}  // namespace vexo
