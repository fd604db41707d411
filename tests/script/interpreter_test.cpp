#include "script/syntax/parser.h"
#include "tests/script/script_support.h"

#include <QProcess>

#include <sys/resource.h>

namespace vexo::script {

TEST(ScriptInterpreter, ProjectVariablesAreReadAndWrittenWhereTheyAreUsed)
{
    ExpectScripts({
        {"If Level > 5 Then Pump = 1 Else Valve = 0", "pump:=1"},
        {"Level2 = Level", "level2:=10"},
        {"Do While LEVEL < 12 : Level = level + 1 : Loop", "level:=11|level:=12"},
        {"Echo \"Level\" ' Level = 0", "Level"},
        {"Echo Valve & TypeName(Valve) & TypeName(Level) : Pump = True : Pump = 2.5",
         "1IntegerDouble|pump:=-1|pump:=2"},
        {"Echo 液位 + [Tank.1] : Echo Hour & Hour(Now)", "7|713"},
        {"Sub Clear(v) : v = 0 : End Sub : Sub Show(v) : Echo v : End Sub : Show Level : Clear Level",
         "10|level:=0"},
        {"Sub S(Pump) : Dim Level : Level = 1 : Pump = 1 : End Sub : S 0", ""},
        {"Dim Level : Level = 1", "level:=1"},
        {"\nConst Level = 1", "error 1041 in 2"},
        {"Level = \"high\"", "error 13 in 1"},
        {"Level(1) = 2", "error 13 in 1"},
        {"Pump = 40000", "error 6 in 1"},
    });
}

TEST(ScriptInterpreter, MyObjectAndMsgBoxReachTheHost)
{
    ExpectScripts({
        {R"(SetYCValue "Level", MyObject.GetYCValue("Level") / 4)", "level:=2.5"},
        {R"(Call myobject.SetYXValue("Pump", GetYXValue("Valve")))", "pump:=1"},
        {R"(Echo GetYCValue("Pump") & GetYXValue("none") : SetYCValue "Pump", 1)", "00"},
        {"Sleeps 50 : MyObject.Sleeps(-1) : Echo ShowResult(1)",
         "sleep 50|sleep 0|box Script syntax check through!//0|0"},
        {R"(Echo MsgBox("Go?", vbYesNo + vbQuestion, "Pump") = vbYes : MsgBox 1, , "T")",
         "box Go?/Pump/36|True|box 1/T/0"},
    });
}

TEST(ScriptInterpreter, GlobalsLiveFromRunToRun)
{
    ScriptBench bench;
    const QString counter = "Const One = 1 : Dim n, a(1) : n = n + One : a(1) = a(1) + 2 : Echo n & a(1)";
    EXPECT_EQ(bench.Run(counter), "12");
    EXPECT_EQ(bench.Run(counter), "24");

    EXPECT_FALSE(
        bench.interpreter.Run(*Parse(u"Function Share(d)\nShare = n / d\nEnd Function", "Tools").program));
    EXPECT_EQ(bench.Run("Option Explicit : Echo Share(4)"), "0.5");
    const auto error = bench.interpreter.Run(*Parse(u"Echo Share(0)", "Caller").program);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->script, "Tools");
    EXPECT_EQ(error->line, 2);
}

TEST(ScriptInterpreter, RunawayScriptsAreErrors)
{
    ExpectScripts({
        {"Sub S : S : End Sub : S", "error 28 in 1"},
        {"Function F : F = F()" + QString(" + 1").repeated(990) + " : End Function : F", "error 28 in 1"},
        {"\nDim a(100000, 100000, 100000, 100000)", "error 7 in 2"},
        {"ReDim a(2147483647)", "error 7 in 1"},
        {"s = \"x\" : Do : s = s & s : Loop", "error 14 in 1"},
        {"s = Space(2000000000)", "error 14 in 1"},
        {"s = Replace(Space(100000), \" \", Space(100000))", "error 14 in 1"},
        {"Dim a(9999) : For i = 0 To 9999 : a(i) = Space(9000000) : Next", "error 7 in 1"},
        {"For i = 1 To 100000 : a = Array(a) : Next : a = 0 : Echo a", "0"},
    });
}

TEST(ScriptInterpreter, StopEndsAScriptThatIgnoresErrors)
{
    ScriptBench bench;
    std::stop_source stop;
    bench.interpreter.DefineTextProcedure("PressStop", [&stop](const QString&) { stop.request_stop(); });
    EXPECT_EQ(
        bench.Run("On Error Resume Next : Do : Pump = 1 : PressStop 0 : Pump = 2 : Loop", stop.get_token()),
        "pump:=1");
}

TEST(ScriptInterpreter, StopEndsTheCodeOfClassesAndTexts)
{
    for (const QString& script : {
             QString("Class C : Sub Run : Do : Pump = 1 : PressStop 0 : Loop : End Sub : End Class\n"
                     "Set c = New C : c.Run"),
             QString("Class C : Sub Class_Initialize : On Error Resume Next : Do : Pump = 1 : PressStop 0 : "
                     "Loop : End Sub : End Class\nSet c = New C"),
             QString(
                 "Class C : Sub Class_Terminate : Do : Pump = 1 : PressStop 0 : Loop : End Sub : End Class\n"
                 "Set c = New C : Set c = Nothing : Pump = 2"),
             QString("Class C : Property Get P : While True : Pump = 1 : PressStop 0 : Wend : End Property\n"
                     "End Class\nSet c = New C : With c : x = .P : End With"),
             QString(R"(On Error Resume Next : Execute "Do : Pump = 1 : PressStop 0 : Loop")"),
             QString(R"(ExecuteGlobal "Sub S : Pump = 1 : PressStop 0 : S : End Sub" : S)"),
             QString(
                 R"(Function F : Pump = 1 : PressStop 0 : F = 1 : End Function : Do : x = Eval("F") : Loop)"),
         }) {
        ScriptBench bench;
        std::stop_source stop;
        bench.interpreter.DefineTextProcedure("PressStop", [&stop](const QString&) { stop.request_stop(); });
        EXPECT_EQ(bench.Run(script, stop.get_token()), "pump:=1") << script;
        // The interpreter stays usable, and frees what the stopped run left.
        EXPECT_EQ(bench.Run("Set c = Nothing : Echo 1"), "1");
    }
}

TEST(ScriptDriver, PrintsEchoesAndReportsTheFaultyLine)
{
    const ScratchProgramFolder folder;
    const auto run = [&folder](const QByteArray& source) {
        QProcess driver;
        driver.start(QCoreApplication::applicationDirPath() + "/vbs_driver", {folder.Write("a.srp", source)});
        EXPECT_TRUE(driver.waitForFinished(120'000));
        return QByteArray::number(driver.exitCode()) + ' ' + driver.readAllStandardOutput() +
               driver.readAllStandardError();
    };
    EXPECT_EQ(run("Echo 1.5\r\nEcho True"), "0 1.5\nTrue\n");
    EXPECT_EQ(run("Echo 1\nEcho 1 / 0"), "1 1\nline 2: Division by zero\n");
}

// A sanitizer's heap is larger than the one that the budget is counted in: left out of their builds.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(ScriptDriver, HugeStringsArraysAndObjectsStopWithinTheMemoryBudget)
{
    const ScratchProgramFolder folder;
    const QByteArray fill = "Dim a(4000000), b(4000000)\n"
                            "For i = 0 To 4000000 : %1 : Next\n"
                            "For i = 0 To 4000000 : %2 : Next\n";
    for (const QByteArray& elements :
         {QByteArray("a(i) = CStr(i)|b(i) = CStr(i)"), QByteArray("a(i) = Array(i)|b(i) = Array(i, i)"),
          QByteArray("Set a(i) = New P|Set b(i) = New P")}) {
        const QList<QByteArray> fills = elements.split('|');
        const QByteArray source = "Class P : Public A, B : End Class\n" +
                                  QString(fill).arg(QString(fills[0]), QString(fills[1])).toUtf8();
        QProcess driver;
        driver.start(QCoreApplication::applicationDirPath() + "/vbs_driver",
                     {folder.Write("huge.srp", source)});
        ASSERT_TRUE(driver.waitForFinished(120'000));
        EXPECT_TRUE(driver.readAllStandardError().endsWith("Out of memory\n")) << elements.constData();
    }
    // The budget, with room for the program and the heap's own bookkeeping.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, (512 + 128) * 1024);
}
#endif

}  // namespace vexo::script
