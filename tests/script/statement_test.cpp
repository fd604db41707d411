#include "script/syntax/parser.h"
#include "tests/script/script_support.h"

namespace vexo::script {

TEST(ScriptStatements, LinesCommentsAndCase)
{
    ExpectScripts({
        {"total = 1 + _ \r\n 2 ' three\r\nREM Echo 0\r\n: ECHO Total :: echo TOTAL : Rem x", "3|3"},
        {"x = 1 + _\n 1\r\nx = 1 / 0", "error 11 in 3"},
        {"step = 2 : error = 3 : remark = 4 : Echo step + error + remark", "9"},
        {"", ""},
    });
}

TEST(ScriptStatements, Branches)
{
    ExpectScripts({
        {"If 1 Then Echo 1 : Echo 2 Else Echo 3 : Echo 4\nEcho 5", "1|2|5"},
        {"If 0 Then Echo 1 : Echo 2 Else Echo 3 : Echo 4\nIf Null Then Echo 5", "3|4"},
        {"If 1 Then If 0 Then Echo 1 Else Echo 2\nIf 1 Then Echo 3 End If", "2|3"},
        {"For i = 1 To 3\nIf i = 1 Then ' first\nEcho 10\nElseIf i = 2 Then\nEcho 20\nElse\nEcho 30\nEnd "
         "If\nNext",
         "10|20|30"},
        {"For Each v In Array(2, \"x\", 9)\nSelect Case v\nCase \"1\", \"2\": Echo \"low\"\nCase \"x\", "
         "2\nEcho "
         "\"x\"\n"
         "Case Else: Echo \"other\"\nEnd Select\nNext",
         "low|x|other"},
    });
}

TEST(ScriptStatements, Loops)
{
    ExpectScripts({
        {"For i = 5 To 1 Step -2 : Echo i : Next : Echo i", "5|3|1|-1"},
        {"For i = 1 To 0 : Echo i : Next : For x = 0 To 1 Step 0.5 : Echo x : Next", "0|0.5|1"},
        {"n = 4 : For i = 1 To n : n = 0 : Echo i : i = i + 1 : Next", "1|3"},
        {"For i = 32767 To 32768 : Echo i : Next", "32767|32768"},
        {"Do While i < 2 : i = i + 1 : Loop : Do : i = i + 1 : Loop Until True : Echo i", "3"},
        {"Do Until True : Echo 0 : Loop : While i < 2 : i = i + 1 : Echo i : Wend", "1|2"},
        {"Do : For i = 1 To 3 : While True : Exit Do : Wend : Next : Echo 0 : Loop : Echo i", "1"},
        {"For i = 1 To 2 : For j = 1 To 9 : Exit For : Next : Echo i & j : Next", "11|21"},
        {"For Each e In 5 : Next", "error 451 in 1"},
    });
}

TEST(ScriptStatements, Arrays)
{
    ExpectScripts({
        {"Dim a(1, 2) : a(1, 0) = 1 : a(0, 1) = 2 : For Each e In a : s = s & e & \".\" : Next : Echo s",
         ".1.2...."},
        {"a = Array(1, Array(2)) : b = a : b(1)(0) = 5 : Echo a(1)(0) & b(1)(0)", "25"},
        {"a = Array(1) : a(0) = a : Echo a(0)(0)", "1"},
        {"ReDim a(1, 1) : a(1, 1) = 7 : ReDim Preserve a(1, 5) : Echo a(1, 1) : ReDim a(0) : Echo a(0)",
         "7|"},
        {"ReDim a(1, 1)\nReDim Preserve a(2, 1)", "error 9 in 2"},
        {"Dim a(1) : a(0) = 1 : Erase a : Echo UBound(a) & a(0)\nReDim a(2)", "1|error 10 in 2"},
        {"Dim a(1) : On Error Resume Next : ReDim a(1) : Echo Err.Number : Err.Clear : ReDim a(\"x\")\n"
         "Echo Err.Number : Err.Clear : ReDim Preserve a(1e10) : Echo Err.Number",
         "10|10|10"},
        {"Dim a() : ReDim a(1) : Erase a\nEcho UBound(a)", "error 9 in 2"},
        {"Dim a(1)\na(2) = 0", "error 9 in 2"},
        {"Dim a(1)\nEcho a(0, 0)", "error 9 in 2"},
    });
}

TEST(ScriptStatements, Declarations)
{
    ExpectScripts({
        {"Echo B : Const A = 2, B = -A * 3 : Dim list(A) : Echo UBound(list)\nA = 1", "-6|2|error 501 in 2"},
        {"Option Explicit\nDim a : a = 1 : ReDim r(1)\nb = 2", "error 500 in 3"},
        {"Option Explicit\nSub S\nReDim r(1) : r(0) = 1\nEcho y\nEnd Sub\nS", "error 500 in 4"},
        {"Dim Len : Len = 1 : Dim Len : Echo Len\nvbCr = 2", "1|error 501 in 2"},
    });
}

TEST(ScriptStatements, ArgumentsGoByReferenceUnlessToldOtherwise)
{
    const QString bump = "Sub Bump(a, ByVal b) : a = a + 1 : b = b + 1 : End Sub : x = 0 : y = 0\n";
    ExpectScripts({
        {bump + "Bump x, y : Call Bump(x, y) : Echo x & y", "20"},
        {bump + "Bump (x), y : Bump x + 0, y : Const C = 1 : Bump C, y : Echo x", "0"},
        {bump + "Dim a(1) : Bump a(1), a(0) : Echo a(0) & \"/\" & a(1)", "/1"},
        {bump + "Bump x", "error 450 in 2"},
        {"Sub S(a, b) : a = 1 : Echo b : End Sub : S x, x", "1"},
        {"Sub S(e)\nReDim a(0)\ne = 1\nEnd Sub\nReDim a(9) : S a(9)", "error 9 in 3"},
        {"Sub Grow(list()) : ReDim Preserve list(3) : End Sub : a = Array(1) : Grow a : Echo UBound(a)", "3"},
    });
}

TEST(ScriptStatements, Procedures)
{
    ExpectScripts({
        {"Echo F(10)\nFunction F(n)\nF = 1\nIf n = 0 Then Exit Function\nF = F * n * F(n - 1)\nEnd Function",
         "3628800"},
        {"Function Two : Two = Array(1, 2) : Echo 0 : End Function : Two : Two() : Echo Two()(1)", "0|0|0|2"},
        {"g = 1 : h = 1\nSub S : Dim h : g = 2 : h = 2 : own = 2 : End Sub\nS : Echo g & h & own", "21"},
        {"Function D(n) : D = 0\nIf n Then D = D(n - 1) + 1\nEnd Function : Echo D(1000)", "1000"},
        {"Echo (1 + 2) * 3 : Echo(4) : Echo -1", "9|4|-1"},
        {"Missing 1", "error 13 in 1"},
    });
}

TEST(ScriptStatements, OnErrorAndErr)
{
    ExpectScripts({
        {"On Error Resume Next : x = 5 : x = 1 / 0 : Echo x & Err.Number & Err.Description : Err.Clear : "
         "Echo Err",
         "511Division by zero|0"},
        {"On Error Resume Next : x = 1 / 0 : On Error GoTo 0 : Echo Err.Number\nErr.Raise 77",
         "0|error 77 in 2"},
        {"Sub S : Err.Raise 1000, \"me\", \"why\" : Echo 0 : End Sub\n"
         "On Error Resume Next : S : Echo Err.Number & Err.Source & Err.Description",
         "1000mewhy"},
        {"Sub S : On Error Resume Next : x = 1 / 0 : End Sub\nS : Echo Err.Number\nx = 1 / 0",
         "11|error 11 in 3"},
        {"On Error Resume Next : For i = 1 To 2 : x = 1 / 0 : Echo i : Next\nIf 1 / 0 Then Echo 3", "1|2|3"},
        {"Err.Number = 9 : Echo Err.Number\nErr.Explode", "9|error 438 in 2"},
        {"If False Then\nElseIf \"x\" Then\nEnd If", "error 13 in 2"},
    });
}

TEST(ScriptStatements, ALoopWhoseHeaderFailsRunsItsBodyOnceUnderResumeNext)
{
    ExpectScripts({
        {"On Error Resume Next\nFor i = 1 To \"x\"\nEcho \"in\" & Err.Number\nNext\nEcho \"out\" & "
         "Err.Number",
         "in13|out13"},
        {"On Error Resume Next\nFor Each e In 5 : Echo Err.Number : Next : Echo Err.Number", "451|451"},
        {"On Error Resume Next\nFor Each e In 5\nExit For\nEcho 1\nNext\nEcho 2", "2"},
        {"On Error Resume Next\nFor i = 1 / 0 To 2 : For j = 1 To 2 : Echo j : Next : Next : Echo i", "1|2|"},
        {"For Each e In 5 : Echo 0 : Next", "error 451 in 1"},
    });
}

TEST(ScriptStatements, ErrIsTheEngineErrorObject)
{
    ExpectScripts({
        {"On Error Resume Next : x = Unknown(1) : Echo Err.Number & \"/\" & Err.Description",
         "13/Type mismatch"},
        {"On Error Resume Next : Err.Raise 1000, \"me\", \"why\", \"h.chm\", 7 : Err.Raise 1001\n"
         "Echo Err.Number & Err.Source & Err.Description & Err.HelpFile & Err.HelpContext",
         "1001mewhyh.chm7"},
        {"On Error Resume Next : Err.Raise 11 : Echo Err.Source & \"/\" & Err.Description & \"/\" & "
         "Err.HelpFile",
         "Script runtime error/Division by zero/"},
        {"On Error Resume Next : Err.Raise 7 : Err.Clear : Err.Raise 9 : Echo Err.Description",
         "Subscript out of range"},
        {"On Error Resume Next : Err.HelpFile = \"f\" : Err.HelpContext = 3 : Echo Err.HelpFile & "
         "Err.HelpContext",
         "f3"},
        {"On Error Resume Next\nErr.Raise 65536 : Echo Err.Number : Err.Raise 0 : Echo Err.Number\n"
         "Err.Raise vbObjectError + 1 : Echo Err.Number - vbObjectError : Err.Raise 65535 : Echo Err.Number",
         "5|5|1|65535"},
        {"x = Unknown(1)", "error 13 in 1"},
        // An object, whose value is its number.
        {"On Error Resume Next : Err.Raise 6 : Echo TypeName(Err) & IsObject(Err) & Err : x = Err\n"
         "Echo TypeName(x) & (Err + 1) : If Err Then Echo \"set\"",
         "ErrObjectTrue6|Long7|set"},
        {"On Error Resume Next : Set e = Err : e.Raise 9 : Echo e.Number & e.Description : e.Clear\n"
         "Echo Err.Number : e.Number = 3 : Echo Err : With Err : .Raise 5 : Echo .Description : End With",
         "9Subscript out of range|0|3|Invalid procedure call or argument"},
        // A standard result that stands for an error of the language is raised as that error.
        {"On Error Resume Next : Err.Raise &H8007000E& : Echo Err.Number & Err.Description\n"
         "Err.Clear : Err.Raise &H80020005& : Echo Err.Number & Err.Description",
         "7Out of memory|13Type mismatch"},
    });
    EXPECT_EQ(ScriptBench().interpreter.Run(u"x = Unknown(1)")->description, "Type mismatch: 'Unknown'");
}

TEST(ScriptSyntax, ErrorsGiveLineAndReason)
{
    const struct {
        QString source;
        int line;
        const char* reason;
    } cases[] = {
        {"x = 1\nIf x\nEnd If", 2, "Expected 'Then'"},
        {"If x Then\ny = 1\n\n", 2, "Expected 'End If'"},
        {"For i = 1 To 2\nLoop", 2, "Expected 'Next'"},
        {"x = 1\nWend", 2, "Unexpected 'Wend'"},
        {"x = \"abc\ny = 1", 1, "Unterminated string constant"},
        {"x = (1 + 2", 1, "Expected ')'"},
        {"x = 1 2", 1, "Expected end of statement"},
        {"x = #2/30/2024#", 1, "Invalid date"},
        {"x = 1 ? 2", 1, "Invalid character"},
        {"Dim Next", 1, "Expected identifier"},
        {"n = 1\nDim a(n)", 2, "Expected a constant"},
        {"Const A = 1\nDim a", 2, "Name redefined: 'a'"},
        {"S(1, 2)", 1, "Cannot use parentheses when calling a Sub"},
        {"Do\nSub S\nExit Do\nEnd Sub\nLoop", 3, "Invalid 'Exit' statement"},
        {"Sub A\nSub B", 2, "A procedure cannot stand inside another"},
        {"On Error GoTo label", 1, "Expected 'Resume Next' or 'GoTo 0'"},
        {"Class Tank\nx = 1\nEnd Class", 2,
         "Expected 'Dim', 'Public', 'Private', 'Sub', 'Function' or 'Property'"},
        {"Class Tank\nSub S\n", 2, "Expected 'End Sub'"},
        {"Class Tank\nDim a\n", 2, "Expected 'End Class'"},
        {"Class T\nDim a\nSub A\nEnd Sub\nEnd Class", 2, "Name redefined: 'a'"},
        {"Sub S\nClass T\nEnd Class\nEnd Sub", 2, "A class cannot stand inside a procedure"},
        {"Class T\nProperty Value\nEnd Class", 2, "Expected 'Get', 'Let' or 'Set'"},
        {"Class T\nPrivate Default Function F\nEnd Function\nEnd Class", 2,
         "'Default' specification must also specify 'Public'"},
        {"Class T\nPublic Default Property Let P(v)\nEnd Property\nEnd Class", 2,
         "'Default' specification can only be on Property Get, Function or Sub"},
        {"Class T\nPublic Default Sub A : End Sub\nPublic Default Sub B : End Sub\nEnd Class", 3,
         "Cannot have multiple default property/method in a Class"},
        {"x = 1\n.Name = 2", 2, "Invalid or unqualified reference"},
        {"With x\nSub S\n.a = 1\nEnd Sub\nEnd With", 3, "Invalid or unqualified reference"},
        {"Const C = New T", 1, "Expected a constant"},
        {"Set 5 = x", 1, "Expected identifier"},
        {"x = " + QString("(").repeated(50000), 1, "Nested too deeply"},
        {QString("Do : ").repeated(50000), 1, "Nested too deeply"},
        {"x = 1" + QString("+1").repeated(50000), 1, "Expression too complex"},
    };
    for (const auto& c : cases) {
        const ScriptError error = Parse(c.source).error.value_or(ScriptError());
        EXPECT_EQ(error.description, c.reason) << c.source.left(80);
        EXPECT_EQ(error.line, c.line) << c.source.left(80);
    }
}

}  // namespace vexo::script
