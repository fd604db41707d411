#include "core/platform/end_signals.h"
#include "core/platform/files.h"
#include "script/editor/code_edit.h"
#include "script/editor/editor_window.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>

namespace vexo {
namespace {

/// The digital variable "Pump", then the analog variables "Level" and "Tank.1".
QByteArray VariableTable()
{
    const auto record = [](const QByteArray& name) {
        return QByteArray("UUU") + QByteArray(7, '\xAA') + static_cast<char>(name.size()) + name +
               QByteArray(18, 0);
    };
    return Hex("01 00 FF FF 00 00 0C 00") + "CVariableObj" + record("Pump") + Hex("02 00 01 80") +
           record("Level") + Hex("01 80") + record("Tank.1");
}

class ScriptEditor : public testing::Test
{
protected:
    void Open(const QByteArray& content, const QByteArray& variableTable = VariableTable())
    {
        folder.Write("variable.tbl", variableTable);
        path = folder.Write("Project/Script/Fill.srp", content);
        window = std::make_unique<EditorWindow>();
        ASSERT_TRUE(window->Open(path));
        window->show();
        code = window->findChild<QPlainTextEdit*>("code");
        QCoreApplication::processEvents();
    }

    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    QString path;
    std::unique_ptr<EditorWindow> window;
    QPlainTextEdit* code = nullptr;
};

}  // namespace

TEST_F(ScriptEditor, SavesWhatWasTypedAndKeepsTheRest)
{
    Open("' \xB1\xC3\r\n  a = 1");  // GB18030
    code->moveCursor(QTextCursor::End);
    QTest::keyClick(code, Qt::Key_Return, Qt::ShiftModifier);
    code->insertPlainText("b = \"\u00A0\"");
    Trigger("save");

    EXPECT_EQ(ReadFile(path), QByteArray("' 泵\r\n  a = 1\r\n  b = \"\u00A0\""));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ScriptEditor, SavesWithoutAskingWhenEndedBySignal)
{
    Open("a");
    QTest::keyClicks(code, "b");
    const EndSignals ending;
    QObject::connect(&ending, &EndSignals::Received, window.get(), &EditorWindow::EndFromOutside);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ReadFile(path), "ba");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ScriptEditor, AsksBeforeDroppingChanges)
{
    const struct {
        Answer answer;
        bool closes;
        QByteArray saved;
    } cases[] = {{Answer::Cancel, false, "a"}, {Answer::No, true, "a"}, {Answer::Yes, true, "ba"}};
    for (const auto& c : cases) {
        Open("a");
        QTest::keyClicks(code, "b");
        prompter.answers = {c.answer};
        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(ReadFile(path), c.saved);
    }
}

TEST_F(ScriptEditor, StaysOpenWhenSavingFails)
{
    Open("a");
    QTest::keyClicks(code, "b");
    ASSERT_TRUE(QDir(folder.Path("Project")).removeRecursively());
    folder.Write("Project", "a file in place of the folder");
    prompter.answers = {Answer::Yes};

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(prompter.Texts().last().contains("cannot be saved"));
}

TEST_F(ScriptEditor, SyntaxCheckGoesToTheFaultyLine)
{
    Open("a = 1\r\nIf a\r\nEnd If\r\n");
    const auto* verdict = window->findChild<QLabel*>("verdict");
    Trigger("syntax");
    EXPECT_EQ(verdict->text(), "Line 2: Expected 'Then'");

    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClicks(code, " Then");
    Trigger("syntax");
    EXPECT_EQ(verdict->text(), "No syntax errors.");
}

TEST_F(ScriptEditor, InsertsAndMarksProjectVariables)
{
    Open("");
    EXPECT_EQ(window->findChild<QTreeWidget*>("variableList")->topLevelItemCount(), 3);
    auto* filter = window->findChild<QLineEdit*>("variableFilter");
    for (const char* wanted : {"ump", "nothing", "tank"}) {
        filter->setText(wanted);
        QTest::keyClick(filter, Qt::Key_Return);
    }
    EXPECT_EQ(code->toPlainText(), "Pump[Tank.1]");

    code->setPlainText("Levels = LEVEL");
    const auto marks = code->document()->firstBlock().layout()->formats();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].start, 9);
}

TEST_F(ScriptEditor, OpensBesideADamagedVariableTable)
{
    Open("a = 1", VariableTable().chopped(5));
    EXPECT_EQ(code->toPlainText(), "a = 1");
    EXPECT_EQ(window->findChild<QTreeWidget*>("variableList")->topLevelItemCount(), 0);
}

}  // namespace vexo
