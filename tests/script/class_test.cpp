#include "script/syntax/parser.h"
#include "tests/script/script_support.h"

namespace vexo::script {

namespace {

/// A class with each kind of member, and Echoes from its events.
const QString kTank = R"(
Class Tank
    Public Name
    Private m_level
    Dim m_history(2)
    Private Sub Class_Initialize
        m_level = 5 : Name = "T"
        Echo "init"
    End Sub
    Private Sub Class_Terminate
        Echo "bye " & Name
    End Sub
    Public Property Get Level
        Level = m_level
    End Property
    Public Property Let Level(value)
        If value < 0 Then Err.Raise 5
        m_history(0) = m_level
        m_level = value
    End Property
    Function Twice(x)
        Twice = x * 2 + Level
    End Function
    Sub Fill(n)
        Level = n
        Me.Name = "F" & n
    End Sub
    Property Get History(i)
        History = m_history(i)
    End Property
    Private Function Secret
        Secret = 42
    End Function
    Function Reveal
        Reveal = Secret + Me.Secret
    End Function
End Class
)";

}  // namespace

TEST(ScriptClasses, MembersPropertiesAndEvents)
{
    ExpectScripts({
        {kTank + "Set t = New Tank : Echo t.Level : t.Level = 7 : Echo t.Level & t.Name & t.History(0)",
         "init|5|7T5"},
        {kTank + "Set t = New Tank : Echo t.Twice(1) : t.Fill 3 : Echo t.Level & t.Name : Echo t.Reveal",
         "init|7|3F3|84"},
        {kTank + "Set t = New Tank : Call t.Fill(2) : t.Fill(4) : Echo t.Twice (1) + 1", "init|7"},
        {kTank + "Echo TypeName(New Tank) : Echo 1", "init|Tank|bye T|1"},
        {kTank + "Set t = New Tank : Echo TypeName(t) & VarType(t) & IsObject(t) & IsObject(Nothing)",
         "init|Tank9TrueTrue"},
    });
}

TEST(ScriptClasses, ReferencesAndTermination)
{
    ExpectScripts({
        // The last reference to go ends the object, once, after the statement that let it go.
        {kTank +
             "Set a = New Tank : Set b = a : Echo a Is b : Set a = Nothing : Echo 1 : b.Name = 2 : Set b = 0",
         "init|True|1|error 424 in 38"},
        {kTank + "Sub Use : Dim t : Set t = New Tank : t.Name = \"local\" : End Sub : Use : Echo 1",
         "init|bye local|1"},
        {kTank + "Set a = New Tank : Set a = New Tank : Echo 1", "init|init|bye T|1"},
        {kTank + "Dim list(1) : Set list(0) = New Tank : list(0).Name = \"x\" : Erase list : Echo 1",
         "init|bye x|1"},
        {"Class C : Public Other : Sub Class_Terminate : Echo \"bye\" : End Sub : End Class\n"
         "Set a = New C : Set b = New C : Set a.Other = b : Set b.Other = a : Set a = Nothing : Set b = "
         "Nothing",
         ""},
        {"Class N : Public Link : End Class\n"
         "Set head = Nothing : For i = 1 To 200000 : Set n = New N : Set n.Link = head : Set head = n : Next "
         ": Set n = Nothing\n"
         "Set head = Nothing : Echo 1",
         "1"},
        {"Class C : Sub Class_Terminate : Set keep = Me : Echo \"bye\" : End Sub : End Class\n"
         "Dim keep : Set c = New C : Set c = Nothing : Echo TypeName(keep) : Set keep = Nothing : Echo 1",
         "bye|C|1"},
        {"Class C : Sub Class_Terminate : Err.Raise 5 : End Sub : End Class\n"
         "Set c = New C : Set c = Nothing : Echo Err.Number",
         "0"},
        {"Class C : Sub Class_Terminate : On Error Resume Next : Exit Sub : End Sub : End Class\n"
         "On Error Resume Next : x = 1 / 0 : Set c = New C : Set c = Nothing : Echo Err.Number",
         "11"},
    });
}

TEST(ScriptClasses, ErrorsOfObjects)
{
    ExpectScripts({
        {kTank + "Set t = New Tank\nx = t.Secret", "init|error 438 in 39"},
        {kTank + "Set t = New Tank\nx = t.m_level", "init|error 438 in 39"},
        {kTank + "Set t = New Tank\nt.Missing = 1", "init|error 438 in 39"},
        {kTank + "Set t = New Tank\nt.History(1) = 1", "init|error 450 in 39"},
        {kTank + "Set t = New Tank\nt.Level = -1", "init|error 5 in 17"},
        {kTank + "Set t = New Tank\nx = t", "init|error 438 in 39"},
        {kTank + "Set t = New Tank\nx = t + 1", "init|error 438 in 39"},
        {"Set t = Nothing\nt.Run", "error 424 in 2"},
        {"t = 5\nx = t.Level", "error 424 in 2"},
        {"Set t = 5", "error 424 in 1"},
        {"x = Nothing", "error 91 in 1"},
        {"Set t = New Pump", "error 506 in 1"},
        {"Class C : Property Let P(v) : End Property : Sub M : Show P : End Sub : End Class\n"
         "Sub Show(v) : End Sub : Set c = New C\nc.M",
         "error 438 in 1"},
        {"Set t = Nothing : Echo t Is Nothing : Echo TypeName(t)", "True|Nothing"},
    });
}

TEST(ScriptClasses, ADefaultMemberGivesTheObjectsValue)
{
    const QString sensor = "Class Sensor : Private m : Sub Class_Initialize : m = 60 : End Sub\n"
                           "Public Default Property Get Value : Value = m : End Property : End Class\n"
                           "Class Label : Public Default Function Text : Text = \"pump\" : End Function\n"
                           "End Class\nSet s = New Sensor : Set l = New Label\n";
    ExpectScripts({
        {sensor + "If s > 50 Then Echo CBool(s) & Hex(s) & (s + 1) & -s", "True3C61-60"},
        {sensor + "x = s : Echo TypeName(x) & TypeName(s) & IsObject(s) & (s Is s) : Echo l & UCase(l)",
         "IntegerSensorTrueTrue|pumpPUMP"},
        {sensor + "Select Case s : Case 60 : Echo 1 : End Select : For i = s To 61 : Echo i : Next\n"
                  "Dim a(60) : a(s) = 2 : Echo a(60) : Echo Array(s)(0) Is s",
         "1|60|61|2|True"},
        // A default that gives an object gives that object's value in turn.
        {sensor + "Class Box : Public Default Property Get Item : Set Item = New Sensor : End Property\n"
                  "End Class\nSet b = New Box : Echo b * 2",
         "120"},
        {"Class C : Public Default Sub Run : End Sub : End Class\nSet c = New C\nx = c", "error 13 in 3"},
    });
}

TEST(ScriptClasses, PropertySetAndObjectsInMembers)
{
    ExpectScripts({
        {"Class Box\nPrivate m_item\nProperty Set Item(o) : Set m_item = o : End Property\n"
         "Property Get Item : Set Item = m_item : End Property\nEnd Class\n"
         "Set b = New Box : Set b.Item = New Box : Echo TypeName(b.Item) : Set b.Item.Item = b : "
         "Echo b.Item.Item Is b\nb.Item = 1",
         "Box|True|error 450 in 7"},
        {"Class G\nPrivate m_cells(3)\nProperty Let Cell(i, v) : m_cells(i) = v : End Property\n"
         "Property Get Cell(i) : Cell = m_cells(i) : End Property\nEnd Class\n"
         "Set g = New G : g.Cell(2) = 7 : Echo g.Cell(2) : For Each o In Array(g) : Echo TypeName(o) : Next",
         "7|G"},
        {"Class P : Public X, Y(1) : End Class\nSet p = New P : p.Y(1) = 3 : p.X = p.Y(1) + 1 : Echo p.X & "
         "p.Y(1)\n"
         "p.Y = 0",
         "43|error 13 in 3"},
        {"Class L\nDim items()\nSub Add(v) : n = Count : ReDim Preserve items(n) : items(n) = v : End Sub\n"
         "Function Count : On Error Resume Next : Count = 0 : Count = UBound(items) + 1 : End Function\n"
         "End Class\nSet l = New L : l.Add 5 : l.Add 6 : Echo l.Count & l.items(1)",
         "26"},
    });
}

TEST(ScriptClasses, WithBlocks)
{
    ExpectScripts({
        {kTank + "Set t = New Tank\nWith t\n.Name = \"W\" : .Level = 2\nEcho .Name & .Twice(1)\n.Fill 1\n"
                 "With New Tank : Echo .Name : End With\nEcho .Name\nEnd With",
         "init|W4|init|T|bye T|F1"},
        {"With Array(1)\nEnd With : Echo 1", "1"},
        {"With 5\n.x = 1\nEnd With", "error 424 in 2"},
        {"Sub S : With Nothing : Exit Sub : End With : End Sub : S : Echo 1", "1"},
    });
}

TEST(ScriptClasses, AClassLivesFromRunToRun)
{
    ScriptBench bench;
    EXPECT_FALSE(bench.interpreter.Run(*Parse(u"Class Counter : Public N : End Class", "Types").program));
    EXPECT_EQ(bench.Run("Set c = New Counter : c.N = 3"), "");
    EXPECT_EQ(bench.Run("c.N = c.N + 1 : Echo c.N"), "4");
}

TEST(ScriptClasses, ParenthesisedCallees)
{
    ExpectScripts({
        {"a = Array(5, 6) : y = (a)(1) : Echo y : Call (a)(0) : Echo (Array(7))(0)", "6|7"},
        // A procedure in parentheses is called with the lists after them.
        {"Function F(x) : F = x * 2 : End Function : Sub G(x) : Echo \"G\" & x : End Sub\n"
         "Echo (F)(3) : Call (G)(4) : Set r = GetRef(\"F\") : Echo (r)(5) + 1 : Echo ((F))(Array(6)(0))",
         "6|G4|11|12"},
        {"Function F : F = Array(8, 9) : End Function\ny = (F)(1)", "error 450 in 2"},
    });
}

TEST(ScriptCode, EvalAndExecuteRunTextInTheCallersScope)
{
    ExpectScripts({
        {R"~(x = 3 : Echo Eval("x * 2 + 1") : Echo Eval("x = 3") : Echo TypeName(Eval("Array(1)")))~",
         "7|True|Variant()"},
        {R"(Sub S(a) : Dim b : b = 2 : Execute "a = a + b : c = 5" : Echo a & c : End Sub : S 1 : Echo IsEmpty(c))",
         "35|True"},
        {R"(Sub S : Dim x : x = 1 : ExecuteGlobal "x = 9" : Echo x : End Sub : S : Echo x)", "1|9"},
        {"Execute \"Function Sq(n) : Sq = n * n : End Function\" : Echo Sq(4)", "16"},
        {"ExecuteGlobal \"Class K : Public V : End Class\" : Set k = New K : k.V = 2 : Echo k.V", "2"},
        {"Class C : Public N : Function Twice : Twice = Eval(\"N * 2\") : End Function : End Class\n"
         "Set c = New C : c.N = 4 : Echo c.Twice : Execute \"c.N = 1\" : Echo c.N",
         "8|1"},
        {"x = 1\nExecute \"x = 2\" & vbCrLf & \"x = 1 / 0\"", "error 11 in 2"},
        {"x = 1\nExecute \"If x Then\"", "error 1002 in 2"},
        {"On Error Resume Next\nx = Eval(\"1 +\") : Echo Err.Number : Echo Eval(\"Err.Number\")",
         "1002|1002"},
        {"Echo Eval(\"1\", 2)", "error 450 in 1"},
    });
}

TEST(ScriptCode, AProcedureOrVariableThatTextReplacesLivesOnWhileInUse)
{
    ExpectScripts({
        {R"(Execute "Sub A : Execute ""Sub A : Echo 2 : End Sub"" : Echo 1 : End Sub" : A : Set g = GetRef("A") : g)",
         "1|2"},
        {R"(Execute "Sub A : Set f = Nothing : ExecuteGlobal ""Dim A"" : Echo 1 : End Sub")"
         "\nSet f = GetRef(\"A\") : f : Echo IsEmpty(A)",
         "1|True"},
        {"For i = 1 To 2 : Execute \"Sub A : Echo \" & i & \" : End Sub\" : A : Next", "1|1"},
        // A frame keeps what a name meant when it was first used there.
        {"x = 1\nSub S : ExecuteGlobal \"Sub x : Echo 2 : End Sub\" : x : End Sub\nS : Echo x : x = 3 : Echo "
         "x",
         "2|1|3"},
    });
}

TEST(ScriptCode, GetRefCallsTheProcedure)
{
    ExpectScripts({
        {"Function Add(a, b) : Add = a + b : End Function\nSub Show(v) : Echo v : End Sub\n"
         "Set f = GetRef(\"add\") : Set s = GetRef(\"Show\") : Echo f(1, 2) : s 5 : Call s(6) : Echo "
         "TypeName(f)",
         "3|5|6|Object"},
        {"Sub Bump(v) : v = v + 1 : End Sub : Set b = GetRef(\"Bump\") : n = 1 : b n : Echo n", "2"},
        // What the variable gives, passed on to a procedure, is a value and no element of an array.
        {"Function Add(a, b) : Add = a + b : End Function : Sub Show(v) : Echo v : End Sub\n"
         "Set f = GetRef(\"Add\") : Set s = GetRef(\"Show\") : Show f(1, 2) : s f(3, 4) : Show (f(5, 6))",
         "3|7|11"},
        {"Set f = GetRef(\"Nowhere\")", "error 5 in 1"},
        {"Sub S : End Sub : Set f = GetRef(\"S\")\nx = f()", "error 13 in 2"},
        {"Sub S : End Sub : Set f = GetRef(\"S\")\nf.Run", "error 438 in 2"},
    });
}

}  // namespace vexo::script
