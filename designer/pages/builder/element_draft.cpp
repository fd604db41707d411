#include "designer/pages/builder/element_draft.h"

namespace vexo {

ElementDraft::ElementDraft(CDiagramEntity& element, const PageContext& context)
    : m_element(element)
    , m_context(context)
    , m_current(element.Clone())
{}

void ElementDraft::Set(const void* field, Change change)
{
    if (field && !m_changes.empty() && m_changes.back().first == field)
        m_changes.pop_back();
    m_changes.emplace_back(field, std::move(change));
    // From the element again, so that a half-typed number leaves no trace in the settings that it limits.
    m_current->Copy(m_element);
    Replay(*m_current);
    emit Changed(field);
}

void ElementDraft::Apply()
{
    Replay(m_element);
    for (const Change& step : m_finalSteps)
        step(m_element);
    m_changes.clear();
}

void ElementDraft::Replay(CDiagramEntity& element) const
{
    for (const auto& entry : m_changes)
        entry.second(element);
}

}  // namespace vexo
