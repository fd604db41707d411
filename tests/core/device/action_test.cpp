#include "core/device/action.h"
#include "tests/core/device/device_fixtures.h"

namespace vexo {
namespace {

QByteArray RecordStart(const char* value, const char* version)
{
    return StoredInts({2}) + StoredText("AQ001") + StoredText(value) + StoredInts({1}) + StoredText("ID") +
           StoredInts({0}) + StoredText(version) + StoredText("bad") + StoredInts({0});
}

TEST(Action, KeepsItsLayout)
{
    const QByteArray bytes = RecordStart("2.5", "111") + StoredText("good") + StoredText("Speed") +
                             StoredFlags("UU", 100) + StoredText("Set speed") + StoredInts({0});
    CAction action;
    LoadRecord(action, bytes);
    EXPECT_EQ(action.GetActionType(), ActionType::Regulation);
    EXPECT_EQ(action.GetActionVariant(), "Speed");
    EXPECT_EQ(action.GetHintError(), "bad");
    EXPECT_EQ(action.GetCaption(), "Set speed");
    EXPECT_EQ(action.GetVariantValue(), 2.5);
    EXPECT_TRUE(action.GetAODoubleControl());
    EXPECT_EQ(StoreRecord(*action.Clone()), bytes);
}

TEST(Action, LoadsOlderLayouts)
{
    const struct {
        QByteArray bytes;
        bool canUpdate;
    } cases[] = {
        {RecordStart("", "") + StoredInts({0}), false},
        {RecordStart("", "1") + StoredText("") + StoredText("") + StoredFlags("", 100), true},
    };
    for (const auto& c : cases) {
        Archive archive(c.bytes);
        CAction action;
        action.Serialize(archive);
        EXPECT_EQ(archive.Remaining(), 0);
        EXPECT_EQ(action.GetActionValue(), "0");
        EXPECT_EQ(action.GetActionVariant_OldVersion(), "AQ001");
        EXPECT_EQ(action.GetActionValueCanUpdate(), c.canUpdate);
    }
}

TEST(Action, WritesValuesWithAllTheirDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1234567, "1234567"},
        {-2147483648.0, "-2147483648"},
        {0.1 + 0.2, "0.3"},
    };
    CAction action;
    action.SetActionValue("abc");
    action.BackupVariantValue();
    for (const auto& c : cases) {
        action.SetVariantValue(c.value);
        EXPECT_EQ(action.GetActionValue(), c.text);
    }
    action.SetVariantValue(-2.5);
    CAction stored;
    LoadRecord(stored, StoreRecord(action));
    EXPECT_EQ(stored.GetActionValue(), "-2.5");
    action.RestoreVariantValue();
    EXPECT_EQ(action.GetActionValue(), "abc");
}

TEST(Action, RecognisesItsReply)
{
    const QByteArray link = "NET<>1,1,502,pumping-station.water-works.example.org<>Modbus-TCP";
    SHAREMEMORYDATA reply;
    CAction action;
    EXPECT_FALSE(action.FromExecuteParams(reply.Link(), reply.Command()));

    action.SetExecuteParams(link, "M,1,Set,Q,0,1,1,0,1");
    reply.SetLink(link);
    reply.SetCommand("m,1,set,q,0,1,1,0,1");
    EXPECT_TRUE(action.FromExecuteParams(reply.Link(), reply.Command()));
    EXPECT_FALSE(action.FromExecuteParams(link + "2", reply.Command()));
    EXPECT_FALSE(action.UpdateBlockParamData(reply));

    reply.SetTag("BlockParam,1A2B");
    reply.SetData("500");
    EXPECT_TRUE(action.UpdateBlockParamData(reply));
    EXPECT_EQ(action.GetBlockParamData().Data().toByteArray(), "500");
    EXPECT_TRUE(action.Clone()->GetBlockParamData().Data().isEmpty());
}

}  // namespace
}  // namespace vexo
