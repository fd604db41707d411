#include "designer/pages/builder/form_page.h"

#include "core/platform/prompts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace vexo {
namespace {

constexpr QSize kPreviewSize{200, 207};

}  // namespace

FormPage::FormPage(ElementDraft& draft)
    : m_draft(draft)
    , m_columns(new QHBoxLayout)
{
    (new QHBoxLayout(this))->addLayout(m_columns, 1);
    connect(&draft, &ElementDraft::Changed, this, &FormPage::Refresh);
}

void FormPage::AddColumn()
{
    m_column = new QVBoxLayout;
    m_column->addStretch();
    m_columns->addLayout(m_column, 1);
    m_group = nullptr;
}

void FormPage::AddGroup(const QString& title)
{
    if (!m_column)
        AddColumn();
    QWidget* box = title.isEmpty() ? new QWidget : new QGroupBox(title);
    m_group = new QFormLayout(box);
    m_group->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (title.isEmpty())
        m_group->setContentsMargins({});
    m_column->insertWidget(m_column->count() - 1, box);
}

void FormPage::AddPreview(ElementDraft::Change dress)
{
    m_dressPreview = std::move(dress);
    auto* box = new QGroupBox("Graph");
    (new QVBoxLayout(box))->addWidget(CreatePreviewControl(kPreviewSize));
    layout()->addWidget(box);
    layout()->setAlignment(box, Qt::AlignTop);
}

void FormPage::RePositionEntity()
{
    CDiagramPage::RePositionEntity();
    CDiagramEntity* preview = GetPreview();
    if (!preview)
        return;
    // A new element is drawn in the colours of its swatches only once one of them has been set.
    preview->SetForeColor(preview->GetForeColor());
    if (m_dressPreview)
        m_dressPreview(*preview);
}

void FormPage::AddNote(const QString& text)
{
    if (!m_group)
        AddGroup({});
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    m_group->addRow(note);
}

void FormPage::AddField(const QString& name, const QString& label, Field* field)
{
    if (!m_group)
        AddGroup({});
    field->setObjectName(name);
    field->setAccessibleName(name);
    if (label.isEmpty())
        m_group->addRow(field);
    else
        m_group->addRow(label, field);
    if (field->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
        m_column->setStretchFactor(m_group->parentWidget(), 1);
    m_rows.push_back({field, m_group->labelForField(field), {}, {}});
    AlignLabels();
}

/// Makes the fields of all groups in the last column start at one edge.
void FormPage::AlignLabels()
{
    std::vector<QWidget*> labels;
    int width = 0;
    for (const Row& row : m_rows) {
        QWidget* group = row.field->parentWidget();
        if (row.label && qobject_cast<QGroupBox*>(group) && m_column->indexOf(group) >= 0) {
            labels.push_back(row.label);
            width = std::max(width, row.label->sizeHint().width());
        }
    }
    for (QWidget* label : labels)
        label->setMinimumWidth(width);
}

void FormPage::AddUnit(const QString& text)
{
    m_rows.back().field->layout()->addWidget(new QLabel(text));
}

void FormPage::AddCondition(Condition isEnabled)
{
    m_rows.back().conditions.push_back(std::move(isEnabled));
}

void FormPage::AddCheck(Check complaint)
{
    m_rows.back().checks.push_back(std::move(complaint));
}

void FormPage::AddQuestion(Check question)
{
    m_rows.back().questions.push_back(std::move(question));
}

void FormPage::SetEntity(CDiagramEntity* /*entity*/)
{
    Refresh();
}

void FormPage::Refresh(const void* editing)
{
    for (const Row& row : m_rows) {
        if (row.field != editing)
            row.field->Refresh();
        const bool isEnabled =
            std::all_of(row.conditions.begin(), row.conditions.end(),
                        [this](const Condition& holds) { return holds(m_draft.Current()); });
        row.field->setEnabled(isEnabled);
        if (row.label)
            row.label->setEnabled(isEnabled);
    }
    CDiagramPage::SetEntity(&m_draft.Current());  // makes the preview anew
}

QString FormPage::ComplaintOf(const Row& row) const
{
    QString complaint = row.field->Complaint();
    for (auto check = row.checks.begin(); complaint.isEmpty() && check != row.checks.end(); ++check)
        complaint = (*check)(m_draft.Current());
    return complaint;
}

bool FormPage::IsConfirmed(const Row& row) const
{
    for (const Check& question : row.questions) {
        const QString text = question(m_draft.Current());
        if (!text.isEmpty() && Ask(text, {}, Buttons::YesNo) != Answer::Yes)
            return false;
    }
    return true;
}

// A question comes only once nothing is to be refused, so that Yes ends the sheet.
bool FormPage::Validate()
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
