#include "tests/core/device/device_fixtures.h"

namespace vexo {
namespace {

const QByteArray kNoBlocks = Hex("00 00");
const QByteArray kTwo = Hex("00 00 00 40");
const QByteArray kThousand = Hex("00 00 7A 44");

/// What the records of both formats begin with.
QByteArray RecordStart(const char* flags)
{
    return StoredFlags("", 10) + StoredText("ID") + StoredInts({3001, 0}) + StoredFlags(flags, 100) +
           StoredText("Pump") + StoredInts({7, 502, 19200}) + StoredText("NET") + StoredText("Modbus-TCP") +
           StoredText("plc") + StoredText("10.0.0.1") + StoredText("KVZ-8") + StoredInts({1}) +
           QByteArray("t1").leftJustified(260, '\0') + QByteArray(31 * 4, 0) + StoredInts({1});
}

CVexoDeviceV2Obj Loaded(const QByteArray& bytes)
{
    CVexoDeviceV2Obj device;
    LoadRecord(device, bytes, DeviceClasses());
    return device;
}

TEST(DeviceStorage, KeepsItsLayout)
{
    const QByteArray bytes = RecordStart("U.x") + StoredText("pw") + StoredInts({1}) + kTwo +
                             StoredInts({2, 800}) + kNoBlocks + kNoBlocks;
    CVexoDeviceV2Obj device = Loaded(bytes);

    DEVICEPARAM expected{"Pump",     7,       502, 19200, "NET", "Modbus-TCP",       true, "plc",
                         "10.0.0.1", "KVZ-8", {},  true,  2,     PeriodUnit::Minute, 800};
    expected.extensions[31] = true;
    EXPECT_EQ(device.GetParams(), expected);
    EXPECT_EQ(device.GetCommunicationParameter(), "NET<>7,1,502,plc<>Modbus-TCP");
    EXPECT_EQ(device.GetID(), 3001);
    EXPECT_FALSE(device.IsUse());
    EXPECT_EQ(device.GetCommandCount(), 0);
    EXPECT_EQ(StoreRecord(device), bytes);
    EXPECT_EQ(StoreRecord(*device.Clone()), bytes);
}

TEST(DeviceStorage, LimitsThePeriodAndDefaultsTheTimeout)
{
    const struct {
        QByteArray period;
        int unit;
        float expected;
    } cases[] = {
        {kThousand, 1, 33.333334F},
        {kThousand, 0, 1000},
        {kTwo, 0, 100},
        {Hex("00 00 C0 7F"), 3, 1},
    };
    for (const auto& c : cases) {
        const QByteArray speed = StoredInts({1}) + c.period + StoredInts({c.unit});
        const DEVICEPARAM params =
            Loaded(RecordStart("") + StoredText("") + speed + kNoBlocks + kNoBlocks).GetParams();
        EXPECT_FLOAT_EQ(params.period, c.expected);
        EXPECT_EQ(params.timeout, 1500);
    }
}

TEST(DeviceStorage, ConvertsEveryOlderLayout)
{
    const QByteArray byWord = StoredInts({1}) + kTwo + StoredText("HOUR");
    const QByteArray byNumber = StoredInts({1}) + kThousand + StoredInts({0});
    const struct {
        const char* flags;
        QByteArray rest;
        const char* password;
        float period;
        PeriodUnit unit;
    } cases[] = {
        {"", kNoBlocks, "", 1, PeriodUnit::Second},
        {"UU", kNoBlocks + kNoBlocks + byWord, "", 2, PeriodUnit::Hour},
        {"UUU", kNoBlocks + kNoBlocks + byWord + byNumber, "", 1000, PeriodUnit::Millisecond},
        {"U.UU", StoredText("pw") + kNoBlocks + kNoBlocks + byNumber, "pw", 1000, PeriodUnit::Millisecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const ClassTable classes = DeviceClasses();
        Archive archive(RecordStart(c.flags) + c.rest, classes);
        CVexoDeviceObj older;
        older.Serialize(archive);
        EXPECT_EQ(archive.Remaining(), 0);

        CVexoDeviceV2Obj device;
        device.CopyFromV1(older);
        EXPECT_EQ(device.GetOnlyOneID(), "ID");
        EXPECT_EQ(device.GetCommunicationParameter(), "NET<>7,1,502,plc<>Modbus-TCP");
        EXPECT_EQ(device.GetParamPasswordSet(), c.password);
        EXPECT_EQ(device.GetParams().period, c.period);
        EXPECT_EQ(device.GetParams().periodUnit, c.unit);
    }
}

TEST(DeviceStorage, BringsBlocksBackAndRefusesEveryTruncation)
{
    CVexoDeviceV2Obj device = DeviceWith({{"AQ", 1, 0, 2, 1}, {"COMMSTATUS", 0, 0, 1}});
    device.SetDatas_Upload({StationBlock()});
    const QByteArray bytes = StoreRecord(device);

    CVexoDeviceV2Obj loaded = Loaded(bytes);
    EXPECT_EQ(loaded.GetCommand(0), "JRX-12DC-DA-R,1,Get,AQ,1,0,2,1");
    EXPECT_EQ(loaded.GetCommand(1), "");
    EXPECT_EQ(loaded.GetDataSubNameArray(false), QStringList({"AQ011", "AQ012"}));
    loaded.UpdateData(kStationFrame);
    EXPECT_EQ(loaded.GetValue("AI002", ItemSource::Upload), 16);

    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Loaded(bytes.first(length)), ArchiveError) << length;
}

TEST(DeviceStorage, ACloneSharesNothing)
{
    CVexoDeviceV2Obj device;
    device.SetDatas_Upload({StationBlock()});
    device.UpdateData(ReplyTo(device, 0, "02"));
    const std::unique_ptr<CVexoDeviceV2Obj> clone = device.Clone();
    EXPECT_FALSE(clone->GetDatas()[0].IsHaveData());

    clone->UpdateData(kStationFrame);
    EXPECT_EQ(clone->GetValue("AI002", ItemSource::Upload), 16);
    EXPECT_EQ(device.GetValue("AI002", ItemSource::Upload), 0);
    EXPECT_EQ(device.GetValue("I002"), 1);
}

}  // namespace
}  // namespace vexo
