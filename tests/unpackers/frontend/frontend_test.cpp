#include "tests/package/support/package_fixtures.h"
#include "unpackers/frontend/main_form.h"

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace vexo {
namespace {

class Frontend : public testing::Test
{
protected:
    QAbstractButton& Button(const char* name) const { return Child<QAbstractButton>(m_form, name); }
    QLineEdit& FileBox() const { return Child<QLineEdit>(m_form, "setupFile"); }

    void CheckAndType(const char* name, const QString& answer, QLineEdit::EchoMode echo = QLineEdit::Normal)
    {
        m_prompter.dialogs.push_back([&](QDialog& dialog) {
            auto& input = dynamic_cast<QInputDialog&>(dialog);
            EXPECT_EQ(input.textEchoMode(), echo);
            input.setTextValue(answer);
            input.accept();
        });
        Button(name).click();
    }

    void CheckAndPick(const char* name, const QString& path)
    {
        m_prompter.files.push_back(path);
        Button(name).click();
    }

    /// What one run adds to the log.
    QString Execute()
    {
        auto& log = Child<QPlainTextEdit>(m_form, "log");
        log.clear();
        Button("execute").click();
        EXPECT_TRUE(WaitFor([&] { return Button("execute").isEnabled(); }));
        return log.toPlainText();
    }

    const ScratchProgramFolder m_folder;
    const QString m_package = m_folder.Path("out/sample.run");
    ScriptedPrompter m_prompter;
    FrmMain m_form{m_package};
};

TEST_F(Frontend, ListsAndExtractsBesideThePackage)
{
    BuildPackage(m_folder, {{"sub/a b.txt", "a"}, {"b.bmp", "b"}});
    Button("list").click();
    EXPECT_TRUE(Execute().contains(" {app}/sub/a b.txt\n"));

    Button("defaults").click();
    EXPECT_TRUE(
        Execute().startsWith("命令：\"" + m_folder.Path("innounp") + "\" -y -x \"" + m_package + "\"\n"));
    EXPECT_EQ(FilesIn(m_folder.Path("out/{app}")).size(), 2);

    // The masks are split as a command line would be.
    Button("extractFlat").click();
    CheckAndPick("outputFolder", m_folder.Path("my  target"));
    CheckAndType("mask", "\"a b.*\" *.bmp");
    Execute();
    EXPECT_EQ(FilesIn(m_folder.Path("my  target")), Files({{"a b.txt", "a"}, {"b.bmp", "b"}}));
}

TEST_F(Frontend, PassesEachValueAsOneArgumentAndMasksThePassword)
{
    WriteScript(m_folder, "innounp", R"(printf '[%s]' "$@")");
    for (const char* name : {"knownVersionsOnly", "withEmbedded", "quiet", "unattended"})
        Button(name).click();
    CheckAndType("password", "se -d cret", QLineEdit::Password);
    CheckAndPick("outputFolder", "/to here");
    CheckAndPick("sourceFolder", "/from/");
    CheckAndType("extraParameters", "-l1033 \"-x y\"");
    CheckAndPick("listFile", "/my list.txt");
    CheckAndType("mask", "*.ini *.so");

    const QStringList lines = Execute().split('\n');
    EXPECT_FALSE(lines.value(0).contains("cret"));
    EXPECT_EQ(lines.value(1), "[-y][-x][-b][-q][-m][-pse -d cret][-d/to here/][-c/from/][-n][-l1033][-x y][" +
                                  m_package + "][@/my list.txt][*.ini][*.so]");

    Button("defaults").click();
    for (const char* name : {"password", "outputFolder", "listFile", "mask"}) {
        Button(name).click();
        EXPECT_FALSE(Button(name).isChecked()) << name << " was cancelled";
    }
    EXPECT_TRUE(Execute().endsWith("\n[-y][-x][" + m_package + ']'));
}

TEST_F(Frontend, TakesFilesFromItsArgumentAndFromDrops)
{
    for (const char* argument : {"/a b/setup.exe", "\"/a b/setup.exe\""})
        EXPECT_EQ(Child<QLineEdit>(FrmMain(argument), "setupFile").text(), "\"/a b/setup.exe\"");

    const std::pair<const char*, const char*> drops[] = {
        {"/x.EXE", "\"/x.EXE\""}, {"/y.0", "\"/x.EXE\""}, {"/z.run", "\"/z.run\""}};
    m_form.show();
    for (const auto& [dropped, shown] : drops) {
        DropFiles(m_form, {dropped, "/second.exe"});
        EXPECT_EQ(FileBox().text(), shown);
    }
}

TEST_F(Frontend, ReportsFailures)
{
    EXPECT_TRUE(Execute().endsWith("; 无法找到一个必要的文件: " + m_package + "\n失败 (退出代码 1)\n"));
    QFile::remove(m_folder.Path("innounp"));
    EXPECT_TRUE(Execute().contains("不是内部或外部命令"));
    FileBox().clear();
    EXPECT_EQ(Execute(), "");
    EXPECT_EQ(m_prompter.Texts(), QStringList("请选择要解包的安装文件！"));
}

TEST_F(Frontend, AWrongPasswordEndsTheTool)
{
    EndlessTool tool(m_folder, "innounp", "; 错误: 密码错误");
    m_form.show();
    EXPECT_TRUE(Execute().endsWith("\n; 错误: 密码错误\n"));
    ASSERT_TRUE(tool.WaitUntilStarted());
    EXPECT_FALSE(tool.IsAlive());
}

TEST_F(Frontend, EscapeEndsTheTool)
{
    EndlessTool tool(m_folder, "innounp");
    m_form.show();
    Button("execute").click();
    ASSERT_TRUE(tool.WaitUntilStarted());
    EXPECT_FALSE(Button("execute").isEnabled());
    QTest::keyClick(&m_form, Qt::Key_Escape);
    EXPECT_FALSE(tool.IsAlive() || m_form.isVisible());
}

}  // namespace
}  // namespace vexo
