#pragma once

#include "core/diagram/property_page.h"
#include "core/forms/form.h"
#include "designer/pages/builder/element_draft.h"

namespace vexo {

/// A property page of fields over a draft: it lays them out beside the preview, and keeps both up to date.
/// `PageBuilder` fills it.
class FormPage : public CDiagramPage
{
    Q_OBJECT

public:
    using Condition = std::function<bool(const CDiagramEntity&)>;

    explicit FormPage(ElementDraft& draft);

    ElementDraft& GetDraft() const { return m_draft; }
    Form& GetForm() { return m_form; }

    /// Puts the preview into a column of its own, at the right.
    void AddPreview(ElementDraft::Change dress = {});

    void SetEntity(CDiagramEntity* entity) override;
    bool Validate() override;

private:
    void RePositionEntity() override;
    /// Shows the draft in every field but `editing`, and in the preview.
    void Refresh(const void* editing = nullptr);

    ElementDraft& m_draft;
    ElementDraft::Change m_dressPreview;
    QBoxLayout* m_columns;
    Form m_form;
};

}  // namespace vexo
