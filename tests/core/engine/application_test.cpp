#include "core/engine/frame_window.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/files.h"
#include "core/platform/net_server.h"
#include "core/platform/pipes.h"
#include "tests/support/test_support.h"

#include <QDir>

namespace vexo {
namespace {

class Application : public testing::Test
{
protected:
    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
};

TEST_F(Application, ReadsItsSettings)
{
    EXPECT_EQ(CVexoWinApp().GetCsvFengefu(), ";");
    EXPECT_TRUE(QDir(folder.Path("Project/Task")).exists());
    EXPECT_EQ(CVexoWinApp::GetDefaultProject(), folder.Path("Project/default.vxpj"));
    EXPECT_FALSE(QDir(folder.Path("Data")).exists());
    CVexoWinApp::InitProjectPath();
    EXPECT_TRUE(QDir(folder.Path("Data")).exists());

    folder.Write("vexodraft.ini", "[DEFAULT]\nCSV_Separator=,\n");
    folder.Write("Protocol/protocol.ini",
                 "[DEFAULT]\nCount=25\n[protocol_1]\nname=NoFile\n"
                 "[protocol_20]\nname=Last\nfile=a\n[protocol_21]\nname=Late\nfile=a\n");
    folder.Write(
        "vexoRunstage.ini",
        "[Default]\nProject=..\\x.bin\nFontColor(RGB)=300,,20,30\nFontUnderline=YES\nFontItalic=01\n");
    const CVexoWinApp app;
    EXPECT_EQ(app.GetCsvFengefu(), ",");
    EXPECT_EQ(app.GetProtocolNames(), QStringList("Last"));
    EXPECT_EQ(app.GetDefaultProjectForRunstage(), "");
    const CaptionFont caption = app.GetDefaultFontForRunstage();
    EXPECT_EQ(caption.color, Rgb(44, 20, 30));
    EXPECT_TRUE(caption.font.underline && !caption.font.italic);
    EXPECT_EQ(app.GetColorFromString("10,20"), Rgb(220, 0, 0));
}

TEST_F(Application, EmptiesTempWithoutFollowingLinks)
{
    const QString kept = folder.Write("Project/plant.vxpj", "precious");
    const QString stale = folder.Write("Temp/sub/.stale", "x");
    QFile::link(folder.Path("Project"), folder.Path("Temp/link"));
    std::ignore = CVexoWinApp();
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(QDir(folder.Path("Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList("sub"));

    QDir(folder.Path("Temp")).removeRecursively();
    QFile::link(folder.Path("Project"), folder.Path("Temp"));
    std::ignore = CVexoWinApp();
    EXPECT_TRUE(QFile::exists(kept));
}

TEST(CommandLine, KeepsFoldersAndMatchesWholeSwitches)
{
    const struct {
        QStringList arguments;
        QString project;
        bool install;
    } cases[] = {
        {{"program", "/install"}, "", true},
        {{"/install"}, "", false},
        {{"program", "/installed/my plant.vxpj"}, "/installed/my plant.vxpj", false},
        {{"program", "-x", "sub/a.vxpj", "/INSTALL"}, QDir::currentPath() + "/sub/a.vxpj", true},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.projectFile, c.project);
        EXPECT_EQ(line.install, c.install) << c.arguments.last();
    }
}

TEST_F(Application, InstallRegistersAndStartsTheDataServerUnlessAProjectIsNamed)
{
    const QString server = folder.Path(kNetServerProgram);
    QFile::remove(server);
    folder.Write(kNetServerProgram, "#!/bin/sh\ntouch \"$0.started\"\n");
    QFile::setPermissions(server, QFile::ReadOwner | QFile::ExeOwner);

    CVexoWinApp::InitInstance2({"program", "plant.vxpj", "/install"});
    EXPECT_EQ(GetNetServerRunType(), NetServerRunType::Manual);

    CVexoWinApp::InitInstance2({"program", "/install"});
    EXPECT_EQ(GetNetServerRunType(), NetServerRunType::WithScada);
    EXPECT_EQ(GetNetServerAppPath(), server);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(server + ".started"); }));
    EXPECT_TRUE(RegisterNetServer(NetServerRunType::Manual, {}));
}

TEST_F(Application, GivesCompileItsPathAsOneArgument)
{
    const CVexoWinApp app;
    const QString program = folder.Path("Compile");
    QFile::remove(program);
    EXPECT_FALSE(app.ExecuteCompile("a.vxpj"));
    EXPECT_EQ(prompter.Texts(), QStringList("The file [" + program + "] can't execute!"));

    folder.Write("Compile", "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.arguments\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(app.ExecuteCompile("/my plant; x.vxpj"));
    EXPECT_EQ(ReadTextFile(program + ".arguments"), "[/my plant; x.vxpj]");
    EXPECT_EQ(ReadTextFile(folder.Path("Temp/compile.tmp")), "/my plant; x.vxpj\n");
}

TEST_F(Application, StopsTheRunAndTellsTheDataServerOnlyWhenItReallyCloses)
{
    struct Refusing : CVexoMDIFrameWnd {
        using CVexoMDIFrameWnd::CVexoMDIFrameWnd;
        bool CanClose() override { return false; }
    };
    PipeServer server;
    ASSERT_TRUE(server.Listen(kNetServerExitPipe));
    QStringList received;
    QObject::connect(&server, &PipeServer::TextReceived, [&](const QString& text) { received << text; });

    CVexoWinApp app;
    Refusing frame(app, {});
    frame.show();
    frame.Engine().SetProject(std::make_unique<CProjectObj>());
    frame.Engine().StartRunning();
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.IsRuning());

    frame.ExitSystem();
    EXPECT_FALSE(frame.IsRuning() || frame.isVisible());
    ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList("_vexoPlantExit_\n"));
}

}  // namespace
}  // namespace vexo
