#include "designer/pages/element_sheet.h"

#include "core/diagram/container.h"
#include "core/diagram/property_page.h"
#include "core/engine/run_engine.h"
#include "core/platform/prompts.h"
#include "designer/pages/page_table.h"

namespace vexo {
namespace {

/// Leaves room for a formula or a path beside the preview.
constexpr int kUsualWidth = 660;

}  // namespace

CBlockProperty::CBlockProperty(RunEngine& engine, QWidget* parent)
    : CBlockProperty(PageContext{engine.Project(), &engine}, parent)
{}

CBlockProperty::CBlockProperty(const CProjectObj& project, QWidget* parent)
    : CBlockProperty(PageContext{project}, parent)
{}

CBlockProperty::CBlockProperty(const PageContext& context, QWidget* parent)
    : CDiagramPropertyDlg(parent)
    , m_context(context)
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
    m_draft = std::make_unique<ElementDraft>(*element, m_context);
    for (const PageRow& page : ChoosePages(*element, IsRunning()))
        AddPage(page.make(*m_draft), page.caption);
    resize(sizeHint().expandedTo({kUsualWidth, 0}));
}

bool CBlockProperty::DoModal()
{
    return !GetPages().isEmpty() && CDiagramPropertyDlg::DoModal();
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
