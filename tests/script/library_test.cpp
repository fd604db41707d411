#include "tests/script/script_support.h"

namespace vexo::script {

TEST(ScriptLibrary, ConversionsAndTypeTests)
{
    ExpectValues({
        {R"(CInt(0.5); CInt(1.5); CLng(-2.5); CInt(" 12.6 "); CInt(True); CByte(True))", "0|2|-2|13|-1|255"},
        {R"(CDbl("1,234.5"); CDbl("-1e2"); CLng("&H10"); CBool("false"); CBool(0.1))",
         "1234.5|-100|16|False|True"},
        {"Hex(255); Hex(-1); Hex(CLng(-1)); Oct(8); RGB(1, 2, 300)", "FF|FFFF|FFFFFFFF|10|16712193"},
        {R"(IsNumeric("1e3"); IsNumeric("80abc"); IsNumeric(""); IsNumeric(Empty); IsNumeric(Now))",
         "True|False|False|True|False"},
        {R"(IsDate("2024-02-29"); IsDate("2023-02-29"); IsDate(5); IsEmpty(x); IsArray(Array()))",
         "True|False|False|True|True"},
        {"VarType(Array()) - vbArray; VarType(Null); TypeName(Array()); TypeName(Now)",
         "12|1|Variant()|Date"},
        {"TypeName(vbRed); TypeName(vbBlack); TypeName(vbWhite); vbDatabaseCompare; vbMsgBoxHelpButton",
         "Long|Long|Long|2|16384"},
        {"vbMsgBoxRight; vbMsgBoxRtlReading; ScriptEngine; ScriptEngineMajorVersion & \".\" & "
         "ScriptEngineMinorVersion; TypeName(ScriptEngineBuildVersion)",
         "524288|1048576|VBScript|5.8|Long"},
        {R"(CBool("#TRUE#"); CBool("#false#"); TypeName(Round(True)); Round(False, 2))",
         "True|False|Boolean|False"},
    });
    ExpectScripts({{R"(If "#TRUE#" Then Echo 1 : Do While "#FALSE#" : Loop : Echo 2)", "1|2"}});
}

TEST(ScriptLibrary, Maths)
{
    ExpectValues({
        {"Int(-1.5); Fix(-1.5); Abs(-32768); Sgn(-0.1); Sqr(16); Int(-0.0)", "-2|-1|32768|-1|4|0"},
        {"Round(2.5); Round(3.5); Round(1.125, 2); Round(1e300, 20); Round(-0.4)", "2|4|1.12|1E+300|0"},
        {"4 * Atn(1); Log(Exp(2)); Sin(0) + Cos(0) + Tan(0)", "3.14159265358979|2|1"},
        {"Rnd(-3) = Rnd(-3); Rnd = Rnd(0); Rnd = Rnd; Int(Rnd)", "True|True|False|0"},
    });
}

TEST(ScriptLibrary, Strings)
{
    ExpectValues({
        {R"(Len("液位"); Len(123); Left("abc", 5); Right("abc", 2); Mid("abc", 2, 1); Mid("abc", 9))",
         "2|3|abc|bc|b|"},
        {R"(InStr("abab", "b"); InStr(3, "abab", "b"); InStr(1, "aB", "b", 1); InStr("a", "x"); InStr("a", ""))",
         "2|4|2|0|1"},
        {R"(InStrRev("abab", "ab"); InStrRev("abab", "ab", 3); InStrRev("a", "a", 5))", "3|1|0"},
        {R"(Replace("aXax", "x", "--"); Replace("aaaa", "a", "b", 2, 2); Replace("aX", "x", "", , , 1))",
         "aXa--|bba|a"},
        {R"(Trim(" a ") & LTrim(" b ") & RTrim(" c "); Len(Trim(vbTab)); UCase("a") & LCase("B"))",
         "ab  c|1|Ab"},
        {R"(String(2, "xy") & Space(1) & String(1, 65); StrReverse("abc"); Asc("A") & Chr(66) & ChrW(28082))",
         "xx A|cba|65B液"},
        {R"(StrComp("a", "B"); StrComp("a", "B", vbTextCompare); IsNull(Len(Null)))", "1|-1|True"},
        {R"(Join(Split("a,,b", ","), "+"); UBound(Split("")); Split("a b c", " ", 2)(1); LBound(Array()))",
         "a++b|-1|b c|0"},
        {R"(Join(Filter(Array("ab", "c"), "a")); Join(Filter(Array("ab", "c"), "a", False)))", "ab|c"},
        {"FormatNumber(1234567.125); FormatNumber(-0.5, 1, False, True); FormatNumber(1234.5, 0, , , False)",
         "1,234,567.13|(.5)|1235"},
        {"FormatPercent(0.256, 1); FormatCurrency(-2); FormatNumber(-0.001)", "25.6%|($2.00)|0.00"},
    });
}

TEST(ScriptLibrary, Dates)
{
    ExpectValues({
        {"Now; Date; Time(); Timer", "2/29/2024 1:05:09 PM|2/29/2024|1:05:09 PM|47109.5"},
        {"Year(Now) & Month(Now) & Day(Now); Hour(Now) & Minute(Now) & Second(Now)", "2024229|1359"},
        {"Weekday(Now); Weekday(Now, vbMonday); WeekdayName(1); MonthName(2, True)", "5|4|Sunday|Feb"},
        {R"(CDate("March 5, 24 12:30 am"); CDate("31/12/99"); CDbl(#2000-01-01 18:00#); CDate(-1.25))",
         "3/5/2024 12:30:00 AM|12/31/1999|36526.75|12/29/1899 6:00:00 AM"},
        {"DateSerial(2024, 14, 0); TimeSerial(12, -15, 0); DateValue(Now); TimeValue(Now)",
         "1/31/2025|11:45:00 AM|2/29/2024|1:05:09 PM"},
        {R"(DateAdd("m", 1, #1/31/2024#); DateAdd("yyyy", 1, Date); DateAdd("n", -1, Date))",
         "2/29/2024|2/28/2025|2/28/2024 11:59:00 PM"},
        {R"(DateDiff("yyyy", #12/31/2023#, #1/1/2024#); DateDiff("h", #1:59#, #2:00#); DateDiff("d", Now, #2/1/24#))",
         "1|1|-28"},
        {R"(DateDiff("w", #1/6/2024#, #1/7/2024#); DateDiff("ww", #1/6/2024#, #1/7/2024#))", "0|1"},
        {R"(DatePart("q", Now); DatePart("y", Now); DatePart("ww", #1/1/2021#, vbMonday, vbFirstFourDays))",
         "1|60|53"},
        {"FormatDateTime(Now, vbLongDate); FormatDateTime(Now, vbShortTime)",
         "Thursday, February 29, 2024|13:05"},
    });
}

TEST(ScriptLibrary, NullGivesNullOnlyWhereItIsTheSubject)
{
    ExpectValues({
        {R"(IsNull(Left(Null, 1)); IsNull(Mid(Null, 2)); IsNull(Trim(Null)); IsNull(UCase(Null)); IsNull(Len(Null)))",
         "True|True|True|True|True"},
        {R"(IsNull(InStr(Null, "a")); IsNull(InStr(1, "a", Null)); IsNull(StrComp("a", Null)); IsNull(Hex(Null)))",
         "True|True|True|True"},
        {R"(IsNull(Year(Null)); IsNull(DateAdd("d", 1, Null)); IsNull(DateDiff("d", Now, Null)); IsNull(DatePart("d", Null)))",
         "True|True|True|True"},
    });
    ExpectErrors(
        94,
        R"(Left("abc", Null); Mid("abc", Null); Right("abc", Null); InStr(Null, "a", "b"); Space(Null);)"
        R"(Replace(Null, "a", "b"); StrReverse(Null); Asc(Null); Chr(Null); Weekday(Now, Null);)"
        R"(DateAdd(Null, 1, Now); DateAdd("d", Null, Now); DateSerial(Null, 1, 1); MonthName(Null);)"
        R"(DateValue(Null); StrComp("a", "b", Null); InStrRev(Null, "a", Null); InStrRev(Null, "a", 1, Null);)"
        R"(InStrRev("abc", "a", 9, Null); InStr(9, "a", "b", Null); Join(Null))");
    ExpectErrors(13, "FormatNumber(Null); FormatCurrency(Null); FormatPercent(Null); FormatDateTime(Null)");
}

TEST(ScriptLibrary, WrongArgumentsAreErrors)
{
    ExpectErrors(5, R"(Sqr(-1); Log(0); Mid("a", 0); Left("a", -1); Asc(""); Chr(256); MonthName(13);)"
                    R"(DateAdd("x", 1, Now); DateAdd("yyyy", 9000, Now); DateSerial(0, -30000, 1);)"
                    R"(Right(Null, -1); Mid(Null, -1, -1); Weekday(Null, -1); Round(True, -1))");
    ExpectErrors(6, R"(CInt(32767.5); CByte(-1); CLng(1e300); CSng(1e39); CDbl("1e999"); Exp(1000))");
    ExpectErrors(13, R"(CInt("12x"); CDate("soon"); CBool("yes"); UBound(1); Join(1); Join(Array(1, Null)))");
    ExpectErrors(94, "CStr(Null); CInt(Null); Sqr(Null)");
    ExpectErrors(429, R"(CreateObject("Any.Thing"); GetObject("file"))");
    EXPECT_EQ(
        ScriptBench().interpreter.Run(uR"(Set fs = CreateObject("Scripting.FileSystemObject"))")->description,
        "Objects of other programs, files and processes are not available to scripts: 'CreateObject'");
    ExpectErrors(445, R"(InputBox("1"))");
    ExpectErrors(450, "Len(); Len(1, 2)");
    // A conversion's result cannot be dropped.
    ExpectScripts({
        {"Call CInt(1)", "error 458 in 1"},
        {"CStr 1", "error 458 in 1"},
        {"Call CDate(Now)", "error 458 in 1"},
        {"Call Len(1) : Hex 1 : Echo 0", "0"},
    });
}

}  // namespace vexo::script
