#include "tests/script/script_support.h"

namespace vexo::script {

TEST(ScriptExpressions, LiteralsHaveTheirTypesAndTexts)
{
    ExpectValues({
        {"TypeName(32767); TypeName(32768); TypeName(2147483648); TypeName(1.0)",
         "Integer|Long|Double|Double"},
        {"&HFF; &HFFFF; &HFFFF&; &O17; .5; 1e3", "255|-1|65535|15|0.5|1000"},
        {R"("say ""hi"" ' there"; Empty; True)", R"(say "hi" ' there||True)"},
        {"1/3; 1/30; 0.1 + 0.2; 1e15; 1e14; -1.5e-20; CSng(1/3)",
         "0.333333333333333|3.33333333333333E-02|0.3|1E+15|100000000000000|-1.5E-20|0.3333333"},
        {"0.00001; 0.000025; 1.5E-7; 0.0001; 0.00012345; 123456789012345; -1E15; CSng(1E7); CSng(0.00001)",
         "1E-05|2.5E-05|1.5E-07|0.0001|0.00012345|123456789012345|-1E+15|1E+07|1E-05"},
        {R"(1e-400; -1E-999; TypeName(1e-400); 1e-320 > 0; CDbl("1e-400"))", "0|0|Double|True|0"},
    });
}

TEST(ScriptExpressions, OperatorsBindByPrecedence)
{
    ExpectValues({
        {"2 + 3 * 4; -2 ^ 2; 2 ^ -1; 2 ^ 3 ^ 2; 10 - 3 - 2; 2 * -3 + 1", "14|4|0.5|64|5|-5"},
        {"-3 ^ 2; - -2 ^ 3; 2 ^ -2 ^ 2; 1 - 2 ^ 2; -2 ^ 2 * 3", "9|8|0.0625|-3|12"},
        {R"(9 \ 2 * 2; 9 Mod 5 \ 2; 1 + 7 Mod 4; 1 + 2 & 3 + 4; 1 & 2 = "12")", "2|1|4|37|True"},
        {"Not 1 = 2; Not False And False; True Or True And False", "True|False|True"},
        {"True Xor True Or True; False Imp False Eqv False; 1 = Not 0", "False|True|False"},
    });
}

TEST(ScriptExpressions, ArithmeticWidensAndRounds)
{
    ExpectValues({
        {"32767 + 1; TypeName(32767 + 1); TypeName(2147483647 + 1); 200 * 200", "32768|Long|Double|40000"},
        {"TypeName(CByte(1) + CByte(1)); TypeName(CByte(200) + CByte(99)); TypeName(4 / 2)",
         "Byte|Integer|Double"},
        {"TypeName(CSng(1) * 2); TypeName(CSng(1) * CLng(2)); TypeName(CCur(1) + 0.5)",
         "Single|Double|Currency"},
        {R"(7.5 \ 2; -7 \ 2; -7 Mod 3; 19 Mod 6.7; True + True; Empty + 1)", "4|-3|-1|5|-2|1"},
        {R"("1" + "2"; "1" + 2; "3" * "4"; Empty + "a"; -"2")", "12|3|12|a|-2"},
        {"CCur(0.1) * 3 = CCur(0.3); CCur(-1.23456); #1/31/2024# + 1; #1/2/2024# - #1/1/2024#",
         "True|-1.2346|2/1/2024|1"},
        {"12 And 10; 12 Or 3; 5 Xor 1; Not 0; Not CByte(1); True And 6", "8|15|4|-1|254|6"},
    });
}

TEST(ScriptExpressions, NullIsUnknown)
{
    ExpectValues({
        {R"(IsNull(Null + 1); IsNull(Null = Null); IsNull(Not Null); Null & "a")", "True|True|True|a"},
        {"Null And False; Null Or True; False Imp Null; IsNull(Null And True)", "False|True|True|True"},
    });
}

TEST(ScriptExpressions, ComparisonDependsOnWhatIsLiteral)
{
    ExpectScripts({
        {R"(n = 10 : s = "10" : Echo n = s : Echo n < s : Echo s = 10 : Echo n = "10")",
         "False|True|True|True"},
        {R"(n = 10 : s = "9" : Echo s < 10 : Echo n < "9" : Echo "a" < n)", "True|True|False"},
        {R"(Echo "a" < "B" : Echo Empty = 0 : Echo Empty = "" : Echo 1 = True)", "False|True|True|False"},
        {"Set x = Nothing : Echo x Is Nothing : Echo CSng(0.1) = 0.1", "True|True"},
        {"x = 3 : Echo Exp(-x ^ 2 / 2) = Exp(4.5)", "True"},
    });
}

TEST(ScriptExpressions, TextThatIsNoNumberDoesNotCompareWithANumber)
{
    ExpectErrors(13, R"("ERR" > 5; 5 = "x"; "" < 0; 1 <> "1a")");
    ExpectScripts({
        {R"(s = "ERR" : If s > 5 Then Echo "taken")", "error 13 in 1"},
        {R"(On Error Resume Next : s = "" : b = s = 0 : Echo Err.Number & "/" & b)", "13/"},
    });
}

TEST(ScriptExpressions, TextMeetsABooleanAsItsWord)
{
    ExpectValues({
        {R"("True" = True; "-1" = True; "False" = False; "0" = False; "true" = True)",
         "True|False|True|False|False"},
    });
    ExpectScripts({{R"(b = True : Echo b = "True" : Echo "False" < b : Echo True < "x")", "True|True|True"}});
}

TEST(ScriptExpressions, FaultsHaveTheirNumbers)
{
    ExpectErrors(5, "(-8) ^ 0.5; 0 ^ -1");
    ExpectErrors(6, R"(0 / 0; 1e308 * 10; 3e9 \ 1; 3e9 And 1; CCur(9e14) * 2; #12/31/9999# + 1)");
    ExpectErrors(11, R"(1 / 0; 1 \ 0.4; 1 Mod 0)");
    ExpectErrors(13, R"("a" + 1; "" * 2; Array(1) & ""; Array(1) = 1; Not "x"; Unknown(1))");
    ExpectErrors(424, "1 Is Nothing; thing.Name");
}

}  // namespace vexo::script
