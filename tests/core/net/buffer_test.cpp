#include "core/net/engine/buffer.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

CIOCPBuffer Holding(const char* hex)
{
    CIOCPBuffer buffer;
    buffer.AddData(Hex(hex));
    return buffer;
}

TEST(WirePackage, EachFormHasItsLayoutAndItsLimit)
{
    using Buffer = CIOCPBuffer&;
    using Text = const QString&;
    const struct {
        bool (*build)(Buffer, Text);
        const char* bytes;
        int longest;
    } cases[] = {
        {[](Buffer b, Text t) { return b.CreatePackage(t); }, "02 00 00 00 41 00", 507},
        {[](Buffer b, Text t) { return b.CreatePackage(7, t); }, "03 00 00 00 07 41 00", 506},
        {[](Buffer b, Text t) { return b.CreatePackage(7, 0x102U, t); }, "07 00 00 00 07 02 01 00 00 41 00",
         502},
        {[](Buffer b, Text t) { return b.CreatePackage(7, uint8_t{8}, t); }, "04 00 00 00 07 08 41 00", 505},
        {[](Buffer b, Text t) { return b.CreatePackage(7, 1, 2, 3, t); }, "06 00 00 00 07 01 02 03 41 00",
         503},
        {[](Buffer b, Text t) { return b.CreateBinaryPackage(4, t.toUtf8()); },
         "06 00 00 00 04 01 00 00 00 41", 502},
        {[](Buffer b, Text t) { return b.CreateRawPackage(t.toUtf8()); }, "41", 511},
    };
    for (const auto& c : cases) {
        CIOCPBuffer buffer;
        EXPECT_TRUE(c.build(buffer, QString(c.longest, 'x'))) << c.bytes;
        EXPECT_TRUE(c.build(buffer, "A"));
        EXPECT_FALSE(c.build(buffer, QString(c.longest + 1, 'x'))) << c.bytes;
        EXPECT_EQ(buffer.GetBuffer().toByteArray(), Hex(c.bytes));
    }
}

TEST(WirePackage, ParsersStayWithinThePackage)
{
    uint8_t type = 0;
    uint32_t number = 0;
    QString text;
    QByteArray bytes;
    ASSERT_TRUE(Holding("06 00 00 00 01 02 01 00 00 41 42 43").GetPackageInfo(type, number, text));
    EXPECT_EQ(number, 0x102U);
    EXPECT_EQ(text, "A");

    EXPECT_FALSE(Holding("04 00 00 00 01 02 01 00 00").GetPackageInfo(type, number, text));
    EXPECT_FALSE(Holding("06 00 00 00 04 02 00 00 00 41 42").GetBinaryInfo(type, bytes));
    EXPECT_FALSE(Holding("06 00 00 00 04 FF FF FF FF 41").GetBinaryInfo(type, bytes));
    for (const char* faulty : {"01 00 00", "00 00 00 00 41", "03 00 00 00 41", "FF FF FF FF 41"}) {
        EXPECT_EQ(Holding(faulty).GetPackageType(), 255) << faulty;
        EXPECT_FALSE(Holding(faulty).GetPackageInfo(text)) << faulty;
    }
}

}  // namespace
}  // namespace vexo
