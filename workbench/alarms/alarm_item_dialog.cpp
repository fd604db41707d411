#include "workbench/alarms/alarm_item_dialog.h"

#include "core/model/project.h"
#include "core/platform/numbers.h"
#include "core/platform/text.h"
#include "workbench/selection/variable_dialog.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexo {
namespace {

QString Numbered(const char* name, int index)
{
    return QStringLiteral("%1 %2").arg(name).arg(index + 1);
}

}  // namespace

CChangeAlarmItemDialog::CChangeAlarmItemDialog(CAlarmEventObj& definition, const CProjectObj& project,
                                               QWidget* parent)
    : FormDialog("alarm item", tr("alarm item"), parent)
    , m_definition(definition)
    , m_project(project)
    , m_caption(MakeWidget<QPlainTextEdit>("caption", tr("What the operator reads when the conditions hold"),
                                           ToEditorLineEnds(definition.GetCaption())))
{
    for (int index = 0; index < std::ssize(m_conditions); ++index) {
        if (index > 0)
            AddWord(index);
        AddCondition(index);
    }
    m_caption->setTabChangesFocus(true);
    m_caption->setMaximumHeight(5 * fontMetrics().height());
    Rows().AddRow(tr("Ca&ption"), m_caption);
}

void CChangeAlarmItemDialog::AddWord(int index)
{
    auto* word =
        MakeWidget<QComboBox>(Numbered("word", index - 1), tr("Without it, what follows is not looked at"));
    word->addItems({"AND", "OR"});
    word->setCurrentIndex(word->findText(m_definition.GetConditionLogic(index - 1)));
    m_conditions[index].word = word;

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    row->addStretch();
    row->addWidget(new QLabel(tr("Logic between")));
    row->addWidget(word);
    row->addStretch();
}

void CChangeAlarmItemDialog::AddCondition(int index)
{
    const ALARMEVENTLOGIC& stored = m_definition.GetCondition(index);
    ConditionFields& fields = m_conditions[index];
    fields.variable =
        MakeWidget<QLineEdit>(Numbered("variable", index), tr("Empty for no condition"), stored.variable);
    fields.comparison = MakeWidget<QComboBox>(Numbered("comparison", index), {});
    fields.value = MakeWidget<QLineEdit>(Numbered("value", index),
                                         tr("A number, with a point before its decimals"), stored.value);
    fields.variable->setMinimumWidth(170);
    fields.comparison->setMinimumWidth(60);
    ListComparisons(index);

    QAbstractButton* browse = MakeBrowseButton(Numbered("browse", index), tr("Choose a variable"));
    connect(browse, &QAbstractButton::clicked, this, [this, index] { BrowseVariable(index); });

    auto* group = MakeWidget<QGroupBox>(Numbered("condition", index), {}, tr("Condition %1").arg(index + 1));
    Body().addWidget(group);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Variable")));
    row->addWidget(MakeFieldRow({fields.variable, browse}), 2);
    row->addWidget(new QLabel(tr("Logic")));
    row->addWidget(fields.comparison);
    row->addWidget(new QLabel(tr("Value")));
    row->addWidget(fields.value, 1);
}

void CChangeAlarmItemDialog::ListComparisons(int index)
{
    QComboBox& comparison = *m_conditions[index].comparison;
    comparison.clear();
    if (!m_project.IsVariableExist_Digital(m_conditions[index].variable->text().trimmed()))
        comparison.addItems({">", "<", ">=", "<="});
    comparison.addItems({"==", "!="});
    comparison.setCurrentIndex(comparison.findText(m_definition.GetCondition(index).compare));
}

void CChangeAlarmItemDialog::BrowseVariable(int index)
{
    QLineEdit& variable = *m_conditions[index].variable;
    if (const auto name = ChooseVariable(m_project, variable.text(), VariableKinds::Both, this)) {
        variable.setText(*name);
        ListComparisons(index);
    }
}

// A run skips a condition without a variable, finds no value for a name that the project does not have, and
// reads a value that is not a number as its leading digits or 0. Each would leave the alarm silently off, or
// on, so it is refused here instead. A row left wholly empty is no condition.
bool CChangeAlarmItemDialog::CheckCondition(int index) const
{
    const ConditionFields& fields = m_conditions[index];
    const QString variable = fields.variable->text().trimmed();
    const QString value = fields.value->text().trimmed();
    const bool hasComparison = fields.comparison->currentIndex() >= 0;
    const QString condition = tr("Condition %1").arg(index + 1);
    if (variable.isEmpty()) {
        return (!hasComparison && value.isEmpty()) ||
               Refuse(tr("%1 has no variable. Choose one, or empty the condition.").arg(condition),
                      fields.variable);
    }
    if (!m_project.IsKnownName(variable))
        return Refuse(tr("%1: the project has no variable \"%2\".").arg(condition, variable),
                      fields.variable);
    if (!hasComparison)
        return RefuseField(tr("%1: choose how %2 is compared.").arg(condition, variable), fields.comparison);
    if (!ParseNumberAsRead(value)) {
        const QString fault = value.isEmpty() ? tr("%1 has no value.").arg(condition)
                                              : tr("%1: \"%2\" is not a number.").arg(condition, value);
        return Refuse(fault + ' ' + tr("Please enter a number, such as 80 or -2.5."), fields.value);
    }
    return true;
}

// The stored words join the stored conditions in order, and a run looks at no condition past the last word.
// So n conditions need n - 1 words, wherever they are chosen; a word too many joins nothing and harms
// nothing.
bool CChangeAlarmItemDialog::CheckWords() const
{
    int words = 0;
    QComboBox* unchosen = nullptr;
    for (const ConditionFields& fields : m_conditions) {
        if (fields.word && fields.word->currentIndex() >= 0)
            ++words;
        else if (fields.word && !unchosen)
            unchosen = fields.word;
    }
    int conditions = 0;
    for (int index = 0; index < std::ssize(m_conditions); ++index) {
        if (m_conditions[index].comparison->currentIndex() >= 0 && ++conditions > words + 1) {
            return RefuseField(tr("Condition %1 is joined to those above it by neither AND nor OR, so a run "
                                  "would never look at it. Choose one.")
                                   .arg(index + 1),
                               unchosen);
        }
    }
    return true;
}

// A wholly empty condition is left out, and the later ones move up; each chosen word takes the first free
// place. So the dialog, the list of alarms and the run all read the words where they are stored. A space at
// either end is no part of a name or a number.
bool CChangeAlarmItemDialog::Commit()
{
    for (int index = 0; index < std::ssize(m_conditions); ++index) {
        if (!CheckCondition(index))
            return false;
    }
    if (!CheckWords())
        return false;
    m_definition.Clear();
    m_definition.SetCaption(ToStoredLineEnds(m_caption->toPlainText()));
    for (const ConditionFields& fields : m_conditions) {
        if (fields.comparison->currentIndex() >= 0)
            m_definition.AddCondition(fields.variable->text().trimmed(), fields.comparison->currentText(),
                                      fields.value->text().trimmed());
    }
    for (const ConditionFields& fields : m_conditions) {
        if (fields.word && fields.word->currentIndex() >= 0)
            m_definition.AddConditionLogic(fields.word->currentText());
    }
    return true;
}

}  // namespace vexo
