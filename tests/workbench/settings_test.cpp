#include "tests/workbench/form_driver.h"
#include "workbench/settings/formula_dialog.h"
#include "workbench/settings/input_dialogs.h"
#include "workbench/settings/project_dialog.h"
#include "workbench/settings/script_dialog.h"
#include "workbench/settings/view_dialog.h"

#include <QScreen>

namespace vexo {
namespace {

using namespace form;

class Settings : public testing::Test
{
protected:
    CProjectObj project;
    ScriptedPrompter prompter;
};

TEST_F(Settings, FormulaButtonsAppendAtTheEndOfWhatWasTyped)
{
    DefineVariables(project, {"Pump"}, {"Level"});
    CLogicEditorDlg editor(project);
    Type(editor, "formula", "(");
    Find<QLineEdit>(editor, "formula").selectAll();

    prompter.dialogs.push_back([](QDialog& selection) {
        EXPECT_FALSE(Find(selection, "digital").isEnabled());
        Find<TextGrid>(selection, "variables").ChooseRow(0);
        Click(selection, "ok");
    });
    for (const char* button : {"analog", "key >=", "key 8", "key )", "key AND", "digital"})
        Click(editor, button);
    EXPECT_EQ(editor.GetFormula(), "(Level>=8)AND");
    EXPECT_FALSE(EditFormula(project, "A>1")) << "cancelled";
}

TEST_F(Settings, ScriptNeedsANameOfLettersAndAPeriodInRange)
{
    const struct {
        const char* name;
        const char* period;
        const char* refusal;
    } cases[] = {
        {"Pump", "100", ""},
        {"Pump", "100000", ""},
        {"Pump", "99", "Enter an integer between 100 and 100000."},
        {"Pump", "100001", "Enter an integer between 100 and 100000."},
        {"", "500", "\n\tThe script name can not be empty\t"},
        {"Pump1", "500", "\n\tThe script name must consist of letters\t"},
        {"Tür", "500", "\n\tThe script name must consist of letters\t"},
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        CScriptSetDlg dialog(project);
        Type(dialog, "name", c.name);
        Type(dialog, "period", c.period);
        EXPECT_EQ(PressOk(dialog), *c.refusal == 0) << c.name << ' ' << c.period;
        EXPECT_EQ(prompter.Texts().join(""), c.refusal);
    }
}

TEST_F(Settings, ExistingScriptKeepsItsNameAndTakesAnEditedCondition)
{
    CScriptSetDlg dialog(project);
    dialog.SetScript("Old1", {.enabled = true, .period = 250, .condition = "A>1"});
    EXPECT_FALSE(Find(dialog, "name").isEnabled());
    EXPECT_FALSE(Find(dialog, "period").isEnabled());

    prompter.dialogs.push_back([](QDialog& editor) {
        Click(editor, "key 5");
        Click(editor, "ok");
    });
    Click(dialog, "edit condition");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetCondition(), (SCRIPTCONDITION{true, false, true, 250, "A>15"}));
}

TEST_F(Settings, ViewProposesTheDisplaysSizeAndLocksTheKindWhenEdited)
{
    CViewDialog dialog;
    dialog.SetViewSize({0, 300});
    EXPECT_EQ(dialog.GetViewSize(), QSize(dialog.screen()->size().width() - 25, 300));
    Click(dialog, "curve");
    dialog.SetEditMode(true);
    Click(dialog, "report");
    EXPECT_EQ(dialog.GetKind(), ViewerKind::Trend);
    Type(dialog, "width", "wide");
    EXPECT_FALSE(PressOk(dialog));
}

TEST_F(Settings, ValueMustBeOneNumber)
{
    CDataInputDlg dialog("Level", "12");
    for (const char* text : {"", "abc", "80abc", "1,5", "1 2", "nan", "inf", "1e999", "1,Set,Q"}) {
        Type(dialog, "value", text);
        EXPECT_FALSE(PressOk(dialog)) << text;
    }
    Type(dialog, "value", " -2.5 ");
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetValue(), "-2.5");
}

TEST_F(Settings, GridSizeAndLibraryNameAreChecked)
{
    for (const QSize size : {QSize(1, 8), QSize(8, 65'536), QSize(2, 65'535)}) {
        CGridSizeDialog dialog(size);
        EXPECT_EQ(PressOk(dialog), size.width() == 2) << size.width();
    }
    CDrawLibNameInputDlg library;
    EXPECT_FALSE(PressOk(library));
    EXPECT_EQ(prompter.Texts().last(), "The drawlib name can not be empty!");
}

TEST_F(Settings, ProjectKeepsAMissingStartViewUntilOneIsChosen)
{
    project.AddViewer({100, 100})->SetViewerParams("Plant", ViewerKind::Screen);
    CProjectProperty dialog(project);
    dialog.SetProperty({"Gone", PeriodUnit::Second, 60});
    Type(dialog, "save time", "-1");
    EXPECT_FALSE(PressOk(dialog));

    Type(dialog, "save time", "0.5");
    Choose(dialog, "save unit", "Minute");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetProperty().defaultViewName, "Gone");

    Choose(dialog, "start view", "Plant");
    ASSERT_TRUE(PressOk(dialog));
    project.SetProjectProperty(dialog.GetProperty());
    EXPECT_EQ(project.GetDefaultViewerName(), "Plant");
    EXPECT_EQ(project.GetTimeSaveDatabase(), 30'000u);
}

}  // namespace
}  // namespace vexo
