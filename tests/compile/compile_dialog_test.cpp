#include "compile/compile_dialog.h"
#include "core/platform/files.h"
#include "package/converter/prismaturnelle_dll.h"
#include "tests/package/support/package_fixtures.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace vexo {
namespace {

class CompileDialogTest : public testing::Test
{
protected:
    CompileDialogTest()
    {
        // Small stand-ins keep the package quick to build.
        for (const char* name :
             {"vexoRelayd", "libGanthorix.so", "libLinquevard.so", "libDatabase.so", "libTonquevarde.so",
              "libFormquestra.so", "libPalisandrum.so", "model.ini", "vexodraft.ini", "Protocol/protocol.ini",
              "Bitmap/full.bmp", "Sound/bell.wav", "Project/Picture/pumps/a.png", "Project/Data/history.db",
              "vexoRunstage_device.ini"})
            m_folder.Write(name, "engineer's");
        WriteScript(m_folder, "vexoRunstage", R"sh(cat "$(dirname "$0")/vexoRunstage.ini")sh");
        m_folder.Write("Temp/compile.tmp", m_project.toUtf8() + "\r\n\r\n");
    }

    void Open()
    {
        m_dialog.emplace();
        Edit("outputFolder").setText(m_folder.Path("out"));
    }

    QLineEdit& Edit(const char* name) const { return Child<QLineEdit>(*m_dialog, name); }
    QPushButton& CreateButton() const { return Child<QPushButton>(*m_dialog, "create"); }
    QString Log() const { return Child<QPlainTextEdit>(*m_dialog, "log").toPlainText(); }
    int Progress() const { return Child<QProgressBar>(*m_dialog, "progress").value(); }

    void Create()
    {
        m_prompter.messages.clear();
        CreateButton().click();
        ASSERT_TRUE(WaitFor([&] { return CreateButton().isEnabled(); }, 120'000));
    }

    const ScratchProgramFolder m_folder;
    const QString m_project = m_folder.Write("Project/Line1.vxpj", "the plant");
    ScriptedPrompter m_prompter;
    std::optional<CompileDialog> m_dialog;
};

TEST_F(CompileDialogTest, TakesOverTheDesignersProjectAndRemembersTheForm)
{
    m_dialog.emplace();
    const QString published = m_folder.Path("Project/Line1.bin");
    EXPECT_EQ(m_prompter.Texts(), QStringList("The file " + m_project + " convert to " + published));
    EXPECT_EQ(Edit("projectName").text(), "Line1");
    EXPECT_EQ(Edit("outputFolder").text(), QDir::homePath());
    EXPECT_FALSE(QFile::exists(m_folder.Path("Temp/compile.tmp")));

    WriteScript(m_folder, "tool/iscc", "");
    Edit("company").setText("Pumps, valves; more");
    m_prompter.files = {m_folder.Path("terms.txt")};
    Child<QPushButton>(*m_dialog, "browseLicense").click();
    Create();
    EXPECT_TRUE(QFile::exists(m_folder.Path("com.iss")));

    m_dialog.emplace();
    EXPECT_FALSE(QFile::exists(m_folder.Path("com.iss")));
    EXPECT_EQ(Edit("projectFile").text(), published);
    EXPECT_EQ(Edit("company").text(), "Pumps, valves; more");
    EXPECT_EQ(Edit("licenseFile").text(), "terms.txt");
}

TEST_F(CompileDialogTest, BuildsAPackageThatInstallsAStation)
{
    Open();
    Edit("projectFile").setText(m_project);
    Edit("caption").setText("锅炉房");
    Create();
    ASSERT_EQ(m_prompter.Texts(), QStringList()) << Log();
    EXPECT_TRUE(Log().endsWith("Compile End......\n\n"));
    EXPECT_EQ(Progress(), 100);

    m_folder.Write("the station/vexodraft.ini", "operator's");
    ASSERT_TRUE(RunTool(ToolCommand(m_folder.Path("out/vexoShipout.run")).Add(m_folder.Path("the station")))
                    .Succeeded());
    const Files installed = FilesIn(m_folder.Path("the station"));
    for (const char* name : {"libGanthorix.so", "Sound/bell.wav", "Project/Picture/pumps/a.png"})
        EXPECT_TRUE(installed.contains(name)) << name;
    for (const char* name : {"Project/Line1.vxpj", "Project/Data/history.db", "vexoRunstage_device.ini"})
        EXPECT_FALSE(installed.contains(name)) << name;
    EXPECT_EQ(installed["vexodraft.ini"], "operator's");

    const QString settings = RunTool(ToolCommand(m_folder.Path("the station/vexoRunstage"))).output;
    EXPECT_TRUE(settings.contains("Project=Line1.bin") && settings.contains("Caption=锅炉房")) << settings;
    EXPECT_EQ(ReadFile(CPrismaturnelleDll().ConvertFromBin(m_folder.Path("the station/Project/Line1.bin"))),
              "the plant");
}

TEST_F(CompileDialogTest, ChecksTheFormInOrder)
{
    Open();
    const std::pair<const char*, const char*> cases[] = {{"outputFolder", "Output directory is invalid"},
                                                         {"outputName", "Output file name is invalid"},
                                                         {"projectName", "Project name is invalid"},
                                                         {"projectFile", "Project file is invalid"}};
    for (const auto& [field, message] : cases) {
        Edit(field).clear();
        Create();
        EXPECT_EQ(m_prompter.Texts(), QStringList(message));
    }
}

TEST_F(CompileDialogTest, NeverShowsAFailureAsFinished)
{
    Open();
    // Each missing or damaged file stops the build one step earlier than the one before.
    const std::pair<const char*, const char*> cases[] = {{"vexoRunstage", "vexoRunstage does not exist"},
                                                         {"tool/iscc", "Error on execute Compile !!!"},
                                                         {"Template/1.tmt", "1.tmt cannot be read"},
                                                         {"Project/Line1.bin", "cannot be converted"}};
    for (const auto& [file, reason] : cases) {
        ASSERT_TRUE(QFile::remove(m_folder.Path(file)));
        if (QString(file).endsWith(".bin"))
            m_folder.Write(file, "damaged");
        Create();
        EXPECT_TRUE(Log().contains(reason) && !Log().contains("Compile End")) << Log();
        EXPECT_EQ(m_prompter.messages.size(), 1U);
        EXPECT_EQ(Progress(), 0);
    }
    EXPECT_FALSE(QFile::exists(m_folder.Path("out/vexoShipout.run")));
}

TEST_F(CompileDialogTest, ShowsOutputWhileItRunsAndEndsTheCompilerOnExit)
{
    EndlessTool compiler(m_folder, "tool/iscc");
    Open();
    CreateButton().click();
    ASSERT_TRUE(compiler.WaitUntilStarted());
    EXPECT_TRUE(WaitFor([&] { return Log().contains("working") && Progress() % 5 == 4; }));
    EXPECT_FALSE(CreateButton().isEnabled());
    m_dialog.reset();
    EXPECT_FALSE(compiler.IsAlive());
}

}  // namespace
}  // namespace vexo
