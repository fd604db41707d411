#pragma once

#include "core/diagram/entity.h"

#include <QObject>

namespace vexo {

class CProjectObj;
class RunEngine;

/// What pages may consult besides their element.
struct PageContext {
    const CProjectObj& project;
    RunEngine* engine = nullptr;  ///< null where nothing can run
};

/// What the pages of one sheet have changed so far. It keeps the changes, and a copy of the element that has
/// them; the element itself gets them only in `Apply`, so whatever no field changed is never written.
class ElementDraft : public QObject
{
    Q_OBJECT

public:
    using Change = std::function<void(CDiagramEntity&)>;

    /// The element and the project must outlive the draft.
    ElementDraft(CDiagramEntity& element, const PageContext& context);

    const PageContext& Context() const { return m_context; }
    /// The element as it would be after OK.
    CDiagramEntity& Current() const { return *m_current; }
    /// Records a change. It replaces the latest one if that came from the same field; earlier ones stay, as
    /// later changes may build on them. Without a field it replaces nothing.
    void Set(const void* field, Change change);
    /// `Apply` takes these steps after the changes. The draft does not show them.
    void AddFinalStep(Change step) { m_finalSteps.push_back(std::move(step)); }
    void Apply();

signals:
    void Changed(const void* field);

private:
    void Replay(CDiagramEntity& element) const;

    CDiagramEntity& m_element;
    PageContext m_context;
    std::unique_ptr<CDiagramEntity> m_current;
    std::vector<std::pair<const void*, Change>> m_changes;  ///< the latest last
    std::vector<Change> m_finalSteps;
};

}  // namespace vexo
