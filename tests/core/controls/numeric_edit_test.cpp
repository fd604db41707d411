#include "core/controls/combo_boxes.h"
#include "core/controls/numeric_spinner.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

namespace vexo {
namespace {

TEST(NumericEdit, ChecksTypingAndClampsOnCommit)
{
    const struct {
        double minimum, maximum;
        const char *keys, *typed, *committed;
    } cases[] = {
        {10, 500, "125", "125", "125"},  // "1" lies below the minimum
        {10, 500, "5", "5", "10"},      {-500, -10, "-125", "-125", "-125"},
        {-500, -10, "-5", "-5", "-10"}, {0, 100, "999", "100", "100"},
        {0, 100, "-3", "0", "0"},       {0, 100, "1 2x", "12", "12"},
        {0, 100, "-", "-", "0"},        {0.5, 0.9F, "0.9", "0.9", "0.9"},
    };
    for (const auto& c : cases) {
        CNumEdit2 edit;
        edit.SetValueType(VALUETYPE::Real);
        edit.SetRange(c.minimum, c.maximum);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.typed) << c.keys;
        EXPECT_EQ(edit.GetValue(), ParseReal(QString(c.committed))) << c.keys;
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &leave);
        EXPECT_EQ(edit.text(), c.committed) << c.keys;
    }
}

TEST(NumericEdit, ExplainsRefusedInputOnceWhenVerbose)
{
    const ScriptedPrompter prompter;
    CNumEdit2 edit;
    edit.SetRange(0, 100);
    edit.Verbose(true);
    QTest::keyClicks(&edit, "999x");
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.Texts(),
              (QStringList{"Given value is out of range.\n", "Characters must be a number.\n"}));
}

TEST(NumericEdit, ChecksPastedText)
{
    CNumEdit2 edit;
    edit.SetRange(0, 100);
    for (const auto& [pasted, shown] :
         {std::pair{"42", "42"}, {"4x", "42"}, {"nan", "42"}, {"7000", "100"}}) {
        QApplication::clipboard()->setText(pasted);
        edit.selectAll();
        edit.paste();
        EXPECT_EQ(edit.text(), shown) << pasted;
    }
}

TEST(NumericEdit, HeedsTextLimitEmptyAndVerbose)
{
    const ScriptedPrompter prompter;
    CNumEdit2 edit;
    edit.SetRange(0, 100);
    edit.SetTextLength(2);
    QTest::keyClicks(&edit, "999");
    EXPECT_EQ(edit.text(), "99");

    edit.Verbose(true);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.selectedText(), "99");
    ASSERT_TRUE(WaitFor([&] { return !prompter.messages.empty(); }));
    EXPECT_EQ(prompter.Texts(), QStringList{"Characters must be a number.\n"});

    edit.EnableEmpty(true);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "");
}

TEST(NumericEdit, KeepsDecimalsAndRefusesValuesOutOfRange)
{
    CNumEdit2 edit;
    edit.SetValueType(VALUETYPE::Real);
    edit.SetRange(0, 100);
    EXPECT_TRUE(edit.SetValue(1.25));
    EXPECT_TRUE(edit.SetValue(3));
    EXPECT_FALSE(edit.SetValue(150.0));
    EXPECT_EQ(edit.text(), "3.00");
}

TEST(NumericSpinner, StepsWithinTheWholeRange)
{
    CNumEdit2 edit;
    CNumSpinCtrl3 spinner;
    spinner.SetBuddy(&edit);
    const auto click = [&](const char* name) {
        QTest::mouseClick(spinner.findChild<QToolButton*>(name), Qt::LeftButton);
    };
    click("increase");
    EXPECT_EQ(edit.text(), "0") << "the range is still empty";

    spinner.SetRange(1, 3);
    spinner.SetPos(2);
    click("increase");
    click("increase");
    EXPECT_EQ(edit.text(), "3");
    click("decrease");
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "1");
}

TEST(EnterKey, DoesNotPressTheDefaultButton)
{
    QDialog dialog;
    QPushButton ok(&dialog);
    ok.setDefault(true);
    int presses = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&] { ++presses; });
    CNumEdit2 number(&dialog);
    CEditQv text(&dialog);
    CComboBoxQv combo(&dialog);
    QLineEdit ordinary(&dialog);
    dialog.show();
    for (QWidget* control : std::initializer_list<QWidget*>{&number, &text, &combo})
        QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
    QTest::keyClick(&ordinary, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace vexo
