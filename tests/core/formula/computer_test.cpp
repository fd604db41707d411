#include "core/formula/computer.h"
#include "core/formula/real_computer.h"
#include "core/formula/six_digits.h"
#include "tests/support/comma_locale.h"
#include "tests/support/test_support.h"

#include <bit>
#include <cmath>
#include <random>

namespace vexo {
namespace {

struct Case {
    const char* formula;
    double result;
};

TEST(Formula, BothEvaluatorsAgreeOnArithmetic)
{
    const Case cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"7-2-1", 4},
        {"-2^2", -4},
        {"2^3^2", 64},
        {"2*(-3)", -6},
        {"+4", 4},
        {"1+2*3^2-4/(1+1)", 17},
        {"SQRT(16)+LOG(1)", 4},
        {"SQRT16", 4},
        {"SIN(1)", 0.841471},
        {"COS(1)", 0.540302},
        {"TAN(1)", 1.55741},
        {"COT(1)", 0.642093},
        {"ASIN(1)", 1.5708},
        {"ACOS(0.5)", 1.0472},
        {"ATAN(1)", 0.785398},
        // Each step keeps six digits; a number that stands alone keeps all.
        {"1/3*3", 0.999999},
        {"1000001+0", 1e6},
        {"1000001", 1000001},
        {"1000001-1000000", 1},
        // A step without a finite result gives 0 and the rest goes on.
        {"SQRT(-1)+1", 1},
        {"LOG(0)+1", 1},
        {"COT(0)+1", 1},
        {"ASIN(2)+1", 1},
        {"10^400+1", 1},
        // Operands that are missing, left over or malformed.
        {"", 0},
        {"2*-3", 0},
        {"1+", 0},
        {"(1)(2)", 0},
        {"12AB+1", 0},
        {"1 + 2", 0},
        {"(1+2", 0},
        {"1,5", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CComputer(c.formula).computer(), c.result) << c.formula;
        EXPECT_EQ(CRealComputer(c.formula).GetResult(), c.result) << c.formula;
    }
}

TEST(Formula, TheEvaluatorsDifferOnDivisionByZeroAndOnLogic)
{
    EXPECT_EQ(CComputer("5/0").computer(), 0);
    EXPECT_EQ(CRealComputer("5/0").GetResult(), 5);
    EXPECT_EQ(CComputer("MOTOR").GetVariableNames(), QStringList{"MOTOR"});
}

TEST(Formula, ComparesAndCombines)
{
    const Case cases[] = {
        {"A+1>5", 10},
        {"(A+1)>5", 1},
        {"A>5ANDB<3", 1},
        {"(A>5)AND(B<3)", 0},
        {"(A>5)OR(B<3)", 1},
        {"A>5 AND B<3", 0},
        {"A>=10", 1},
        {"A<=9.9", 0},
        {"2.4==2", 1},
        {"2.5==2", 0},
        {"2.4<>2", 1},
        {"0.4OR0", 0},
        {"0.5AND(-0.5)", 1},
        {"2XOR1", 1},
        {"1XOR1", 0},
        {"NOT(0.4)", 0},
        {"NOT0", 1},
        {"0ANDNOT1", 1},
        {"0AND(NOT1)", 0},
        {"7MOD2", 1},
        {"(-7)MOD2", -1},
        {"7.6MOD2", 0},
        {"7.6MOD0.4", 7.6},
        {"RND(2.7)", 2},
        {"RND(-2.7)", -2},
        {"ABS(B-A)", 3},
        {"RND(5000000000.5)", 5e9},
        {"3000000000==4000000000", 0},
        {"5000000001MOD10", 1},
        {"(10^308)==(10^308)", 1},
    };
    for (const Case& c : cases) {
        const auto valueOf = [](const QString& name) { return name == u"A" ? 10 : 7; };
        EXPECT_EQ(CRealComputer(c.formula).Evaluate(valueOf), c.result) << c.formula;
    }
}

TEST(Formula, ListsVariablesInOrderOfFirstAppearance)
{
    const struct {
        const char* formula;
        QStringList names;
    } cases[] = {
        {"b+a*b-B", {"b", "a", "B"}},
        {"A >5", {"A "}},
        {"MOTORS", {"MOT", "S"}},
        {".5+sqrt(4)", {".5", "sqrt"}},
        {"a=b", {"a=b"}},
        {"温度*2", {"温度"}},
        {"a+1x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRealComputer(c.formula).GetVariableNames(), c.names) << c.formula;
}

TEST(Formula, KeepsValuesUntilTheFormulaChanges)
{
    CRealComputer computer("a-b");
    computer.SetVariableValue(0, 1000001);
    computer.SetVariableValue(1, NAN);
    computer.SetVariableValue(-1, 5);
    computer.SetVariableValue(2, 5);
    EXPECT_EQ(computer.GetResult(), 1e6);
    EXPECT_EQ(computer.GetResult(), 1e6);
    EXPECT_EQ(computer.GetVariableName(1), "b");
    EXPECT_EQ(computer.GetVariableName(2), "");

    EXPECT_TRUE(computer.SetFormula("a+1"));
    EXPECT_EQ(computer.GetResult(), 1);
    EXPECT_FALSE(computer.SetFormula("a+1)"));
    EXPECT_EQ(computer.GetResult(), 0);
    EXPECT_EQ(CComputer("a+b+1").computer(std::array{2.0}), 0);
}

TEST(Formula, SaysWhyATextIsRejected)
{
    const struct {
        const char* formula;
        int code;
    } cases[] = {{"(a)", 0}, {")(", 1}, {"(1+2", 2}, {"a,b", -2}, {"\"a", -1}, {")#", -2}};
    for (const auto& c : cases)
        EXPECT_EQ(CComputer(c.formula).IsFormula(), c.code) << c.formula;
    EXPECT_EQ(CRealComputer("\"a").IsFormula(), 0);
    EXPECT_FALSE(CRealComputer("\"a").HasResult());
}

TEST(Formula, TakesAnyLengthDepthAndNumberOfVariables)
{
    constexpr int kCount = 100'000;
    QString nested;
    for (int i = 0; i < kCount; ++i)
        nested += QString("v%1+(").arg(i);
    CRealComputer computer(nested + '1' + QString(kCount, ')'));
    EXPECT_EQ(computer.GetVariableCount(), kCount);
    EXPECT_EQ(computer.Evaluate([](const QString&) { return 1; }), kCount + 1);
}

TEST(Formula, IgnoresTheLocale)
{
    const DecimalCommaLocale locale;
    EXPECT_EQ(CRealComputer("1.5*a+1/3").Evaluate([](const QString&) { return 0.5; }), 1.08333);
    EXPECT_EQ(CRealComputer("1.5*10^40").GetResult(), 1.5e40);
}

TEST(SixDigits, EqualsPrintingAndReadingBack)
{
    const auto check = [](double value) {
        std::array<char, 32> text;
        std::snprintf(text.data(), text.size(), "%g", value);
        return RoundToSixDigits(value) == std::strtod(text.data(), nullptr);
    };
    std::mt19937_64 random(1);
    for (int i = 0; i < 100'000; ++i) {
        const double any = std::bit_cast<double>(random());
        ASSERT_TRUE(!std::isfinite(any) || check(any)) << std::hexfloat << any;

        // Halfway between two results, and next to a power of ten, is where a second rounding would show.
        const double power = std::pow(10, static_cast<int>(random() % 56) - 28);
        const double halfway = (100'000.5 + static_cast<double>(random() % 900'000)) * power;
        for (const double edge : {halfway, power, 999'999.5 * power}) {
            for (const double value : {-edge, std::nextafter(edge, 0), std::nextafter(edge, HUGE_VAL)})
                ASSERT_TRUE(check(value)) << std::hexfloat << value;
        }
    }
}

}  // namespace
}  // namespace vexo
