#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/elements/switches/button.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/texts/data_box.h"
#include "core/forms/text_grid.h"
#include "designer/pages/action_dialog.h"
#include "designer/pages/builder/picture_dialog.h"
#include "tests/designer/pages/field_driver.h"
#include "tests/workbench/form_driver.h"

#include <QCheckBox>
#include <QListWidget>

namespace vexo {
namespace {

using form::Click;
using form::Find;

QStringList EntriesOf(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

class SharedPages : public testing::Test
{
protected:
    SharedPages() { form::DefineVariables(project, {"Pump", "Horn"}, {"Level"}); }

    template <class Kind>
    Kind& Open()
    {
        element = std::make_unique<Kind>();
        sheet = OpenSheet(project, *element);
        return static_cast<Kind&>(*element);
    }

    template <class Control>
    Control& ControlOf(const QString& field)
    {
        return *Find<Field>(*sheet, field).findChild<Control*>();
    }

    void AddState(const QString& logic, const QString& file)
    {
        prompter.dialogs = {[=](QDialog& dialog) {
            form::Type(dialog, "logic", logic);
            form::Type(dialog, "file", file);
            dialog.accept();
        }};
        Click(*sheet, "add");
    }

    ScriptedPrompter prompter;
    CProjectObj project;
    std::unique_ptr<CDiagramEntity> element;
    std::unique_ptr<CBlockProperty> sheet;
};

TEST_F(SharedPages, OneGestureActsAndTheOthersKeepTheirActions)
{
    const auto& button = Open<CDrawButton>();
    ControlOf<QCheckBox>("Popup").click();
    prompter.dialogs = {[](QDialog& dialog) {
        Pick(Find<QComboBox>(dialog, "action type"), "Single control");
        Pick(Find<QComboBox>(dialog, "variable"), "Horn");
        Click(dialog, "inversion");
        dialog.accept();
    }};
    Click(Find(*sheet, "Popup"), "set");
    ControlOf<QCheckBox>("Mouse move").click();
    EXPECT_FALSE(Find(Find(*sheet, "Popup"), "set").isEnabled());
    sheet->accept();
    EXPECT_EQ(prompter.Texts(), QStringList());

    for (const ActionSlot slot : kActionSlots)
        EXPECT_EQ(button.GetActionEnable(slot), slot == ActionSlot::Drag);
    EXPECT_EQ(button.GetAction_Real(ActionSlot::Release).GetActionVariant(), "Horn");
    EXPECT_TRUE(button.GetAction_Real(ActionSlot::Release).IsInvert());
}

TEST_F(SharedPages, TheKindOfActionDecidesItsTargetsAndItsValue)
{
    const ScratchProgramFolder folder;
    folder.Write("Project/Task/Fill.tsk", "Pump;1");
    project.AddViewer({800, 600});
    const struct {
        const char* kind;
        QStringList targets;
        bool hasValue;
        bool staysInverted;
    } cases[] = {
        {"Single control", {"Pump", "Horn"}, false, true},
        {"Set up", {"Level"}, true, false},
        {"Regulation", {"Level"}, true, false},
        {"Multiple control", {"Pump", "Horn", "Level"}, true, false},
        {"View link", project.GetViewerNameArray(), false, true},
        {"Task", {"Fill"}, false, true},
        {"Exit system", {}, false, true},
    };
    CAction toggle;
    toggle.SetInvert(true);
    for (const auto& c : cases) {
        CActionDlg dialog(project, toggle, AllowedActions::All);
        Pick(Find<QComboBox>(dialog, "action type"), c.kind);
        EXPECT_EQ(EntriesOf(Find<QComboBox>(dialog, "variable")), c.targets) << c.kind;
        EXPECT_EQ(Find<QComboBox>(dialog, "variable").currentIndex(), -1) << c.kind;
        EXPECT_EQ(Find(dialog, "value").isEnabled(), c.hasValue) << c.kind;
        EXPECT_EQ(dialog.GetAction().IsInvert(), c.staysInverted) << c.kind;
    }

    CActionDlg navigation(project, toggle, AllowedActions::Navigation);
    EXPECT_EQ(EntriesOf(Find<QComboBox>(navigation, "action type")),
              (QStringList{"View link", "Exit system", "Task"}));
    EXPECT_TRUE(form::PressOk(navigation));
    EXPECT_EQ(navigation.GetAction().GetActionType(), ActionType::SingleControl);
}

TEST_F(SharedPages, TheAlarmFollowsTheKindOfTheVariable)
{
    Open<CDrawButton>();
    if (!element->IsUseVariableValue())
        ControlOf<QCheckBox>("as value").click();
    ControlOf<QCheckBox>("Alarm").click();
    for (const auto& [name, isDigital] : {std::pair{"Pump", true}, {"Level", false}}) {
        TypeInto(ControlOf<QLineEdit>("Variable"), name);
        EXPECT_EQ(Find(*sheet, "when variable =").isEnabled(), isDigital);
        EXPECT_EQ(Find(*sheet, "Upper").isEnabled(), !isDigital);
    }
}

TEST_F(SharedPages, AnUnknownVariableIsToldAtOkAndMayBeKept)
{
    const auto& box = Open<CDrawDatabox>();
    TypeInto(ControlOf<QLineEdit>("Variable"), "Levle");
    prompter.answers = {Answer::No};
    sheet->accept();
    EXPECT_EQ(prompter.Texts(), QStringList("The project has no variable Levle. Keep this name?"));
    EXPECT_TRUE(box.GetVariable().isEmpty());

    prompter.answers = {Answer::Yes};
    sheet->accept();
    EXPECT_EQ(box.GetVariable(), "Levle");

    prompter.messages.clear();
    sheet = OpenSheet(project, *element);
    TypeInto(ControlOf<QLineEdit>("Variable"), "Level");
    sheet->accept();
    EXPECT_EQ(box.GetVariable(), "Level");
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(SharedPages, ThePickerOpensOnTheListThatFitsTheElement)
{
    for (const bool isDataBox : {true, false}) {
        if (isDataBox)
            Open<CDrawDatabox>();
        else
            Open<CDrawButton>();
        QString first;
        prompter.dialogs = {[&first](QDialog& dialog) {
            first = Find<TextGrid>(dialog, "variables").model()->index(0, 0).data().toString();
            dialog.reject();
        }};
        Click(Find<Field>(*sheet, "Variable"), "choose");
        EXPECT_EQ(first, isDataBox ? "Level" : "Pump");
    }
}

TEST_F(SharedPages, AMomentarySwitchWritesItsVariableOnlyWhileItUsesIt)
{
    const auto& button = Open<CDrawInstantSwitch>();
    TypeInto(ControlOf<QLineEdit>("Variable"), "Horn");
    EXPECT_FALSE(Find(*sheet, "Alarm").isEnabled());
    sheet->accept();
    EXPECT_TRUE(button.GetActionEnable(ActionSlot::Release));
    EXPECT_EQ(button.GetAction_Real(ActionSlot::Press).GetActionVariant(), "Horn");

    sheet = OpenSheet(project, *element);
    ControlOf<QCheckBox>("as value").click();
    sheet->accept();
    EXPECT_FALSE(button.HasActionAll());
}

TEST_F(SharedPages, StatesAreAddedMovedAndDeletedAndHalfFilledOnesAreLeftOut)
{
    const auto& picture = Open<CDrawBitmapMulti>();
    prompter.dialogs = {[](QDialog&) { ADD_FAILURE() << "there is no row to edit"; }};
    for (const char* button : {"edit", "up", "down", "delete"})
        Click(*sheet, button);

    AddState("A", "a.bmp");
    AddState("B", "b.bmp");
    AddState("C", "");
    AddState("D", "Dd.PNG");
    auto& grid = Find<TextGrid>(*sheet, "state list");
    grid.ChooseRow(1);
    Click(*sheet, "up");
    Click(*sheet, "up");
    grid.ChooseRow(1);
    prompter.answers = {Answer::Yes};
    Click(*sheet, "delete");
    sheet->accept();

    EXPECT_EQ(prompter.Texts(), (QStringList{"Must select record to delete!", "Delete [2],[A],[a.bmp] ?"}));
    EXPECT_EQ(picture.GetLogicBitmaps(), (std::vector<MULTILOGICBITMAP>{{"B", "b.bmp"}, {"D", "Dd.PNG"}}));
}

TEST_F(SharedPages, ReportColumnsAreEditedInTheCurrentRowUpToEighteen)
{
    const auto& report = Open<CDrawReport>();
    for (const char* button : {"change column", "delete column", "up", "down"})
        Click(*sheet, button);
    form::Type(*sheet, "variable", "Level");
    for (int i = 0; i < 11; ++i)
        Click(*sheet, "add column");
    Find<TextGrid>(*sheet, "column list").ChooseRow(2);
    TypeInto(Find<QLineEdit>(*sheet, "caption"), "Flow");
    Pick(Find<QComboBox>(*sheet, "format"), "##.##");
    Click(*sheet, "up");
    Find<TextGrid>(*sheet, "column list").ChooseRow(0);
    Click(*sheet, "delete column");
    sheet->accept();

    EXPECT_EQ(prompter.Texts(), QStringList{"Single table supports a maximum of 18 columns"});
    sheet = OpenSheet(project, *element);
    EXPECT_EQ(form::Rows(*sheet, "column list").mid(0, 2),
              (QStringList{"Var3|Flow|##.##", "Var2|Col2|####"}));
    ASSERT_EQ(report.GetVariableCount(), 17);
    EXPECT_EQ(report.GetVariable(16), "Level");
}

TEST_F(SharedPages, MovingAReportColumnLeavesTheStoredBlocksInTheirPlaces)
{
    auto report = std::make_unique<CDrawReport>();
    std::vector<CColPro> columns = report->GetReportCol();
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i].reserved[0] = static_cast<uint8_t>(i);
    report->SetReportCol(columns);
    element = std::move(report);
    sheet = OpenSheet(project, *element);
    Find<TextGrid>(*sheet, "column list").ChooseRow(0);
    Click(*sheet, "down");
    sheet->accept();

    const std::vector<CColPro>& moved = static_cast<const CDrawReport&>(*element).GetReportCol();
    EXPECT_EQ(moved[0].variable, "Var2");
    EXPECT_EQ(moved[1].variable, "Var1");
    EXPECT_EQ(moved[0].reserved[0], 0);
    EXPECT_EQ(moved[1].reserved[0], 1);
}

TEST_F(SharedPages, TheExportPageStoresTheCodesThatTheButtonReads)
{
    const auto& query = Open<CDrawButtonDbSearch>();
    ControlOf<QCheckBox>("Offset time").click();
    for (const auto& [name, code] : {std::pair{"Hour", 3}, {"Minute", 2}, {"Second", 1}}) {
        Pick(ControlOf<QComboBox>("Time unit"), name);
        sheet->accept();
        EXPECT_EQ(query.GetTimeOffsetUnit(), code);
    }
}

TEST(PictureDialog, ListsTheWantedFilesInTheirOwnCaseAndLoadsThumbnails)
{
    const QTemporaryDir folder;
    QImage wide(200, 50, QImage::Format_RGB32);
    wide.fill(Qt::red);
    for (const char* name : {"WIDE.BMP", "a.png", "z.jpg"})
        ASSERT_TRUE(wide.save(folder.filePath(name)));

    CFileSelectDialog dialog(folder.path(), ".bmp,.png");
    dialog.show();
    auto& list = Find<QListWidget>(dialog, "pictures");
    ASSERT_EQ(list.count(), 2);
    const auto colorAt = [&](int y) {
        return list.item(1)->icon().pixmap(100, 90).toImage().pixelColor(50, y);
    };
    ASSERT_TRUE(WaitFor([&] { return colorAt(32) == Qt::red; }));
    EXPECT_EQ(colorAt(31), Qt::white);
    EXPECT_EQ(colorAt(57), Qt::white);

    EXPECT_EQ(dialog.GetFileName(), "");
    list.setCurrentRow(1);
    EXPECT_EQ(dialog.GetFileName(), "WIDE.BMP");
}

}  // namespace
}  // namespace vexo
