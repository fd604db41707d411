#include "core/platform/hidden_data.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(HiddenData, EncodesThreeBytesAsFour)
{
    EXPECT_EQ(EnCode3To4(Hex("61 62 63 00 00 00 FF")), "86)C````_P``");
}

TEST(HiddenData, LiesAtTheOddPlacesOfItsRecord)
{
    CEncryptDataObj record;
    EXPECT_EQ(record.GetData(), "");
    record.SetData("abc");
    record.SetData(QByteArray(101, 'x'));
    Archive out;
    record.Serialize(out);
    const QByteArray bytes = out.Bytes();
    ASSERT_EQ(bytes.size(), 700);
    EXPECT_EQ(bytes.mid(101, 1) + bytes[103] + bytes[105], "abc");
    EXPECT_EQ(bytes.mid(544, 4), Hex("03 00 00 00"));

    CEncryptDataObj loaded;
    Archive in(bytes);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetData(), "abc");
}

}  // namespace
}  // namespace vexo
