#pragma once

#include "core/diagram/property_sheet.h"
#include "designer/pages/builder/element_draft.h"

#include <memory>

namespace vexo {

/// The property sheet of one element. Call `SetRunning` and `SetEntity`, then `BuildPage` and `DoModal`.
/// An OK that changes anything is one undo step of the element's screen, and marks that modified.
class CBlockProperty : public CDiagramPropertyDlg
{
    Q_OBJECT

public:
    explicit CBlockProperty(RunEngine& engine, QWidget* parent = nullptr);
    /// For a project that no engine runs.
    explicit CBlockProperty(const CProjectObj& project, QWidget* parent = nullptr);
    ~CBlockProperty() override;

    void BuildPage() override;
    /// False at once for an element that has no page.
    bool DoModal();

protected:
    void ApplyPages() override;
    void DoHelp() override;

private:
    CBlockProperty(const PageContext& context, QWidget* parent);

    PageContext m_context;
    std::unique_ptr<ElementDraft> m_draft;
};

}  // namespace vexo
