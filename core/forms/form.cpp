#include "core/forms/form.h"

#include "core/platform/prompts.h"

#include <QLabel>
#include <QLayout>

namespace vexo {

void Form::AddField(const QString& name, const QString& label, Field* field)
{
    field->setObjectName(name);
    field->setAccessibleName(name);
    AddRow(label, field);
    m_rows.push_back({field, LabelOf(field), {}, {}, {}});
}

void Form::AddUnit(const QString& text)
{
    m_rows.back().field->layout()->addWidget(new QLabel(text));
}

void Form::AddCondition(Condition isEnabled)
{
    m_rows.back().conditions.push_back(std::move(isEnabled));
}

void Form::AddCheck(Check complaint)
{
    m_rows.back().checks.push_back(std::move(complaint));
}

void Form::AddQuestion(Check question)
{
    m_rows.back().questions.push_back(std::move(question));
}

void Form::Refresh(const void* editing)
{
    for (const Row& row : m_rows) {
        if (row.field != editing)
            row.field->Refresh();
        const bool isEnabled = std::all_of(row.conditions.begin(), row.conditions.end(),
                                           [](const Condition& holds) { return holds(); });
        row.field->setEnabled(isEnabled);
        if (row.label)
            row.label->setEnabled(isEnabled);
    }
}

QString Form::ComplaintOf(const Row& row)
{
    QString complaint = row.field->Complaint();
    for (auto check = row.checks.begin(); complaint.isEmpty() && check != row.checks.end(); ++check)
        complaint = (*check)();
    return complaint;
}

bool Form::IsConfirmed(const Row& row)
{
    for (const Check& question : row.questions) {
        const QString text = question();
        if (!text.isEmpty() && Ask(text, {}, Buttons::YesNo) != Answer::Yes)
            return false;
    }
    return true;
}

// A question comes only once nothing is to be refused, so that Yes ends the dialog.
bool Form::Validate()
{
    for (const Row& row : m_rows) {
        const QString complaint = row.field->isEnabled() ? ComplaintOf(row) : QString();
        if (!complaint.isEmpty()) {
            ShowError(complaint, "ERR");
            row.field->setFocus();
            return false;
        }
    }
    for (const Row& row : m_rows) {
        if (row.field->isEnabled() && !IsConfirmed(row)) {
            row.field->setFocus();
            return false;
        }
    }
    return true;
}

}  // namespace vexo
