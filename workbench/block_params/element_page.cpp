#include "workbench/block_params/element_page.h"

#include "core/diagram/property_sheet.h"
#include "core/engine/run_engine.h"
#include "workbench/block_params/request_bar.h"
#include "workbench/block_params/type_page.h"
#include "workbench/block_params/value_page.h"

#include <QBoxLayout>

namespace vexo {

CPropertyExtBlockParam::CPropertyExtBlockParam(const CProjectObj& project, RunEngine* engine, QWidget* parent)
    : CDiagramPage(parent)
    , m_type(new CPropertyExtBlockParamType(project, this))
    , m_requests(new CPropertyExtBlockParamComm(engine, m_type->GetAddress(), this))
    , m_valueArea(new QWidget(this))
{
    setObjectName("block parameter page");
    // Room for the tallest value page, so that the window keeps its size.
    m_valueArea->setMinimumSize(fontMetrics().averageCharWidth() * 55, fontMetrics().height() * 9);
    (new QVBoxLayout(m_valueArea))->setContentsMargins({});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_type);
    layout->addWidget(m_valueArea, 1);
    layout->addWidget(m_requests);
    connect(m_type, &CPropertyExtBlockParamType::ParameterChanged, this,
            &CPropertyExtBlockParam::ReplaceValuePage);
}

CPropertyExtBlockParam::CPropertyExtBlockParam(RunEngine& engine, QWidget* parent)
    : CPropertyExtBlockParam(engine.Project(), &engine, parent)
{}

void CPropertyExtBlockParam::SetEntity(CDiagramEntity* entity)
{
    CDiagramPage::SetEntity(entity);
    m_element = dynamic_cast<CDiagramBlockParam*>(entity);
    setEnabled(m_element != nullptr);
    if (m_element)
        m_type->Load(*m_element);
    m_type->EnableControls(!IsRunning(), !IsRunning() || m_isCaptionEditableInRun);
    ReplaceValuePage();
}

void CPropertyExtBlockParam::ReplaceValuePage()
{
    delete m_value;
    const BlockAddress& address = m_type->GetAddress();
    m_value = m_element ? BlockParam_CreatePage({address.type, address.parameter},
                                                m_element->GetBlockParamDataStruct())
                        : nullptr;
    m_requests->Attach(m_value, IsRunning());
    if (m_value)
        m_valueArea->layout()->addWidget(m_value);

    // New controls join the tab order at its end, behind the window's buttons.
    QWidget* previous = nullptr;
    for (const QWidget* part : std::initializer_list<QWidget*>{m_type, m_valueArea, m_requests}) {
        for (QWidget* control : part->findChildren<QWidget*>()) {
            if (control->window() != window() || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
}

bool CPropertyExtBlockParam::Validate()
{
    // Closing now would drop a write that still waits for the password, and its user would never know.
    if (m_requests->IsBusy())
        return false;
    return !m_value || m_value->Validate();
}

void CPropertyExtBlockParam::OnOKSub(bool apply)
{
    if (!apply || !m_element)
        return;
    m_type->Store(*m_element);
    if (m_value)
        m_value->Store(m_element->GetBlockParamDataStruct());
}

bool ShowBlockParamSheet(RunEngine& engine, CDiagramEntity& element, QWidget* parent)
{
    if (!dynamic_cast<CDiagramBlockParam*>(&element))
        return false;
    CDiagramPropertyDlg sheet(parent);
    sheet.setWindowTitle(CPropertyExtBlockParam::tr("Block parameter"));
    delete sheet.findChild<QWidget*>("help");  // the tool tips are all the help there is
    sheet.SetEntity(&element);
    sheet.SetRunning(engine.IsRuning());
    sheet.SetRedrawWnd(parent);
    auto* page = new CPropertyExtBlockParam(engine);
    page->SetCaptionEditableInRun(true);
    sheet.AddPage(page, CPropertyExtBlockParam::tr("Property"));
    return sheet.DoModal();
}

}  // namespace vexo
