#include "core/platform/names.h"
#include "core/platform/register_address.h"
#include "core/platform/value_text.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(ValueText, ShowsNoNeedlessDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.5, "12.5"},      {100, "100"},   {-3.25, "-3.25"}, {0.05, ".05"},  {-0.0012, "-.0012"},
                 {1.23456, "1.2346"}, {0.99999, "1"}, {0, "0"},         {-0.00001, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertDataToString(c.value), c.text);

    EXPECT_EQ(FormatStringDot("120.000000"), "120");
    EXPECT_EQ(FormatStringDot("120"), "120");
    EXPECT_EQ(FormatStringDot(".5000"), ".5000");
    EXPECT_EQ(FormatValue(0, -2.9F, true), "-2%");
    EXPECT_EQ(FormatValue(2, 2.5F), "2.50");
}

TEST(Names, JudgesVariableNames)
{
    for (const char16_t* name : {u"Pump1", u"9Pump", u"温度", u"a.b(1)"})
        EXPECT_TRUE(IsVariableNameValid(name)) << QString::fromUtf16(name);
    for (const char16_t* name : {u"", u"0", u"1Pump", u"8z", u"9", u" a", u"a b", u"a;b", u"a\\", u"a?"})
        EXPECT_FALSE(IsVariableNameValid(name)) << QString::fromUtf16(name);
}

TEST(Names, SplitsPathsAndLists)
{
    EXPECT_EQ(GetNameFromNamePath(R"(C:\a/b\plant.vxpj)"), "plant.vxpj");
    EXPECT_EQ(GetNameFromNamePath("/a/plant"), "plant");
    EXPECT_EQ(GetTitleFromNameWithExt("plant.backup.vxpj"), "plant.backup");
    EXPECT_EQ(GetTitleFromNameWithExt("plant"), "plant");
    EXPECT_EQ(ParseBigStringToArray("<>a<><>b<>", "<>"), (QStringList{"a", "b"}));
    EXPECT_EQ(ParseBigStringToArray("", ";"), QStringList{""});
}

TEST(RegisterAddress, MapsToModulesAndBack)
{
    const struct {
        int kind;
        uint32_t address;
        ModulePoint point;
    } cases[] = {{1, 11, {0, 11}}, {1, 12, {0, 12}}, {1, 13, {1, 0}}, {1, 20, {1, 7}},    {1, 21, {2, 0}},
                 {2, 8, {1, 0}},   {11, 15, {1, 7}}, {12, 9, {2, 1}}, {161, 40, {-1, 40}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetExtNumFromRegAddress(c.kind, c.address), c.point) << c.kind << ' ' << c.address;
        EXPECT_EQ(GetRegAddressFromExtNum(c.kind, c.point.module, c.point.index), c.address);
    }
    EXPECT_EQ(GetExtNumFromRegAddress(99, 40), (ModulePoint{-1, 0}));
    EXPECT_EQ(HexToInt(0x12, 0x34, 0x56, 0x78), 0x12345678);
    EXPECT_EQ(HexToInt(0xFF, 0xFF, 0xFF, 0xFE), -2);
}

}  // namespace
}  // namespace vexo
