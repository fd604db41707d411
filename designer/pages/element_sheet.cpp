#include "designer/pages/element_sheet.h"

#include "core/diagram/container.h"
#include "core/platform/prompts.h"
#include "designer/pages/general_pages.h"

namespace vexo {

CBlockProperty::CBlockProperty(QWidget* parent)
    : CDiagramPropertyDlg(parent)
{
    setObjectName("element properties");
}

CBlockProperty::~CBlockProperty()
{
    qDeleteAll(GetPages());  // before the draft that they show
}

void CBlockProperty::BuildPage()
{
    CDiagramEntity* element = GetEntity();
    if (!element || m_draft)
        return;
    setWindowTitle(QString("Property[%1]").arg(element->GetTitle()));
    m_draft = std::make_unique<ElementDraft>(*element);
    if (!IsRunning() && element->IsHaveColor())
        AddPage(MakePage<CPropertyEntityColor>(*m_draft), "Color");
}

void CBlockProperty::ApplyPages()
{
    if (!m_draft)
        return;
    CDiagramEntity& element = *GetEntity();
    const QByteArray before = StoreRecord(element);
    std::optional<UndoableEdit> edit;
    if (element.GetParent())
        edit.emplace(*element.GetParent());

    m_draft->Apply();
    CDiagramPropertyDlg::ApplyPages();  // for the pages that are not made of fields
    if (edit && StoreRecord(element) != before)
        edit->MarkChanged();
}

void CBlockProperty::DoHelp()
{
    ShowInformation("Open help!");
}

}  // namespace vexo
