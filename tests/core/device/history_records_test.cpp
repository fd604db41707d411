#include "core/device/history_export.h"
#include "core/device/report_column.h"
#include "core/platform/files.h"
#include "tests/core/device/device_fixtures.h"

namespace vexo {
namespace {

CDataUnit Row(const QString& name, const QString& data)
{
    CDataUnit row;
    row.time = SYSTEMTIME::From(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
    row.name = name;
    row.data = data;
    return row;
}

TEST(HistoryRecords, KeepTheirLayouts)
{
    CDataUnit row = Row("Level", "0A");
    row.id = 9;
    row.address = 7;
    row.value = 2;
    row.device = "Pump";
    row.table = "GLOBALVAR";
    const auto field = [](const QByteArray& text, int size) { return text.leftJustified(size, '\0'); };
    const QByteArray time = StoredInts({2024, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(StoreRecord(row), StoredInts({9, 7}) + time + Hex("00 00 00 00 00 00 00 40") + StoredInts({3}) +
                                    field("Level", 100) + field("0A", 4096) + field("Pump", 100) +
                                    field("GLOBALVAR", 260));
    EXPECT_TRUE(row.IsGlobal());

    CSaveEvent event(row.time, 11, QString(300, 'x'));
    EXPECT_EQ(StoreRecord(event), time + StoredInts({11}) + field(QByteArray(259, 'x'), 260));

    CColPro column;
    EXPECT_EQ(StoreRecord(column), StoredFlags("", 100) + StoredText("Column Name") +
                                       StoredText("Variable Name") + StoredText("####"));
}

TEST(HistoryRecords, ATableComesBackAndHandsOutPages)
{
    CTableDatas stored;
    stored.SetTableName("Day");
    stored.SetTime(2024, 1, 2);
    for (const char* name : {"a", "b", "c"})
        stored.Add(Row(name, "").Clone());

    CTableDatas table;
    LoadRecord(table, StoreRecord(stored), DeviceClasses());
    EXPECT_TRUE(table.FromTableName("DAY") && table.FromTime_YMD(2024, 1, 2));
    EXPECT_EQ(table.Get(0, 2).size(), 2U);
    EXPECT_EQ(table.Get(2, 0).at(0)->name, "c");
    EXPECT_TRUE(table.Get(3, 5).empty());
}

TEST(HistoryExport, WritesItsLinesAndQuotesOnlyWhatNeedsIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("out.csv");
    const CDataUnit rows[] = {Row("Level", "1,5"), Row("a;b", "2\"")};
    ASSERT_TRUE(Export_Database(";", path, "two\nlines", "Sum;;;3 m\n", {"No", "Name"}, rows));
    EXPECT_EQ(ReadFile(path).value(), "No ; Name\r\n"
                                      "\"two\r\nlines\" ;  ;  ; \r\n"
                                      "1 ; Level ; 2024-01-02 03:04:05 ; 1,5\r\n"
                                      "2 ; \"a;b\" ; 2024-01-02 03:04:05 ; \"2\"\"\"\r\n"
                                      " ;  ;  ; \r\n"
                                      "Sum;;;3 m\r\n");
}

TEST(HistoryExport, NumbersRowsAcrossPagesAndReplacesTheFileOnlyWhenFinished)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("out.csv");
    ASSERT_TRUE(SaveFile(path, "older"));
    const CDataUnit rows[] = {Row("a", "1"), Row("b", "2"), Row("c", "3")};
    {
        HistoryCsvFile file(path, ";");
        ASSERT_TRUE(file.Begin({"No"}, {}) && file.Add(std::span(rows).first(2)));
    }
    EXPECT_EQ(ReadFile(path).value(), "older") << "an export that stops half way";

    HistoryCsvFile file(path, ";");
    ASSERT_TRUE(file.Begin({"No"}, {}) && file.Add(std::span(rows).first(2)) &&
                file.Add(std::span(rows).last(1)) && file.Finish({}));
    EXPECT_TRUE(ReadFile(path).value().endsWith("2 ; b ; 2024-01-02 03:04:05 ; 2\r\n"
                                                "3 ; c ; 2024-01-02 03:04:05 ; 3\r\n"));
}

TEST(HistoryExport, FailsWithoutRowsOrAFolder)
{
    const QTemporaryDir folder;
    const CDataUnit rows[] = {Row("Level", "1")};
    EXPECT_FALSE(Export_Database(";", folder.filePath("out.csv"), "", "", {}, {}));
    QString error;
    EXPECT_FALSE(Export_Database(";", folder.filePath("missing/out.csv"), "", "", {}, rows, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace vexo
