#include "core/dialogelements/controls.h"
#include "core/elements/reports/query_button.h"
#include "core/engine/variable_history.h"
#include "core/platform/files.h"
#include "tests/core/device/device_fixtures.h"
#include "tests/core/engine/plant_fixture.h"
#include "tests/support/comma_locale.h"

#include <QFileInfo>

namespace vexo {
namespace {

std::vector<double> ValuesOf(const HistoryResult& history)
{
    std::vector<double> values;
    for (const CDataUnit& row : history.rows)
        values.push_back(row.value);
    return values;
}

QDateTime At(int month, int day, int hour, int minute, int second)
{
    return {QDate(2024, month, day), QTime(hour, minute, second)};
}

class Saving : public Plant
{
protected:
    std::vector<double> Stored(const QString& variable)
    {
        return ValuesOf(VariableHistory(*project, variable).SearchFromDatabase(app.Database(), {}));
    }
    void AddUploadVariable(const QString& name, const QString& item)
    {
        auto variable = std::make_unique<CVariableObj>(name);
        variable->SetDeviceID(device->GetOnlyOneID());
        variable->SetDataSubName(item);
        variable->SetUpdateDataType(ItemSource::Upload);
        project->AddVariable_Analog(std::move(variable));
    }
    void StoreBlock(const QString& name, const QStringList& dataTexts)
    {
        std::vector<CDataUnit> rows;
        for (const QString& data : dataTexts) {
            CDataUnit& row = rows.emplace_back();
            row.time = SYSTEMTIME::From(At(1, 1, 8, 0, 0).addSecs(std::ssize(rows) / 700));
            row.table = device->GetTableNameInDatabase();
            row.name = name;
            row.data = data;
        }
        app.Database().SaveDeviceData(rows);
    }
};

TEST_F(Saving, KeepsEachChangeOfARegister)
{
    Place<CDiagramEdit>("Level");
    SetLevel(7);
    engine.StartRunning();
    for (const int level : {7, -300, 7})
        ASSERT_TRUE(ReachLevel(level));
    engine.StopRunning();
    EXPECT_EQ(Stored("level"), std::vector<double>({7, -300, 7}));
}

TEST_F(Saving, KeepsAnUnchangedBlockOnceAPeriod)
{
    Place<CDiagramEdit>("Level");
    SetLevel(7);
    app.holdsRecords = true;
    engine.StartRunning();
    engine.Scan();  // before any block has bytes
    app.holdsRecords = false;
    ASSERT_TRUE(ReachLevel(7));
    ManualClock clock;
    const int64_t period = project->GetTimeSaveDatabase();
    for (int step = 0; step < 4; ++step) {
        clock.Advance(period / 2);
        engine.Scan();
    }
    engine.StopRunning();
    EXPECT_EQ(Stored("Level"), std::vector<double>({7, 7, 7}));
}

TEST_F(Saving, KeepsGlobalVariablesOnceAPeriod)
{
    ManualClock clock;
    project->GetVariableByName("Batch")->SetSaveToDatabaseTime(GetMonotonicMs());
    engine.StartRunning();
    for (int step = 1; step <= 5; ++step) {
        engine.SetVariableValue_Analog("Batch", step);
        clock.Advance(30'000);
        engine.Scan();
    }
    EXPECT_EQ(Stored("Batch"), std::vector<double>({2, 4}));
}

TEST_F(Saving, WritesHourAndDayRowsOnceForEachChangeOfHour)
{
    ManualClock clock(At(1, 31, 23, 59, 50));
    engine.StartRunning();
    // A stall skips second 0 at midnight; later the clock is set back.
    const QDateTime ticks[] = {At(1, 31, 23, 59, 59), At(2, 1, 0, 0, 7), At(2, 1, 0, 0, 8),
                               At(2, 1, 1, 0, 0),     At(2, 1, 1, 0, 0), At(2, 1, 0, 59, 0)};
    for (int value = 0; const QDateTime& time : ticks) {
        engine.SetVariableValue_Analog("Batch", value++);
        clock.SetLocalTime(time);
        engine.Scan();
    }
    const CDatabaseDLL& database = app.Database();
    EXPECT_EQ(ValuesOf(database.GetDayData("Batch", 2024, 2, 1)), std::vector<double>({1, 3}));
    EXPECT_EQ(ValuesOf(database.GetMonthData("Batch", 2024, 2)), std::vector<double>({1}));
    EXPECT_TRUE(database.GetDayData("Batch", 2024, 1, 31).rows.empty());
    for (const auto& variable : project->GetAnalogVarObjs())
        EXPECT_EQ(database.GetMonthData(variable->GetName(), 2024, 2).rows.size(), 1u);
    EXPECT_TRUE(database.GetMonthData("Pump", 2024, 2).rows.empty());
}

TEST_F(Saving, DecodesUploadedVariables)
{
    device->SetDatas_Upload({StationBlock()});
    AddUploadVariable("Remote", "AI002");
    engine.StartRunning();
    StoreBlock(StationBlock().GetCommandToDatabase(), {kStationFrame, "00 01"});
    EXPECT_EQ(Stored("Remote"), std::vector<double>({16}));
}

TEST_F(Saving, TakesAndKeepsUploadsOnlyWhereTheProgramAsksForThem)
{
    device->SetDatas_Upload({StationBlock()});
    AddUploadVariable("Remote", "AI002");
    const QString file = folder.Path("plant.vxpj");
    ASSERT_TRUE(project->Store(file));

    for (const bool takesUploads : {false, true}) {
        RunEngine other(app, {.scanPeriodMs = 10, .takesUploads = takesUploads});
        other.SetProject(std::make_unique<CProjectObj>());
        ASSERT_TRUE(other.GetProject()->Load(file));
        other.StartRunning();
        // The first reply shows that the link is open, the second that the upload before it has been taken.
        for (const bool uploads : {false, true}) {
            if (uploads)
                simulator.Send(UploadFrame(1, "ST01", {{1, Hex("05")}, {11, Hex("FF FE 00 10")}}));
            const auto request = other.GetParamPassword(device->GetOnlyOneID());
            ASSERT_TRUE(WaitFor([&] { return request->IsExecuteEnd(); }));
        }
        EXPECT_EQ(other.GetVariableValue("Remote"), takesUploads ? 16 : 0);
        EXPECT_EQ(Stored("Remote"), std::vector<double>(takesUploads ? 1 : 0, 16));
        other.StopRunning();
        ASSERT_TRUE(WaitFor([&] { return simulator.ConnectionCount() == 0; }));
    }
}

TEST_F(Saving, RunsEveryDueExportWholeAndReportsThoseThatFail)
{
    const DecimalCommaLocale locale;
    ManualClock clock(At(1, 2, 3, 0, 5));
    const auto addExport = [&](const QString& path, const QString& prefix) -> CDrawButtonDbSearch& {
        auto& button = Place<CDrawButtonDbSearch>("Level");
        button.SetFilePath(path);
        button.SetFileTitle(prefix);
        return button;
    };
    folder.Write("Blocked", "a file in place of the folder");
    const auto& escaping = addExport({}, "../escaped");
    const auto& blocked = addExport("Blocked", "level");
    auto& whole = addExport("New/Folder", {});
    whole.SetScaleDecimals(2);
    whole.SetTongji(true);
    whole.SetTextBeforeTotal("Sum");
    whole.SetTextAfterTotal("m");

    simulator.SetPowered(false);
    engine.StartRunning();
    QStringList blocks;
    for (int value = 1; value <= 2500; ++value)
        blocks << QString::asprintf("%02X %02X 00 00", value >> 8, value & 0xFF);
    StoreBlock(device->GetDatas()[1].GetCommandToDatabase(), blocks);
    engine.Scan_Special();
    engine.Scan_Special();
    engine.StopRunning();

    const auto failures = [&] { return events.filter("The export of [Level] failed!").size(); };
    ASSERT_TRUE(WaitFor([&] { return failures() >= 2 && !whole.GetLastFile().isEmpty(); }));
    EXPECT_EQ(failures(), 2);
    EXPECT_EQ(escaping.GetLastFile() + blocked.GetLastFile(), "");
    EXPECT_FALSE(QFileInfo::exists(folder.Path("escaped_2024_1_2_3_0.csv")));
    EXPECT_EQ(whole.GetLastFile(), folder.Path("New/Folder/vexoPlant_2024_1_2_3_0.csv"));
    const QStringList lines =
        ReadTextFile(whole.GetLastFile()).value_or("").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2504);
    EXPECT_EQ(lines[1 + 1234], "1234 ; Level ; 2024-01-01 08:00:01 ; 12.34");
    EXPECT_EQ(lines[1 + 2500], "2500 ; Level ; 2024-01-01 08:00:03 ; 25");
    EXPECT_EQ(lines.last(), "Sum;;;31262.5 m");
}

}  // namespace
}  // namespace vexo
