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
    const struct {
        QString text;
        double real;
        int integer;
        bool whole;
    } cases[] = {
        {" +1.5e1 ", 15, 1, true},
        {"-.5", -0.5, 0, true},
        {"80abc", 80, 80, false},
        {"5,1", 5, 5, false},
        {"", 0, 0, false},
        {"nan", 0, 0, false},
        {"--1", 0, 0, false},
        {"1e-999", 0, 1, true},
        {"1e999", HUGE_VAL, 1, false},
        {"0x10", 0, 0, false},
        {"-9999999999", -9999999999.0, INT_MIN, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseReal(c.text), c.real) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseWholeReal(c.text).has_value(), c.whole) << c.text;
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
