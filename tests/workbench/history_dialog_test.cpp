#include "core/engine/database_dll.h"
#include "core/platform/files.h"
#include "tests/core/device/device_fixtures.h"
#include "tests/workbench/form_driver.h"
#include "workbench/history/history_dialog.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QSpinBox>

#include <future>

namespace vexo {
namespace {

using namespace form;

/// Searches the real history library.
class HistoryDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(database.OpenDatabase(), 1);
        DefineVariables(project, {"Run"}, {"Level", "A;B"});
    }

    static CDataUnit RowAt(int second, const QString& table, const QString& name)
    {
        CDataUnit row;
        row.time = SYSTEMTIME::From(QDate(2024, 1, 2), QTime(3, 0).addSecs(second));
        row.table = table;
        row.name = name;
        return row;
    }

    void SaveValues(const QString& variable, const std::vector<double>& values, int rowsPerSecond = 1)
    {
        std::vector<CDataUnit> rows;
        for (int index = 0; const double value : values) {
            rows.push_back(RowAt(index++ / rowsPerSecond, kGlobalTableName, variable));
            rows.back().value = value;
        }
        ASSERT_EQ(database.SaveDeviceData(rows), std::ssize(rows));
    }

    void SaveBytes(const CVexoDeviceV2Obj& device, const DeviceBlock& block, const QString& bytes)
    {
        CDataUnit row =
            RowAt(0, database.GetDeviceTableName(device.GetOnlyOneID()), block.GetCommandToDatabase());
        row.data = bytes;
        ASSERT_EQ(database.SaveDeviceData({&row, 1}), 1);
    }

    void AddVariable(const QString& name, const CVexoDeviceV2Obj& device, const QString& item,
                     ItemSource source)
    {
        auto variable = std::make_unique<CVariableObj>(name, false);
        variable->SetDeviceID(device.GetOnlyOneID());
        variable->SetDataSubName(item);
        variable->SetUpdateDataType(source);
        ASSERT_TRUE(project.AddVariable_Analog(std::move(variable)));
    }

    QStringList Search(const QStringList& variables)
    {
        dialog.SetVariables(variables);
        Click(dialog, "search");
        return Rows(dialog, "values");
    }

    QStringList SearchValues(const QStringList& variables)
    {
        QStringList values = Search(variables);
        for (QString& row : values)
            row = row.section('|', -1);
        return values;
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    CDatabaseDLL database;
    CProjectObj project;
    CDatabaseDialog dialog{project, HistorySource::Of(database)};
};

TEST_F(HistoryDialog, ListsTheChosenVariablesOneAfterTheOther)
{
    SaveValues("Level", {2.5, 30});
    SaveValues("Run", {1});
    // A variable that was deleted from the project after its values were stored.
    SaveValues("Gone", {4});
    EXPECT_EQ(Search({"Level", "Gone", "Run"}),
              QStringList({"1|Level|2024-01-02 03:00:00|2.5", "2|Level|2024-01-02 03:00:01|30",
                           "3|Gone|2024-01-02 03:00:00|4", "4|Run|2024-01-02 03:00:00|1"}));
    EXPECT_EQ(Find<QLabel>(dialog, "found").text(), "Rows found: 4");
    EXPECT_EQ(Search({"Run"}).size(), 1);
    EXPECT_EQ(Find<QLabel>(dialog, "found").text(), "Rows found: 1");

    Search({});
    Click(dialog, "export");
    EXPECT_EQ(prompter.Texts(), QStringList(2, "Please select at least one variable!"));
}

TEST_F(HistoryDialog, SaysSoWhenNothingIsFoundAndThereIsNothingToExport)
{
    SaveValues("Level", {1});
    EXPECT_EQ(Search({"Run", "Unknown"}), QStringList());
    EXPECT_EQ(Find<QLabel>(dialog, "found").text(), "No rows were found.");

    prompter.files = {folder.Path("out.csv")};
    Click(dialog, "export");
    EXPECT_EQ(prompter.Texts(),
              QStringList{"There is nothing to export: search first, for rows that have values."});
    EXPECT_FALSE(QFile::exists(folder.Path("out.csv")));
}

TEST_F(HistoryDialog, ShowsAnotherStationsRowsWhenItIsNamed)
{
    SaveValues("Level", {1});
    ASSERT_EQ(database.CloseDatabase(), 1);
    folder.Write("vexodraft.ini", "[Database]\nStation=south\n");
    ASSERT_EQ(database.OpenDatabase(), 1);
    SaveValues("Level", {2});
    SaveValues("Gone", {3});
    ASSERT_EQ(database.CloseDatabase(), 1);
    folder.Write("vexodraft.ini", "");
    ASSERT_EQ(database.OpenDatabase(), 1);

    EXPECT_EQ(SearchValues({"Level", "Gone"}), QStringList{"1"});
    Type(dialog, "station", "south");
    EXPECT_EQ(SearchValues({"Level", "Gone"}), (QStringList{"2", "3"}));
}

TEST_F(HistoryDialog, ShowsEveryRecordOnceThoughPagesEndInsideASecond)
{
    std::vector<double> values;
    QStringList expected;
    for (int i = 0; i < 2500; ++i) {
        values.push_back(i);
        expected << QString::number(i);
    }
    SaveValues("Level", values, 100);
    EXPECT_EQ(SearchValues({"Level"}), expected);
}

TEST_F(HistoryDialog, NarrowsByWhatIsTicked)
{
    SaveValues("Level", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (const QString bound : {"start", "end"})
        Find<QDateTimeEdit>(dialog, bound + " date").setDate({2024, 1, 2});
    Find<QDateTimeEdit>(dialog, "start time").setTime({3, 0, 2, 700});
    Find<QDateTimeEdit>(dialog, "end time").setTime({3, 0, 8});
    Find<QSpinBox>(dialog, "step").setValue(3);
    Find<QSpinBox>(dialog, "count").setValue(2);

    const std::pair<const char*, const char*> steps[] = {
        {"use start", "23456789"}, {"use end", "2345678"}, {"use step", "258"}, {"use count", "58"}};
    for (const auto& [box, values] : steps) {
        Click(dialog, box);
        EXPECT_EQ(SearchValues({"Level"}).join(""), values) << box;
    }
}

TEST_F(HistoryDialog, DecodesPolledAndUploadedBytesWithoutTouchingTheDevice)
{
    CVexoDeviceV2Obj& device = *project.AddDevice();
    device.SetDatas({CDeviceDataObj({"AI", 0, 0, 2})});
    device.SetDatas_Upload({StationBlock()});
    AddVariable("Polled", device, "AI002", ItemSource::Scan);
    AddVariable("Uploaded", device, "AI001", ItemSource::Upload);
    SaveBytes(device, device.GetDatas()[0], "00 01 00 07");
    SaveBytes(device, device.GetDatas_Upload()[0], kStationFrame);
    SaveBytes(device, device.GetDatas_Upload()[0], "00 00");

    EXPECT_EQ(SearchValues({"Polled", "Uploaded"}), QStringList({"7", "-2", ""}));
    EXPECT_EQ(device.GetValue("AI002"), 0);
}

TEST_F(HistoryDialog, ExportsTheGridAndReportsAFailure)
{
    SaveValues("Level", {2.5});
    SaveValues("A;B", {3});
    Search({"Level", "A;B"});
    const QString path = folder.Write("out.csv", "old");
    prompter.files = {path, folder.Path("missing/out.csv")};

    Click(dialog, "export");
    EXPECT_EQ(*ReadFile(path), "Index ; Variable ; Time ; Data\r\n"
                               "1 ; Level ; 2024-01-02 03:00:00 ; 2.5\r\n"
                               "2 ; \"A;B\" ; 2024-01-02 03:00:00 ; 3\r\n");
    EXPECT_TRUE(prompter.messages.empty());
    Click(dialog, "export");
    EXPECT_TRUE(prompter.Texts().join("").contains("missing/out.csv failed"));
}

TEST_F(HistoryDialog, SaysSoWhenTheStoreFails)
{
    HistorySource failing = HistorySource::Of(database);
    failing.readPage = [](const auto&...) { return -1; };
    CDatabaseDialog unlucky(project, failing);
    unlucky.SetVariables({"Level", "Run"});
    Click(unlucky, "search");
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(HistoryDialog, TimersRunDuringASearchAndClosingEndsIt)
{
    HistorySource endless = HistorySource::Of(database);
    endless.readPage = [](const auto&...) { return kHistoryPageRows; };
    CDatabaseDialog searching(project, endless);
    searching.SetVariables({"Level"});
    Click(searching, "use count");
    QTimer::singleShot(0, &searching, &QDialog::reject);
    Click(searching, "search");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(HistoryDialog, CanBeClosedWhileTheStoreDoesNotAnswer)
{
    std::promise<int> answer;
    HistorySource hanging = HistorySource::Of(database);
    hanging.readPage = [page = answer.get_future().share()](const auto&...) { return page.get(); };
    CDatabaseDialog searching(project, hanging);
    searching.SetVariables({"Level"});
    QTimer::singleShot(0, &searching, &QDialog::reject);
    Click(searching, "search");
    answer.set_value(-1);
    EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace vexo
