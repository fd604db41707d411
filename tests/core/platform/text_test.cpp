#include "core/platform/text.h"

#include "core/platform/numbers.h"
#include "tests/support/test_support.h"

#include <cmath>

namespace vexo {
namespace {

TEST(Text, ReadsUtf8OrElseGb18030)
{
    EXPECT_EQ(DecodeText(Hex("E5 AE 8B C3 A9")), "宋é");
    EXPECT_EQ(DecodeText(Hex("CB CE CC E5 31")), "宋体1");
    EXPECT_EQ(DecodeText(Hex("41 FF 42 CB")), "A\uFFFDB\uFFFD");
}

TEST(Text, CutsFieldsBetweenCharacters)
{
    char field[6];
    WriteField(field, u"宋体");
    EXPECT_EQ(QByteArray(field, 6), Hex("E5 AE 8B 00 00 00"));
    const char unterminated[] = {'a', 'b'};
    EXPECT_EQ(ReadField(unterminated), "ab");
}

TEST(Numbers, FormatsAsTheCLibraryDoes)
{
    EXPECT_EQ(FormatG(1234567), "1.23457e+06");
    EXPECT_EQ(FormatG(0.00001), "1e-05");
    EXPECT_EQ(FormatG(-12.5), "-12.5");
    EXPECT_EQ(FormatFixed(2.5), "2.500000");
    EXPECT_EQ(FormatFixed(-1e308, 1000).size(), 341);
    EXPECT_EQ(FormatDecimal(1234567.0), "1234567");
    EXPECT_EQ(FormatDecimal(0.1F), "0.1");
}

TEST(Numbers, ParsesPrefixesOrWholeTexts)
{
    // The last column: a whole number that the prefix reading gives back unchanged.
    const struct {
        QString text;
        double real;
        int integer;
        bool whole;
        bool asRead;
    } cases[] = {
        {" +1.5e1 ", 15, 1, true, true},
        {"-.5", -0.5, 0, true, true},
        {"80abc", 80, 80, false, false},
        {"5,1", 5, 5, false, false},
        {"1 000", 1, 1, false, false},
        {"", 0, 0, false, false},
        {"nan", 0, 0, false, false},
        {"--1", 0, 0, false, false},
        {"1e-999", 0, 1, true, true},
        {"1e999", HUGE_VAL, 1, false, false},
        {"0x10", 0, 0, false, false},
        {"-9999999999", -9999999999.0, INT_MIN, true, true},
        // After a no-break space, which only the whole reading skips.
        {QString::fromUtf8("\u00a05"), 0, 0, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseReal(c.text), c.real) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseWholeReal(c.text).has_value(), c.whole) << c.text;
        EXPECT_EQ(ParseNumberAsRead(c.text).has_value(), c.asRead) << c.text;
    }
}

TEST(Numbers, TruncationSaturates)
{
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(1e300), INT_MAX);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(Truncate<int64_t>(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(Truncate<uint8_t>(-3), 0);
}

}  // namespace
}  // namespace vexo
