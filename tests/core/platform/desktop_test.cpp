#include "core/platform/application.h"
#include "core/platform/desktop.h"
#include "core/platform/files.h"
#include "core/platform/module_version.h"
#include "core/platform/pipes.h"
#include "tests/support/test_support.h"

#include <QFileInfo>

namespace vexo {
namespace {

TEST(Pipes, CarryLinesToTheOneServerOfThatName)
{
    const QString name = R"(\\.\pipe\plant)";
    const QString path = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/plant";
    ASSERT_TRUE(SaveFile(path, "left by a crash"));
    EXPECT_FALSE(WriteToPipe(name, "nobody listens\n"));

    PipeServer server;
    QStringList texts;
    QObject::connect(&server, &PipeServer::TextReceived, [&](const QString& text) { texts.append(text); });
    ASSERT_TRUE(server.Listen(name));
    EXPECT_FALSE(PipeServer().Listen(name));
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther));

    EXPECT_TRUE(WriteToPipe(name, "one\ntwo\nrest"));
    ASSERT_TRUE(WaitFor([&] { return texts.size() >= 3; }));
    EXPECT_EQ(texts, (QStringList{"one\n", "two\n", "rest"}));
}

TEST(NamedMutex, HasOneOwnerAtATime)
{
    NamedMutex second("PLANT");
    {
        NamedMutex first("PLANT");
        EXPECT_TRUE(first.TryLock());
        EXPECT_FALSE(second.TryLock());
    }
    EXPECT_TRUE(second.TryLock());
}

TEST(DesktopEntry, QuotesItsProgramAndKnowsIt)
{
    const DesktopEntry entry = DesktopEntry::FileOpener("Tool", "/my $tools/100%\"/run", {"text/plain"});
    EXPECT_FALSE(entry.IsInstalled());
    ASSERT_TRUE(entry.Install());
    const QStringList lines = ReadTextFile(entry.Path()).value().split('\n');
    EXPECT_TRUE(lines.contains(R"(Exec="/my \\$tools/100%%\\"/run" %f)"));
    EXPECT_TRUE(lines.contains("MimeType=text/plain;"));
    EXPECT_TRUE(entry.IsInstalled());
    EXPECT_FALSE(DesktopEntry::FileOpener("Tool", "/elsewhere/run", {}).IsInstalled());

    EXPECT_TRUE(entry.Remove());
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(entry.IsInstalled());
}

TEST(Desktop, FindsFilesToMeasureAndShow)
{
    const ScratchProgramFolder folder;
    const QString file = folder.Write("Export/day.csv", "12345");
    EXPECT_EQ(GetFileSizeQv(folder.Path("Export/*.CSV")), 5U);
    EXPECT_EQ(GetFileSizeQv(folder.Path("Export/night.csv")), 0U);

    const ScriptedPrompter prompter;
    EXPECT_FALSE(OpenFolderAndSelectFile(folder.Path("Export/night.csv")));
    EXPECT_TRUE(OpenFolderAndSelectFile(file));
    EXPECT_EQ(prompter.openedInDesktop, QStringList{folder.Path("Export")});
}

TEST(ModuleVersion, KnowsOnlyWhatIsLoaded)
{
    CModuleVersion version;
    EXPECT_TRUE(version.GetFileVersionInfo());
    EXPECT_TRUE(version.GetFileVersionInfo("libGanthorix.so"));
    EXPECT_EQ(version.GetValue("FileVersion"), GetSuiteVersion() + ".0");
    EXPECT_FALSE(version.GetFileVersionInfo("libMissing.so"));
    EXPECT_EQ(version.GetValue("FileVersion"), "");
}

}  // namespace
}  // namespace vexo
