#include "designer/pages/builder/form_page.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace vexo {
namespace {

constexpr QSize kPreviewSize{200, 207};

}  // namespace

FormPage::FormPage(ElementDraft& draft)
    : m_draft(draft)
    , m_columns(new QHBoxLayout)
    , m_form(*m_columns)
{
    (new QHBoxLayout(this))->addLayout(m_columns, 1);
    connect(&draft, &ElementDraft::Changed, this, &FormPage::Refresh);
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

void FormPage::SetEntity(CDiagramEntity* /*entity*/)
{
    Refresh();
}

void FormPage::Refresh(const void* editing)
{
    m_form.Refresh(editing);
    CDiagramPage::SetEntity(&m_draft.Current());  // makes the preview anew
}

bool FormPage::Validate()
{
    return m_form.Validate();
}

}  // namespace vexo
