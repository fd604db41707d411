#include "tests/core/device/device_fixtures.h"

namespace vexo {
namespace {

TEST(ReadBlock, NamesItemsByArea)
{
    const struct {
        DEVICEDATAITEM block;
        const char* names;
    } cases[] = {
        {{"I", 0, 8, 3}, "I009 I00A I00B"},
        {{"AQ", 12, 0, 2}, "AQ121 AQ122"},
        {{"Q", 0, 34, 2}, "Q00Z Q00_36"},
        {{"F", 3, 0, 2}, "F1 F2"},
        {{"REG", 0, 100, 2}, "REG100 REG101"},
        {{"COMMSTATUS", 0, 0, 1}, "COMMSTATUS"},
        {{"M", 0, -1, 2}, "M1"},
        {{"X", 0, 0, 2}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDeviceDataObj(c.block).GetSubData().join(' '), c.names);
    EXPECT_EQ(CDeviceDataObj({"M", 0, 0, INT_MAX}).GetItems().size(), 260U * 8);
}

TEST(ReadBlock, DecodesRepliesByArea)
{
    const struct {
        DEVICEDATAITEM block;
        const char* reply;
        const char* item;
        double value;
    } cases[] = {
        {{"I", 0, 0, 8}, "05", "I003", 1},
        {{"I", 0, 0, 8}, "05", "I002", 0},
        {{"M", 0, 20, 12}, "00 02", "m30", 1},
        {{"AI", 1, 0, 2}, "FF FE 00 10", "AI011", -2},
        {{"AI", 1, 0, 2}, "FF FE 00 10", "AI012", 16},
        {{"REG", 0, 100, 1}, "00 01 00 02", "REG100", 131073},
        {{"REG", 0, 0, 2}, "00 00 00 00 FF FE FF FF", "REG1", -2},
        {{"AM", 0, 0, 3}, "00 01 02", "AM2", 512},  // the missing half counts as 0
        {{"AM", 0, 0, 3}, "00 01 02", "AM3", 0},
    };
    for (const auto& c : cases) {
        CDeviceDataObj block(c.block);
        block.UpdateData(QByteArray(259, '\xFF'));
        block.UpdateData(Hex(c.reply));
        EXPECT_EQ(block.GetValue(c.item), c.value) << c.item;
    }
}

TEST(ReadBlock, TellsChangesAndPassesThemOnOnce)
{
    CDeviceDataObj block;
    EXPECT_EQ(block.UpdateData(Hex("05")), BlockUpdate::Changed);
    EXPECT_EQ(block.GetUpdateDataForClient(true), "Get,I,0,0,8,0&^&\x05");

    // A start value overwrote the item; the same bytes again show what the controller says.
    block.FindItem("I001")->SetValue(0);
    block.NoteItemOverwritten();
    EXPECT_EQ(block.UpdateData(Hex("05")), BlockUpdate::Unchanged);
    EXPECT_EQ(block.UpdateData({}), BlockUpdate::NotTaken);
    EXPECT_EQ(block.UpdateData(QByteArray(261, 0)), BlockUpdate::NotTaken);
    EXPECT_EQ(block.GetValue("I001"), 1);
    EXPECT_TRUE(block.GetUpdateDataForClient(true).isEmpty());
    EXPECT_FALSE(block.GetUpdateDataForClient(false).isEmpty());
}

// Items read the last reply when they are asked; whatever changes them in between must see that reply first.
TEST(ReadBlock, ItemsShowTheLastReplyWhenAsked)
{
    CDeviceDataObj block({"AM", 0, 0, 2});
    const ItemHandle first = block.FindItem("AM1");
    block.UpdateData(Hex("00 01 00 02"));
    block.UpdateData(Hex("00 03 00 04"));
    EXPECT_EQ(first->GetValue(), 3);
    EXPECT_TRUE(first->IsReported());

    block.UpdateData(Hex("00 05 00 06"));
    first->SetValue(9);  // a start value, given before anyone read the reply
    EXPECT_EQ(first->GetValue(), 9);
    block.NoteItemOverwritten();
    block.UpdateData(Hex("00 05 00 06"));
    EXPECT_EQ(first->GetValue(), 5);

    block.UpdateData(Hex("00 07 00 08"));
    block.ForgetData();
    EXPECT_EQ(first->GetValue(), 7) << "the values stay when the bytes go";
    EXPECT_FALSE(first->IsReported());

    block.UpdateData(Hex("00 09 00 01"));
    CDeviceDataObj copy = block;
    const ItemHandle copied = copy.FindItem("AM1");
    EXPECT_EQ(copied->GetValue(), 9);
    block.UpdateData(Hex("00 0A 00 0B"));
    copy.UpdateData(Hex("00 0C 00 0D"));
    EXPECT_EQ(first->GetValue(), 10);
    EXPECT_EQ(copied->GetValue(), 12);

    block.UpdateData(Hex("00 0E 00 0F"));
    block.SetData({"AM", 0, 0, 1});
    block.UpdateData(Hex("00 10"));
    EXPECT_EQ(first->GetValue(), 14) << "an item of the old definition stops changing";
    EXPECT_EQ(block.GetValue("AM1"), 16);
}

TEST(ReadBlock, KnowsTheBlockOfAReplyByWhatFollowsTheDeviceAndAddress)
{
    const struct {
        const char* command;
        const char* block;
    } cases[] = {
        {"M,1,Read,D,0,10", "Read,D,0,10"}, {"M,1,", ""}, {"M,1", ""}, {",,", ""}, {"", ""}, {",,,x", ",x"},
    };
    for (const auto& c : cases) {
        SHAREMEMORYDATA record;
        record.SetCommand(c.command);
        EXPECT_EQ(CDeviceDataObj::BlockCommandOf(record), c.block) << c.command;
    }
}

TEST(ReadBlock, StoresItsLayout)
{
    CDeviceDataObj block({"AI", 1, 2, 1, 2});
    const QByteArray expected = StoredFlags("", 10) + StoredText("AI") + StoredInts({1, 2, 1, 2}) +
                                QByteArray("Get,AI,1,2,1,2").leftJustified(50, '\0') +
                                Hex("01 00 FF FF 00 00 11 00") + "CDeviceDataSubObj" + StoredFlags("", 10) +
                                StoredText("AI013") + StoredInts({0, 0});
    EXPECT_EQ(StoreRecord(block), expected);
}

TEST(ReadBlock, TrustsTheDefinitionOverTheStoredItems)
{
    CDeviceDataObj stored({"Q", 0, 0, 2});
    const QByteArray whole = StoreRecord(stored);
    const QByteArray wrongIndex =
        QByteArray(whole).replace("Q002" + StoredInts({1}), "Q002" + StoredInts({7}));
    const QByteArray noItems = whole.first(10 + 2 + 16 + 50) + Hex("00 00");
    for (const QByteArray& bytes : {wrongIndex, noItems}) {
        ASSERT_NE(bytes, whole);
        CDeviceDataObj block;
        LoadRecord(block, bytes, DeviceClasses());
        EXPECT_EQ(block.FormatActionCommand("Q002", "1", false), "Set,Q,0,1,1,0,1");
    }
}

TEST(UploadBlock, NamesItemsAcrossModules)
{
    const struct {
        GPRSCUSTOMREGISTER definition;
        const char* names;
    } cases[] = {
        {{true, 11, 3, 1}, "I00C I00D I011"},
        {{true, 7, 3, 2}, "Q008 Q011 Q012"},
        {{true, 5, 1, 12}, "AQ012"},
        {{true, 99, 2, 23}, "AF100 AF101"},
        {{false, 0, 2, 7}, ""},
    };
    for (const auto& c : cases) {
        CDeviceDataUploadObj block;
        block.SetData({c.definition});
        EXPECT_EQ(block.GetSubData().join(' '), c.names);
    }
}

TEST(UploadBlock, DecodesItsFrame)
{
    CDeviceDataUploadObj block = StationBlock();
    EXPECT_EQ(block.GetCommandToDatabase(), "ST01,I001,8;AI001,2");
    EXPECT_EQ(block.UpdateData(Hex(kStationFrame).replace("ST", "st")), BlockUpdate::Changed);
    EXPECT_EQ(block.GetValue("I002"), 0);
    EXPECT_EQ(block.GetValue("I003"), 1);
    EXPECT_EQ(block.GetValue("AI001"), -2);
    EXPECT_EQ(block.GetValue("AI002"), 16);
    EXPECT_EQ(block.GetData()[2].valueIndex, 17);
}

TEST(UploadBlock, RefusesOtherAndShortFrames)
{
    CDeviceDataUploadObj block = StationBlock();
    const QByteArray frame = Hex(kStationFrame);
    // The frame's length, the sender's length and text, and the type and length of each register.
    for (const int offset : {8, 9, 13, 14, 15, 17, 18}) {
        QByteArray other = frame;
        ++other[offset];
        EXPECT_EQ(block.UpdateData(other), BlockUpdate::NotTaken) << offset;
    }
    for (qsizetype length = 0; length < frame.size(); ++length)
        EXPECT_EQ(block.UpdateData(QByteArrayView(frame).first(length)), BlockUpdate::NotTaken) << length;
    EXPECT_FALSE(block.IsHaveData());
}

}  // namespace
}  // namespace vexo
