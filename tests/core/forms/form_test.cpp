#include "core/forms/fields.h"
#include "core/forms/form.h"
#include "tests/support/test_support.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace vexo {
namespace {

/// A form over plain settings, which keeps what its fields hand on as a list, the latest last.
class PlainForm : public testing::Test
{
protected:
    template <class Value>
    Binding<Value> Bind(Value& setting)
    {
        return {[&setting] { return setting; },
                [this, &setting](const void* field, const Value& value) {
                    setting = value;
                    handedOn.push_back(field);
                    form.Refresh(field);
                },
                [this](const void* field) { withdrawn.push_back(field); }};
    }

    void Type(Field* field, const QString& text)
    {
        auto* edit = field->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    ScriptedPrompter prompter;
    QWidget window;
    QHBoxLayout* columns = new QHBoxLayout(&window);
    Form form{*columns};
    bool isOn = false;
    double level = 5;
    std::vector<const void*> handedOn;
    std::vector<const void*> withdrawn;
};

TEST_F(PlainForm, FieldsHandOnWhatTheUserTypesAndOkRefusesWhatCannotBeTaken)
{
    Field* on = MakeCheckField(Bind(isOn), "On");
    Field* amount = MakeNumberField(Bind(level), {0, 100, true});
    form.AddGroup("Pump");
    form.AddField("on", {}, on);
    form.AddField("level", "Level:", amount);
    form.AddCondition([this] { return isOn; });
    form.Refresh();
    window.show();

    EXPECT_FALSE(amount->isEnabled()) << "until the pump is on";
    EXPECT_FALSE(form.LabelOf(amount)->isEnabled());
    QTest::mouseClick(on->findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(isOn);
    ASSERT_TRUE(amount->isEnabled());

    Type(amount, "42");
    EXPECT_EQ(level, 42);
    EXPECT_EQ(handedOn, (std::vector<const void*>{on, amount, amount}));
    EXPECT_TRUE(form.Validate());

    Type(amount, "4x");
    EXPECT_EQ(withdrawn, std::vector<const void*>{amount});
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(prompter.Texts(), QStringList{"Please enter an integer between 0 and 100."});
    EXPECT_TRUE(amount->isAncestorOf(window.focusWidget()));

    QTest::mouseClick(on->findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(form.Validate()) << "a field that is switched off is not checked";
}

TEST_F(PlainForm, TheFieldsOfTheTitledGroupsOfAColumnStartAtOneEdge)
{
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    auto* beside = new QLineEdit;
    form.AddGroup("Start").AddRow("View:", first);
    form.AddGroup("Database").AddRow("Database save time:", second);
    form.AddColumn().AddGroup("Other").AddRow("X:", beside);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(first->mapTo(&window, QPoint()).x(), second->mapTo(&window, QPoint()).x());
    EXPECT_EQ(window.findChild<QWidget*>("database group"), second->parentWidget());
    EXPECT_LT(form.LabelOf(beside)->width(), form.LabelOf(second)->width()) << "another column";
}

}  // namespace
}  // namespace vexo
