#pragma once

#include "core/diagram/property_sheet.h"

#include <memory>

namespace vexo {

class ElementDraft;

/// The property sheet of one element. Call `SetRunning` and `SetEntity`, then `BuildPage` and `DoModal`.
/// An OK that changes anything is one undo step of the element's screen, and marks that modified.
class CBlockProperty : public CDiagramPropertyDlg
{
    Q_OBJECT

public:
    explicit CBlockProperty(QWidget* parent = nullptr);
    ~CBlockProperty() override;

    void BuildPage() override;

protected:
    void ApplyPages() override;
    void DoHelp() override;

private:
    std::unique_ptr<ElementDraft> m_draft;
};

}  // namespace vexo
