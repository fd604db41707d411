#pragma once

#include "core/forms/field.h"
#include "designer/pages/builder/element_draft.h"

namespace vexo {

/// A field of a page's own, which reads the draft's element itself and records its changes there.
class ElementField : public Field
{
public:
    explicit ElementField(ElementDraft& draft)
        : m_draft(draft)
    {}

protected:
    const CDiagramEntity& Draft() const { return m_draft.Current(); }
    /// For a field with several controls: adds to its earlier changes, and shows the result in it too.
    void RecordStep(ElementDraft::Change change) { m_draft.Set(nullptr, std::move(change)); }
    const CProjectObj& Project() const { return m_draft.Context().project; }

private:
    ElementDraft& m_draft;
};

}  // namespace vexo
