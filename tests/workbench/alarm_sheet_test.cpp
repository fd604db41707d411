#include "tests/workbench/form_driver.h"
#include "workbench/alarms/alarm_item_dialog.h"
#include "workbench/alarms/alarm_sheet.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace vexo {
namespace {

using namespace form;

class AlarmSheet : public testing::Test
{
protected:
    AlarmSheet() { DefineVariables(project, {"Pump"}, {"Level", "A", "B", "C"}); }

    /// Each holds when the level is above 80.
    void Define(const QStringList& captions)
    {
        AlarmEventList definitions;
        for (const QString& caption : captions) {
            definitions.push_back(std::make_unique<CAlarmEventObj>());
            definitions.back()->SetCaption(caption);
            definitions.back()->AddCondition("Level", ">", "80");
        }
        project.SetAlarmEventObjs(std::move(definitions));
    }

    /// Three conditions, each compared with 0 where it has a variable, and the two words; "" chooses nothing.
    static void Fill(CChangeAlarmItemDialog& dialog, const QStringList& variables,
                     const QStringList& comparisons, const QStringList& words)
    {
        for (int i = 0; i < 3; ++i) {
            Type(dialog, QString("variable %1").arg(i + 1), variables[i]);
            Choose(dialog, QString("comparison %1").arg(i + 1), comparisons[i]);
            Type(dialog, QString("value %1").arg(i + 1), variables[i].isEmpty() ? "" : "0");
        }
        Choose(dialog, "word 1", words[0]);
        Choose(dialog, "word 2", words[1]);
    }

    QStringList Definitions() const
    {
        QStringList texts;
        for (const auto& definition : project.GetAlarmEventObjs())
            texts << definition->FormatCondition() + ": " + definition->GetCaption();
        return texts;
    }

    CAlarmEventObj& Raise(int definition)
    {
        auto& occurrence = project.GetAlarmEventRuningObjs().emplace_back(std::make_unique<CAlarmEventObj>());
        occurrence->Start(project.GetAlarmEventObjs()[definition].get());
        return *occurrence;
    }

    void WillEnter(const QString& value, const QString& caption)
    {
        prompter.dialogs.push_back([=](QDialog& item) {
            Type(item, "variable 1", "Level");
            Choose(item, "comparison 1", "<");
            Type(item, "value 1", value);
            Find<QPlainTextEdit>(item, "caption").setPlainText(caption);
            Click(item, "ok");
        });
    }

    ManualClock clock;
    CProjectObj project;
    ScriptedPrompter prompter;
};

TEST_F(AlarmSheet, EditAndDeleteActOnTheSelectedTwinAndReachTheProjectOnOk)
{
    Define({"High", "Other", "High", "High"});
    const QStringList before = Definitions();
    CPropertyAlarmEvent sheet(project, false);
    auto& grid = Find<TextGrid>(sheet, "definitions");

    Click(sheet, "delete");
    grid.ChooseRow(3);
    WillEnter("10", "Low");
    Click(sheet, "edit");
    grid.ChooseRow(2);
    prompter.answers = {Answer::Yes};
    Click(sheet, "delete");
    WillEnter("1", "Dry");
    Click(sheet, "add");
    Click(sheet, "add");  // cancelled

    EXPECT_EQ(prompter.Texts(), QStringList({"Must select one record", "Delete [Level > 80],[High] ?"}));
    EXPECT_EQ(Definitions(), before);
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(Definitions(),
              QStringList({"Level > 80: High", "Level > 80: Other", "Level < 10: Low", "Level < 1: Dry"}));
}

TEST_F(AlarmSheet, WritesNothingOnCancelWithoutEditsOrDuringARun)
{
    Define({"High"});
    const CAlarmEventObj& occurrence = Raise(0);
    project.SetModified(false);

    CPropertyAlarmEvent(project, false).reject();
    CPropertyAlarmEvent(project, true).accept();
    CPropertyAlarmEvent(project, false).accept();
    CPropertyAlarmEvent unchanged(project, false);
    Find<TextGrid>(unchanged, "definitions").ChooseRow(0);
    prompter.dialogs.push_back([](QDialog& item) { Click(item, "ok"); });
    Click(unchanged, "edit");
    unchanged.accept();
    CPropertyAlarmEvent overtakenByARun(project, false);
    WillEnter("1", "Dry");
    Click(overtakenByARun, "add");
    overtakenByARun.SetRunning(true);
    overtakenByARun.accept();

    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(occurrence.GetOriginalObj(), project.GetAlarmEventObjs()[0].get());
}

TEST_F(AlarmSheet, FollowsARunByItselfAndKeepsItsRowsWhenClosed)
{
    Define({"High"});
    project.AddDevice()->SetDeviceName("Boiler");
    CPropertyAlarmEvent sheet(project, true);
    sheet.Create();
    EXPECT_EQ(Rows(sheet, "links"), QStringList("01|Boiler|UNKNOWN"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(&Find(sheet, "alarms"), key);
    EXPECT_TRUE(sheet.isVisible());
    sheet.close();

    CAlarmEventObj& first = Raise(0);
    project.AddEventToAlarmEventDialog("system startup...");
    project.GetDeviceObjs()[0]->SetCommStatus(QString("OK"));
    clock.Advance(2500);
    ASSERT_TRUE(WaitFor([&] { return !Rows(sheet, "alarms").isEmpty(); }));
    EXPECT_EQ(Rows(sheet, "alarms"), QStringList("01|2024-01-02 03:04:05 0||High"));
    EXPECT_EQ(Rows(sheet, "events"), QStringList("01|2024-01-02 03:04:07|system startup..."));
    EXPECT_EQ(Rows(sheet, "links"), QStringList("01|Boiler|OK"));

    first.Stop();
    sheet.Refresh();
    project.GetAlarmEventRuningObjs().clear();
    Raise(0);
    sheet.Create();
    EXPECT_EQ(Rows(sheet, "alarms"), QStringList({"01|2024-01-02 03:04:05 0|2024-01-02 03:04:07 500|High",
                                                  "02|2024-01-02 03:04:07 500||High"}));
}

TEST_F(AlarmSheet, RowSharedByTwoAlarmsStaysOpenUntilBothHaveEnded)
{
    Define({"High", "HIGH"});
    CAlarmEventObj& first = Raise(0);
    Raise(1).Stop();
    CPropertyAlarmEvent sheet(project, true);
    sheet.Refresh();
    EXPECT_EQ(Rows(sheet, "alarms"), QStringList("01|2024-01-02 03:04:05 0||High"));

    clock.Advance(1000);
    first.Stop();
    sheet.Refresh();
    EXPECT_EQ(Rows(sheet, "alarms"), QStringList("01|2024-01-02 03:04:05 0|2024-01-02 03:04:06 0|High"));
}

TEST_F(AlarmSheet, ShowsTheNewestRowOfAPageThatWasHiddenWhenItCame)
{
    CPropertyAlarmEvent sheet(project, true);
    for (int i = 0; i < 500; ++i)
        project.AddEventToAlarmEventDialog("event");
    sheet.Create();
    sheet.SetActivePage(sheet.GetPages()[1]);
    const auto& grid = Find<TextGrid>(sheet, "events");
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(499, 0)).center()));
}

TEST_F(AlarmSheet, AnEventThatItsCellCutsShowsWholeAsATip)
{
    const QString notice =
        "The history database keeps blocks as texts, three times their size, since its account "
        "may not add the column bytes to the table samples. To keep them as bytes from the next "
        "start: GRANT ALTER ON `vexo`.* TO 'vexo'@'<local>'";
    project.AddEventToAlarmEventDialog("system startup...");
    project.AddEventToAlarmEventDialog(notice);
    CPropertyAlarmEvent sheet(project, true);
    sheet.resize(900, 300);
    sheet.Create();
    sheet.SetActivePage(sheet.GetPages()[1]);
    const auto& grid = Find<TextGrid>(sheet, "events");
    const auto tipOf = [&](int row) {
        QToolTip::hideText();
        const QPoint cell = grid.visualRect(grid.model()->index(row, 2)).center();
        QHelpEvent help(QEvent::ToolTip, cell, grid.viewport()->mapToGlobal(cell));
        QApplication::sendEvent(grid.viewport(), &help);
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        return QToolTip::isVisible() ? shown.toPlainText().trimmed() : QString();
    };
    EXPECT_EQ(tipOf(0), "");
    EXPECT_EQ(tipOf(1), notice);
    QToolTip::hideText();
}

TEST_F(AlarmSheet, DoesNotGrowForEver)
{
    Define({"Old", "New"});
    Raise(0).Stop();
    Raise(1);
    CPropertyAlarmEvent sheet(project, true);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 60'000; ++i)
            project.AddEventToAlarmEventDialog(QString::number(round));
        sheet.Refresh();
    }
    const QAbstractItemModel& events = *Find<TextGrid>(sheet, "events").model();
    EXPECT_EQ(events.rowCount(), 100'000);
    EXPECT_EQ(events.index(40'000, 2).data().toString(), "1");

    project.GetAlarmEventRuningObjs().erase(project.GetAlarmEventRuningObjs().begin());
    sheet.Refresh();
    EXPECT_EQ(Rows(sheet, "alarms"), QStringList("01|2024-01-02 03:04:05 0||New"));
}

TEST_F(AlarmSheet, WordsAndConditionsTakeTheirFirstFreePlaces)
{
    // A comparison of "" is not chosen, and a condition without one is left wholly empty. The list shows the
    // condition as it is stored and judged.
    const struct {
        QStringList variables;
        QStringList comparisons;
        QStringList words;
        QStringList stored;
        const char* listed;
    } cases[] = {
        {{"A", "B", "C"},
         {">", ">", ">"},
         {"AND", "OR"},
         {"A", "AND", "B", "OR", "C"},
         "A > 0 && B > 0 || C > 0"},
        {{"A", "", "C"}, {">", "", ">"}, {"AND", "OR"}, {"A", "AND", "C", "OR", ""}, "A > 0 && C > 0 ||"},
        {{"", "B", "C"}, {"", ">", ">"}, {"AND", "OR"}, {"B", "AND", "C", "OR", ""}, "B > 0 && C > 0 ||"},
        {{"A", "B", ""}, {">", ">", ""}, {"", "OR"}, {"A", "OR", "B", "", ""}, "A > 0 || B > 0"},
        {{"A", "", ""}, {">", "", ""}, {"AND", ""}, {"A", "AND", "", "", ""}, "A > 0 &&"},
    };
    for (const auto& c : cases) {
        CAlarmEventObj alarm;
        CChangeAlarmItemDialog dialog(alarm, project);
        Fill(dialog, c.variables, c.comparisons, c.words);
        ASSERT_TRUE(PressOk(dialog));
        const QStringList stored = {alarm.GetVariable(0), alarm.GetConditionLogic(0), alarm.GetVariable(1),
                                    alarm.GetConditionLogic(1), alarm.GetVariable(2)};
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(alarm.FormatCondition(), c.listed);

        const CChangeAlarmItemDialog again(alarm, project);
        EXPECT_EQ(QStringList({Find<QLineEdit>(again, "variable 1").text(),
                               Find<QComboBox>(again, "word 1").currentText(),
                               Find<QLineEdit>(again, "variable 2").text(),
                               Find<QComboBox>(again, "word 2").currentText(),
                               Find<QLineEdit>(again, "variable 3").text()}),
                  c.stored);
    }
}

TEST_F(AlarmSheet, ItemRefusesAConditionThatNoWordJoins)
{
    // A run stops at the first missing word, so the conditions after it would never be looked at.
    const struct {
        QStringList variables;
        QStringList words;
        const char* refused;
        const char* focus;
    } cases[] = {
        {{"A", "B", "C"}, {"", "OR"}, "Condition 3", "word 1"},
        {{"A", "B", ""}, {"", ""}, "Condition 2", "word 1"},
        {{"A", "", "C"}, {"", ""}, "Condition 3", "word 1"},
        {{"A", "B", "C"}, {"AND", ""}, "Condition 3", "word 2"},
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        CAlarmEventObj alarm;
        CChangeAlarmItemDialog dialog(alarm, project);
        QStringList comparisons;
        for (const QString& variable : c.variables)
            comparisons << (variable.isEmpty() ? "" : ">");
        Fill(dialog, c.variables, comparisons, c.words);
        EXPECT_FALSE(PressOk(dialog)) << c.refused;
        EXPECT_EQ(prompter.Texts(),
                  QStringList(QString(c.refused) + " is joined to those above it by neither AND "
                                                   "nor OR, so a run would never look at it. "
                                                   "Choose one."));
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, c.focus)) << c.refused;
        EXPECT_EQ(alarm.GetVariable(0), "");
    }
}

TEST_F(AlarmSheet, ItemTakesTheLinkOfADeviceThatTheProjectHas)
{
    // An alarm on a device's link is how a lost link is told; a link of a device that is gone is refused.
    const CVexoDeviceV2Obj& device = *project.AddDevice();
    const QString link = "__CommStatus_2016__(" + device.GetOnlyOneID() + ")";
    for (const QString& variable : {link, QString("__CommStatus_2016__(missing)")}) {
        prompter.messages.clear();
        CAlarmEventObj alarm;
        CChangeAlarmItemDialog dialog(alarm, project);
        Type(dialog, "variable 1", variable);
        Choose(dialog, "comparison 1", "==");
        Type(dialog, "value 1", "0");
        const bool known = variable == link;
        EXPECT_EQ(PressOk(dialog), known) << variable;
        EXPECT_EQ(alarm.GetVariable(0), known ? variable : QString());
    }
}

TEST_F(AlarmSheet, DigitalVariableOffersOnlyEquality)
{
    Define({"High"});
    CChangeAlarmItemDialog dialog(*project.GetAlarmEventObjs()[0], project);
    const auto& comparison = Find<QComboBox>(dialog, "comparison 1");
    EXPECT_EQ(comparison.currentText(), ">");

    prompter.dialogs.push_back([](QDialog& selection) {
        Click(selection, "digital");
        Find<TextGrid>(selection, "variables").ChooseRow(0);
        Click(selection, "ok");
    });
    Click(dialog, "browse 1");
    EXPECT_EQ(comparison.count(), 2);
    EXPECT_EQ(comparison.currentIndex(), -1);
    dialog.reject();
    EXPECT_EQ(Definitions(), QStringList("Level > 80: High"));
}

TEST_F(AlarmSheet, ItemRefusesAConditionThatARunCouldNotJudgeAndSaysWhy)
{
    const QString enter = " Please enter a number, such as 80 or -2.5.";
    const struct {
        int condition;
        const char* variable;
        const char* comparison;
        const char* value;
        QString refusal;
        const char* focus;
    } cases[] = {
        {1, "Presure", ">=", "500", "Condition 1: the project has no variable \"Presure\".", "variable 1"},
        {2, "Level", "", "500", "Condition 2: choose how Level is compared.", "comparison 2"},
        {3, "", ">", "", "Condition 3 has no variable. Choose one, or empty the condition.", "variable 3"},
        {2, "", "", "5", "Condition 2 has no variable. Choose one, or empty the condition.", "variable 2"},
        {1, "Level", ">=", "abc", "Condition 1: \"abc\" is not a number." + enter, "value 1"},
        {1, "Level", ">=", "", "Condition 1 has no value." + enter, "value 1"},
        {3, "Level", "<", "0x10", "Condition 3: \"0x10\" is not a number." + enter, "value 3"},
        {1, "Level", "==", "7,5", "Condition 1: \"7,5\" is not a number." + enter, "value 1"},
        {2, "Level", "!=", "1 000", "Condition 2: \"1 000\" is not a number." + enter, "value 2"},
    };
    Define({"High"});
    CAlarmEventObj& alarm = *project.GetAlarmEventObjs()[0];
    for (const auto& c : cases) {
        prompter.messages.clear();
        CChangeAlarmItemDialog dialog(alarm, project);
        const QString row = QString::number(c.condition);
        Type(dialog, "variable " + row, c.variable);
        Choose(dialog, "comparison " + row, c.comparison);
        Type(dialog, "value " + row, c.value);
        EXPECT_FALSE(PressOk(dialog)) << c.value;
        EXPECT_EQ(prompter.Texts(), QStringList(c.refusal));
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, c.focus)) << c.focus;
        EXPECT_EQ(Definitions(), QStringList("Level > 80: High"));
    }

    // A space at either end is no part of a name or a number.
    CChangeAlarmItemDialog dialog(alarm, project);
    Type(dialog, "variable 1", "level ");
    Type(dialog, "value 1", " 7.5 ");
    Type(dialog, "variable 2", " Pump ");
    Choose(dialog, "comparison 2", "==");
    Type(dialog, "value 2", "1");
    Choose(dialog, "word 1", "AND");
    prompter.messages.clear();
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(Definitions(), QStringList("level > 7.5 && Pump == 1: High"));
    EXPECT_EQ(alarm.GetCondition(0).threshold, 7.5);
}

}  // namespace
}  // namespace vexo
