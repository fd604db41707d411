#include "core/elements/switches/button.h"
#include "core/elements/texts/data_box.h"
#include "core/model/project.h"
#include "designer/editors/variables/variable_dialog.h"
#include "designer/editors/variables/variable_model.h"
#include "tests/workbench/form_driver.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace vexo {
namespace {

using namespace form;
using Model = VariableModel;

/// Two devices of one name, each with the outputs Q001 and Q002 and the register AM1.
class VariableTable : public testing::Test
{
protected:
    CVexoDeviceV2Obj& AddDevice()
    {
        CVexoDeviceV2Obj& device = *project.AddDevice();
        device.SetDeviceName("PLC1");
        device.SetDatas({CDeviceDataObj({"Q", 0, 0, 2, 0}), CDeviceDataObj({"AM", 0, 0, 1, 0})});
        return device;
    }

    void Define(const QString& name, bool digital, const QString& deviceId, const QString& item,
                double start = 0)
    {
        auto variable = std::make_unique<CVariableObj>(name, digital);
        variable->SetDeviceID(deviceId);
        variable->SetDataSubName(item);
        variable->SetDefaultValue(start);
        (digital ? digitals : analogs).push_back(std::move(variable));
        project.VariableDefine(digitals, analogs);
    }

    /// Opens the table, works it and, if it is still open, presses OK.
    bool Edit(const std::function<void(QDialog&, QTableView&)>& work)
    {
        prompter.dialogs.emplace_front([&](QDialog& dialog) {
            work(dialog, Find<QTableView>(dialog, "grid"));
            if (dialog.isVisible())
                Click(dialog, "ok");
        });
        return DefineVariables(project);
    }

    static bool Set(QAbstractItemModel& model, int row, int column, const QVariant& value)
    {
        return model.setData(model.index(row, column), value);
    }

    static QStringList Column(const QAbstractItemModel& model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    CProjectObj project;
    CVexoDeviceV2Obj& first = AddDevice();
    CVexoDeviceV2Obj& second = AddDevice();
    VariableList digitals;
    VariableList analogs;
};

TEST_F(VariableTable, ConfirmingNeverRebindsOrRoundsAnotherRow)
{
    Define("Twin", true, second.GetOnlyOneID(), "Q002");
    Define("Lost", true, first.GetOnlyOneID(), "Q009");
    Define("Orphan", true, "gone", "Q001");
    Define("Rate", false, "", "", 0.123456789);
    const QByteArray before = StoreRecord(project);

    EXPECT_FALSE(Edit([](QDialog&, QTableView&) {}));
    EXPECT_FALSE(Edit([](QDialog& dialog, QTableView& grid) {
        Set(*grid.model(), 0, Model::kName, "Cancelled");
        Click(dialog, "cancel");
    }));
    EXPECT_TRUE(Edit([](QDialog&, QTableView& grid) {
        EXPECT_EQ(Column(*grid.model(), Model::kItem),
                  QStringList({"Q002", "Q009 (missing)", "Q001 (missing)", ""}));
        grid.edit(grid.model()->index(1, Model::kItem));
        QWheelEvent scroll({}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Find(grid, "choices"), &scroll);
        QTest::keyClick(&Find(grid, "choices"), Qt::Key_Tab);
        Set(*grid.model(), 0, Model::kName, "Other");
        Set(*grid.model(), 0, Model::kName, "Twin");
    }));
    EXPECT_EQ(StoreRecord(project), before);
    EXPECT_EQ(project.GetVariableByName("Twin")->GetDeviceObj(), &second);
}

TEST_F(VariableTable, ARenameReachesWhatUsesTheVariableButNoScriptText)
{
    Define("Inflow", false, "", "");
    Define("InflowRate", false, "", "");
    CVexoViewerObj& screen = *project.AddViewer({400, 300});
    auto readout = std::make_unique<CDrawDatabox>();
    readout->SetVariable("Inflow");
    readout->SetDynamicSizePosition({.width = {true, "Inflow*2"}, .height = {true, "InflowRate"}});
    auto& shown = *screen.GetEntityContainer().Add(std::move(readout));
    auto button = std::make_unique<CDrawButton>();
    button->GetAction_Real(ActionSlot::Press).SetActionType(ActionType::SetUp);
    button->GetAction_Real(ActionSlot::Press).SetActionVariant("inflow");
    button->GetAction_Real(ActionSlot::Release).SetActionType(ActionType::ViewLink);
    button->GetAction_Real(ActionSlot::Release).SetActionVariant("Inflow");  // a screen of that name
    auto& pressed = *screen.GetEntityContainer().Add(std::move(button));
    screen.SetPlotParam(0, {.variable = "Inflow"});
    AlarmEventList alarms;
    alarms.push_back(std::make_unique<CAlarmEventObj>());
    alarms.back()->AddCondition("InflowRate", ">=", "1");
    alarms.back()->AddConditionLogic("AND");
    alarms.back()->AddCondition("Inflow", ">=", "500");
    project.SetAlarmEventObjs(std::move(alarms));
    project.AddScript("Filler", {.enabled = true, .condition = "Inflow>1"})
        ->SetScript({"SetValue(\"Inflow\", 2)"});
    project.AddScript("Other", {.condition = "Inflow>1"})->SetScript({"SetValue(\"InflowRate\", 2)"});
    project.SetModified(false);
    screen.GetEntityContainer().Snapshot();
    folder.Write("Project/Task/Fill.tsk", "InflowRate;1\r\ninflow;2\r\n");
    folder.Write("Project/Task/Drain.tsk", "InflowRate;0\r\n");

    EXPECT_TRUE(Edit([](QDialog&, QTableView& grid) { Set(*grid.model(), 0, Model::kName, "InflowX"); }));

    EXPECT_EQ(shown.GetVariable(), "InflowX");
    EXPECT_EQ(shown.GetDynamicSizePosition().width.formula, "InflowX*2");
    EXPECT_EQ(shown.GetDynamicSizePosition().height.formula, "InflowRate");
    EXPECT_EQ(pressed.GetAction_Real(ActionSlot::Press).GetActionVariant(), "InflowX");
    EXPECT_EQ(pressed.GetAction_Real(ActionSlot::Release).GetActionVariant(), "Inflow");
    EXPECT_EQ(screen.GetPlotParam(0)->variable, "InflowX");
    const CAlarmEventObj& alarm = *project.GetAlarmEventObjs().front();
    EXPECT_EQ(alarm.FormatCondition(), "InflowRate >= 1 && InflowX >= 500");
    EXPECT_EQ(project.GetScriptObjByName("Filler")->GetCondition().condition, "InflowX>1");
    EXPECT_EQ(project.GetScriptObjByName("Filler")->GetScript().front(), "SetValue(\"Inflow\", 2)");
    EXPECT_TRUE(project.IsModified());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text.section('\n', -2), "Script [Filler]\nTask [Fill]");
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Renamed: Inflow is now InflowX."));

    // An undo brings back an earlier state of the screen, but not the old name.
    screen.GetEntityContainer().Undo();
    EXPECT_EQ(screen.GetElements().front()->GetVariable(), "InflowX");
}

TEST_F(VariableTable, AProposedItemFollowsItsListButAChosenOneStays)
{
    Model model(project);
    model.AddRow();
    Set(model, 0, Model::kDevice, 2);
    EXPECT_EQ(model.Variable(0).GetDeviceID(), second.GetOnlyOneID());
    Set(model, 0, Model::kKind, 1);
    EXPECT_EQ(model.Variable(0).GetDataSubName(), "AM1");
    Set(model, 0, Model::kSource, 1);
    EXPECT_FALSE(Set(model, 0, Model::kName, "NoItem"));

    Set(model, 0, Model::kSource, 0);
    Set(model, 0, Model::kKind, 0);
    Set(model, 0, Model::kItem, 1);
    Set(model, 0, Model::kKind, 1);
    EXPECT_EQ(Column(model, Model::kItem), QStringList{"Q002 (missing)"});
    Set(model, 0, Model::kDevice, 0);
    EXPECT_TRUE(model.Variable(0).IsGlobal());
    EXPECT_EQ(model.Variable(0).GetDataSubName(), "");
}

TEST_F(VariableTable, BatchAddMakesNoDuplicates)
{
    Define("plc1_q001", true, "", "");
    Define("Pump", true, first.GetOnlyOneID(), "q002");
    CDeviceDataUploadObj upload;
    upload.SetData({GPRSCUSTOMREGISTER{true, 0, 1, 2}});
    first.SetDatas_Upload({upload, upload});

    Model model(project);
    model.AddRowsFor(first);
    model.AddRowsFor(first);
    EXPECT_EQ(Column(model, Model::kName),
              QStringList({"plc1_q001", "Pump", "PLC1_Q001_2", "PLC1_AM1", "PLC1_Q001_upload"}));

    second.SetDeviceName("Not a valid name");
    model.AddRowsFor(second);
    model.AddRowsFor(second);
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.FindInvalidName(), -1);
}

TEST_F(VariableTable, BatchAddTakesTheSelectedOfTwoNamesakes)
{
    prompter.dialogs.emplace_back([](QDialog& devices) {
        Find<TextGrid>(devices, "devices").ChooseRow(1);
        Click(devices, "ok");
    });
    ASSERT_TRUE(Edit([](QDialog& table, QTableView&) { Click(table, "batch add"); }));
    EXPECT_EQ(project.GetVariableByName("PLC1_Q001")->GetDeviceObj(), &second);
}

TEST_F(VariableTable, NamesMustBeValidAndUnique)
{
    Define("Pump", true, "", "");
    EXPECT_TRUE(Edit([this](QDialog& dialog, QTableView& grid) {
        Click(dialog, "add");
        EXPECT_FALSE(Set(*grid.model(), 1, Model::kName, " PUMP "));
        EXPECT_FALSE(Set(*grid.model(), 1, Model::kName, "a b"));
        EXPECT_TRUE(WaitFor([this] { return prompter.messages.size() == 2; }));
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_TRUE(Set(*grid.model(), 0, Model::kName, "Valve"));
        EXPECT_TRUE(Set(*grid.model(), 1, Model::kName, " PUMP "));
    }));
    EXPECT_EQ(prompter.Texts(), QStringList({"Invalid variable name!", "Invalid variable name!",
                                             "Invalid variable name,row[2],col[5],name[]"}));
    EXPECT_EQ(project.GetVariantName_Digital(), QStringList({"Valve", "PUMP"}));
}

TEST_F(VariableTable, DeleteAndClearAskFirst)
{
    for (const char* name : {"A", "B", "C", "D"})
        Define(name, true, "", "");
    prompter.answers = {Answer::Yes, Answer::Yes, Answer::No, Answer::Yes};
    Edit([](QDialog& dialog, QTableView& grid) {
        for (const int row : {2, 0})
            grid.selectionModel()->select(grid.model()->index(row, Model::kName),
                                          QItemSelectionModel::Select);
        Click(dialog, "delete");
        grid.setCurrentIndex(grid.model()->index(1, Model::kKind));
        Click(dialog, "delete");
        Click(dialog, "clear");
    });
    EXPECT_EQ(prompter.Texts(), QStringList({"Delete rows,[1],[3]", "Delete [2],[D] ?", "Delete all?"}));
    EXPECT_EQ(project.GetVariantName_Digital(), QStringList{"B"});

    Edit([](QDialog& dialog, QTableView&) { Click(dialog, "clear"); });
    EXPECT_EQ(project.GetVariantName_Digital(), QStringList());
}

TEST_F(VariableTable, DeletingAVariableInUseSaysWhatUsesItFirst)
{
    Define("A", true, "", "");
    Define("B", true, "", "");
    CVexoViewerObj& screen = *project.AddViewer({400, 300});
    screen.SetViewerParams("Main", ViewerKind::Screen);
    screen.GetEntityContainer().Add(std::make_unique<CDrawDatabox>())->SetVariable("a");
    prompter.answers = {Answer::No, Answer::No};
    EXPECT_FALSE(Edit([](QDialog& dialog, QTableView& grid) {
        Set(*grid.model(), 0, Model::kName, "Renamed");  // what uses it still names it so
        grid.setCurrentIndex(grid.model()->index(0, Model::kName));
        Click(dialog, "delete");
        Click(dialog, "clear");
        Click(dialog, "cancel");
    }));
    const QString uses = "These would read nothing:\nScreen [Main]: 1 element\n\n";
    EXPECT_EQ(prompter.Texts(), QStringList({uses + "Delete [1],[Renamed] ?", uses + "Delete all?"}));
}

}  // namespace
}  // namespace vexo
