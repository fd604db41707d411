#include "core/platform/clock.h"
#include "tests/core/device/device_fixtures.h"

#include <QRegularExpression>

namespace vexo {
namespace {

DEVICEPARAM Line(const char* kind, int port, int address, const char* domain = "")
{
    DEVICEPARAM params;
    params.kind = kind;
    params.port = port;
    params.address = address;
    params.domainName = domain;
    params.useDomain = !params.domainName.isEmpty();
    return params;
}

TEST(Device, StartsWithOneBlockAndAnIdOfItsOwn)
{
    const CVexoDeviceV2Obj device;
    EXPECT_EQ(device.GetCommandCount(), 1);
    EXPECT_EQ(device.GetCommand(0), "JRX-12DC-DA-R,1,Get,I,0,0,8,0");
    EXPECT_EQ(device.GetCommand(1), "");
    EXPECT_TRUE(device.GetOnlyOneID().contains(QRegularExpression("^[0-9A-F]{12}[0-9a-f]{4}[0-9A-F]{16}$")));
    EXPECT_NE(device.GetOnlyOneID(), CVexoDeviceV2Obj().GetOnlyOneID());
}

TEST(Device, DerivesLinkTextAndDefaultName)
{
    const struct {
        DEVICEPARAM params;
        const char* link;
        const char* name;
    } cases[] = {
        {Line("RS485", 2, 5), "RS485<>5,2,9600,N,8,1<>Modbus-RTU", "RS485:COM[2]:Addr[5]"},
        {Line("NET", 502, 1), "NET<>1,0,502,127.0.0.1<>Modbus-RTU", "NET:PORT[127.0.0.1][502]:Addr[1]"},
        {Line("NET", 502, 1, "plc"), "NET<>1,1,502,plc<>Modbus-RTU", "NET:PORT[127.0.0.1][502]:Addr[1]"},
        {Line("USB", 3, 2), "", "USB:Unknow[3]:Addr[2]"},
    };
    for (const auto& c : cases) {
        CVexoDeviceV2Obj device;
        device.SetParams(c.params);
        EXPECT_EQ(device.GetCommunicationParameter(), c.link);
        EXPECT_EQ(device.GetDeviceName(), c.name);

        DEVICEPARAM params = device.GetParams();
        EXPECT_TRUE(IsDeviceNameConsistentWithParams(params));
        ++params.port;
        EXPECT_FALSE(IsDeviceNameConsistentWithParams(params));
        params.name = "Boiler";
        EXPECT_TRUE(IsDeviceNameConsistentWithParams(params));
    }
}

TEST(Device, ClashesOnlyOnTheSameLink)
{
    using enum DeviceClash;
    const struct {
        DEVICEPARAM present;
        DEVICEPARAM added;
        DeviceClash clash;
    } cases[] = {
        {Line("RS232", 1, 1), Line("RS485", 1, 2), MixedSerialKinds},
        {Line("RS232", 1, 1), Line("RS232", 1, 2), Rs232PortInUse},
        {Line("RS485", 1, 1), Line("RS485", 1, 1), Rs485AddressInUse},
        {Line("RS485", 1, 1), Line("RS485", 1, 2), None},
        {Line("RS485", 1, 1), Line("RS485", 2, 1), None},
        {Line("NET", 1, 1), Line("RS232", 1, 1), None},
        {Line("RS232", 1, 1), Line("NET", 1, 1), None},
        {Line("NET", 502, 1), Line("NET", 502, 1), NetworkAddressInUse},
        {Line("NET", 502, 1), Line("NET", 502, 2), None},
        {Line("NET", 502, 1, "north"), Line("NET", 502, 1, "NORTH"), NetworkAddressInUse},
        {Line("NET", 502, 1, "north"), Line("NET", 502, 1, "south"), None},
    };
    for (auto c : cases) {
        SCOPED_TRACE(FormatLinkText(c.present) + " " + FormatLinkText(c.added));
        EXPECT_EQ(FindClash(c.present, c.added), c.clash == None ? NameInUse : c.clash);
        c.added.name = "Other";
        EXPECT_EQ(FindClash(c.present, c.added), c.clash);
    }
}

TEST(Device, WritesOneFiniteNumberOrNothing)
{
    CVexoDeviceV2Obj device = DeviceWith({{"Q", 0, 0, 4}, {"REG", 0, 10, 3, 2}, {"COMMSTATUS", 0, 0, 1}});
    device.SetStartValue("Q003", 1);
    const struct {
        const char* item;
        const char* value;
        bool invert;
        QString command;
    } cases[] = {
        {"Q002", "1", false, "Set,Q,0,1,1,0,1"},
        {"q002", "5.9", false, "Set,Q,0,1,1,0,5"},
        {"Q002", "5", true, "Set,Q,0,1,1,0,1"},
        {"Q003", "5", true, "Set,Q,0,2,1,0,0"},
        {"REG12", " -1234567", true, "Set,REG,0,12,1,2,-1234567"},
        {"REG12", "5,1", false, ""},
        {"REG12", "abc", true, ""},
        {"REG12", "1e999", false, ""},
        {"REG12", "nan", false, ""},
        {"Q002", "", false, ""},
        {"Q002", "1x", false, ""},
        {"Q005", "1", false, ""},
        {"COMMSTATUS", "1", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device.FormatActionCommand(c.item, c.value, c.invert),
                  c.command.isEmpty() ? c.command : "JRX-12DC-DA-R,1," + c.command)
            << c.item << "=" << c.value;
    }
}

TEST(Device, WritesParametersOnlyInTheFormOfTheirKind)
{
    const CVexoDeviceV2Obj device;
    EXPECT_EQ(device.FormatBlockParamCommand_Get(4, 28, 0), "JRX-12DC-DA-R,1,GetBlockParam,4,28,0");
    EXPECT_EQ(device.FormatBlockParamCommand_Set(4, 28, 0, "500"),
              "JRX-12DC-DA-R,1,SetBlockParam,4,28,0,500");
    EXPECT_EQ(device.FormatPasswordCommand_Get(), "JRX-12DC-DA-R,1,GetPassword,");

    const struct {
        int type;
        int parameter;
        const char* value;
        bool sent;
    } cases[] = {
        {55, 0, "-100", true},     {55, 0, "5,1", false},           {55, 0, "5\n", false},
        {55, 2, "1.500010", true}, {55, 3, "10,59,2", true},        {55, 3, "10,59", false},
        {26, 5, "23,59,0", true},  {26, 6, ",Monday,Friday", true}, {26, 6, "Sunday,x", false},
        {26, 6, "", false},        {27, 2, "2000,2099,1", true},    {24, 3, "1,1,1", false},
    };
    for (const auto& c : cases)
        EXPECT_NE(device.FormatBlockParamCommand_Set(0, c.type, c.parameter, c.value).isEmpty(), c.sent)
            << c.value;
}

TEST(Device, TakesOnlyItsOwnReplies)
{
    CVexoDeviceV2Obj device = DeviceWith({{"M", 0, 0, 8}, {"AM", 0, 0, 8}});
    const ItemHandle item = device.FindItem("AM1");
    const SHAREMEMORYDATA reply = ReplyTo(device, 1, "00 07");

    SHAREMEMORYDATA others[] = {reply, reply, reply, reply};
    others[0].address = 2;
    others[1].SetLink("RS232<>1,2,9600,N,8,1<>Modbus-RTU");
    others[2].SetCommand("Get,AM,0,0,8,0");
    std::ranges::fill(others[3].command, ',');
    for (const SHAREMEMORYDATA& other : others)
        EXPECT_FALSE(device.UpdateData(other));
    EXPECT_EQ(item->GetValue(), 0);

    EXPECT_TRUE(device.UpdateData(reply));
    EXPECT_TRUE(device.IsUpdateData());
    EXPECT_TRUE(device.UpdateData(reply));
    EXPECT_FALSE(device.IsUpdateData());

    SHAREMEMORYDATA overlong = ReplyTo(device, 1, "00 09");
    overlong.length = 5000;
    device.UpdateData(overlong);
    device.RemoveAll();
    EXPECT_EQ(item->GetValue(), 7);
}

TEST(Device, TakesAReplyThatFillsTheWholeRecord)
{
    // 130 registers: 260 bytes, as many as a record holds.
    CVexoDeviceV2Obj device = DeviceWith({{"REG", 0, 0, 65}});
    QByteArray bytes(260, '\0');
    bytes[256] = '\x12';  // the low word of the last item
    bytes[257] = '\x34';
    SHAREMEMORYDATA reply = RecordFor(device, RecordKind::CyclicReply);
    reply.SetCommand(EncodeText(device.GetCommand(0)));
    reply.SetData(bytes);
    ASSERT_EQ(reply.length, 260);
    EXPECT_TRUE(device.UpdateData(reply));
    EXPECT_EQ(device.GetValue("REG64"), 0x1234);
}

TEST(Device, TellsLongHostNamesApart)
{
    CVexoDeviceV2Obj north;
    CVexoDeviceV2Obj south;
    north.SetParams(Line("NET", 502, 1, "pumping-station.water-works.example.org.north"));
    south.SetParams(Line("NET", 502, 1, "pumping-station.water-works.example.org.south"));
    const SHAREMEMORYDATA reply = ReplyTo(south, 0, "01");
    EXPECT_FALSE(north.UpdateData(reply));
    EXPECT_TRUE(south.UpdateData(reply));
    EXPECT_TRUE(south.FromCommunicationParameter(reply.Link()));
    EXPECT_TRUE(south.FromCommunicationParameter(EncodeText(south.GetCommunicationParameter())));
}

TEST(Device, ALostLinkClearsThePolledValues)
{
    CVexoDeviceV2Obj device = DeviceWith({{"I", 0, 0, 8}, {"COMMSTATUS", 0, 0, 1}});
    EXPECT_EQ(device.GetCommand(1), "");
    device.UpdateData(ReplyTo(device, 0, "01"));
    SHAREMEMORYDATA status = RecordFor(device, RecordKind::Status);
    status.status = 1;
    EXPECT_TRUE(device.UpdateData(status));

    status.status = 0;
    status.result = 1;
    EXPECT_FALSE(device.UpdateData(status));
    EXPECT_EQ(device.GetValue("COMMSTATUS"), 1);
    EXPECT_EQ(device.GetValue("I001"), 1);

    status.result = 0;
    EXPECT_TRUE(device.UpdateData(status));
    EXPECT_EQ(device.GetValue("COMMSTATUS"), 0);
    EXPECT_EQ(device.GetValue("I001"), 0);
    EXPECT_FALSE(device.GetDatas()[0].IsHaveData());
}

TEST(Device, WithoutAStatusBlockALostLinkKeepsTheValuesButEndsTheirHistory)
{
    CVexoDeviceV2Obj device = DeviceWith({{"I", 0, 0, 8}});
    device.SetSaveDatabaseOffset(0);
    device.UpdateData(ReplyTo(device, 0, "01"));
    EXPECT_EQ(device.GetSaveToDatabaseOnTimer().size(), 1U);

    device.UpdateData(RecordFor(device, RecordKind::Status));
    EXPECT_EQ(device.GetValue("I001"), 1);
    EXPECT_TRUE(device.GetSaveToDatabaseOnTimer().empty());
}

TEST(Device, TakesUploadsByAddressAlone)
{
    CVexoDeviceV2Obj device;
    device.SetDatas_Upload({CDeviceDataUploadObj(), StationBlock()});
    SHAREMEMORYDATA upload{.kind = RecordKind::Upload, .address = 2};
    upload.SetData(Hex(kStationFrame));
    EXPECT_FALSE(device.UpdateData(upload));

    upload.address = 1;
    EXPECT_TRUE(device.UpdateData(upload));
    EXPECT_EQ(device.GetValue("I001", ItemSource::Upload), 1);
    EXPECT_EQ(device.GetValue("I001", ItemSource::Scan), 0);
    ASSERT_NE(device.GetTakenBlock(), nullptr);
    EXPECT_EQ(device.GetTakenBlock()->GetCommandToDatabase(), "ST01,I001,8;AI001,2");
}

TEST(Device, TakesAServersDataByItsUniqueId)
{
    CVexoDeviceV2Obj device;
    device.SetDatas_Upload({StationBlock()});
    const QString id = device.GetOnlyOneID().toLower();
    EXPECT_FALSE(device.UpdateData(RecordKind::CyclicReply, "other", "Get,I,0,0,8,0", Hex("02")));
    EXPECT_TRUE(device.UpdateData(RecordKind::CyclicReply, id, "get,i,0,0,8,0", Hex("02")));
    EXPECT_TRUE(device.UpdateData(RecordKind::Upload, id, "ST01,I001,8;AI001,2", Hex(kStationFrame)));
    EXPECT_EQ(device.GetValue("I002"), 1);
    EXPECT_EQ(device.GetValue("AI002", ItemSource::Upload), 16);
}

TEST(Device, ReadsPasswordsWithinTheReply)
{
    CVexoDeviceV2Obj device;
    SHAREMEMORYDATA reply = RecordFor(device, RecordKind::CommandReply);
    reply.SetTag("GetPassword,1F");
    reply.SetPassword(QByteArray("a\0c\x80....WXYZ", 12));
    ASSERT_TRUE(device.UpdateData(ReplyTo(device, 0, "01")));
    EXPECT_TRUE(device.UpdateData(reply));
    EXPECT_EQ(device.GetTakenBlock(), nullptr);
    EXPECT_EQ(device.GetSecondPasswordRead(), "ac");
    EXPECT_EQ(device.GetParamPasswordRead(), "WXYZ");

    reply.status = 10;
    device.UpdateData(reply);
    EXPECT_EQ(device.GetParamPasswordRead(), "WX");
    device.InitInstance();
    EXPECT_FALSE(device.IsParamPasswordRead());

    EXPECT_FALSE(device.CompareParameterPassword(""));
    device.SetParamPasswordSet("wxyz");
    EXPECT_TRUE(device.CompareParameterPassword("WXYZ"));
}

TEST(Device, BlocksWithDataFallDueForTheHistory)
{
    ManualClock clock;
    CVexoDeviceV2Obj device = DeviceWith({{"I", 0, 0, 8}, {"Q", 0, 0, 4}});
    device.SetSaveDatabaseOffset(5000);
    const SHAREMEMORYDATA reply = ReplyTo(device, 1, "0A");
    clock.Advance(3000);
    device.UpdateData(reply);
    device.GetTakenBlock()->SetSaveToDatabaseTime();
    clock.Advance(4999);
    EXPECT_TRUE(device.GetSaveToDatabaseOnTimer().empty());

    clock.Advance(1);
    const std::vector<CDeviceDataObj*> due = device.GetSaveToDatabaseOnTimer();
    ASSERT_EQ(due.size(), 1U);
    EXPECT_EQ(due[0]->GetCommandToDatabase(), "Q,0,0,4");
    EXPECT_EQ(due[0]->GetDataToDatabase(), "0A");

    device.InitInstance();
    EXPECT_TRUE(device.GetSaveToDatabaseOnTimer().empty());
}

TEST(Device, DecodesTheWholeTextOfAHistoryRow)
{
    CDeviceDataObj block({"AM", 0, 0, 129});
    block.UpdateData(QByteArray(256, 0) + Hex("12 34"));
    CVexoDeviceV2Obj search;
    search.SetDatas({block});
    search.SetDatas_Upload({StationBlock()});
    EXPECT_TRUE(search.UpdateData(block.GetDataToDatabase()));
    EXPECT_EQ(search.GetValue("AM129"), 0x1234);

    search.UpdateData(kStationFrame);
    EXPECT_EQ(search.GetValue("AI001", ItemSource::Upload), -2);
}

}  // namespace
}  // namespace vexo
