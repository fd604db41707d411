#include "core/engine/entity_view.h"

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/composite.h"
#include "core/engine/action_runner.h"
#include "core/engine/element_refresher.h"
#include "core/engine/win_app.h"
#include "core/model/viewer.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QBoxLayout>

namespace vexo {
namespace {

constexpr int kRefreshPeriodMs = 500;

}  // namespace

CMonitorEntityView::CMonitorEntityView(RunEngine& engine, QWidget* parent)
    : QWidget(parent)
    , m_document(engine)
    , m_canvas(new CFlowchartEditor(this))
{
    setObjectName("screen view");
    setFocusProxy(m_canvas);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_canvas);
    m_canvas->Init(this);
    m_canvas->SetMultidraw(true);

    // The document is the context: it goes before the canvas, which still sends signals as it is destroyed.
    connect(m_canvas, &CFlowchartEditor::ActionsQueued, &m_document, [this] { OnProcessAction(); });
    connect(m_canvas, &CFlowchartEditor::DrawingEnded, &m_document, [this] { SetGrapgElementID(0); });
    connect(&engine, &RunEngine::RunStopping, &m_document, [this] {
        doPointer();  // ends a gesture too
        OnProcessAction();
    });
    connect(&engine, &RunEngine::RunStateChanged, &m_document, [this] { FollowRunState(); });
    connect(&m_document, &CMonitorDoc::Bound, this, &CMonitorEntityView::ShowScreen);
    connect(&m_refresh, &QTimer::timeout, this, &CMonitorEntityView::Scan);
    m_refresh.start(kRefreshPeriodMs);
}

CMonitorEntityView::~CMonitorEntityView() = default;

void CMonitorEntityView::ShowScreen()
{
    setWindowTitle(m_document.GetTitle());
    m_canvas->Clear();
    m_canvas->SetDiagramEntityContainer(m_document.GetData());
    if (CViewerObj* screen = m_document.GetProjectElement()) {
        screen->GetEntityContainer().SetClipboardHandler(
            &m_document.GetEngine()->App().GetClipboardHandler());
        const bool wasModified = m_canvas->IsModified();
        m_canvas->SetVirtualSize(screen->GetSize());
        m_canvas->SetModified(wasModified);
        m_canvas->SetBackgroundColor(screen->GetBackgroundColor());
        m_canvas->SetGridColor(screen->GetGridColor());
        m_canvas->SetGridSize(screen->GetGridSize());
        m_canvas->ShowGrid(screen->IsGridVisible());
    }
    m_canvas->InitialUpdate();
    doPointer();
    FollowRunState();
    InitialUpdate();
}

void CMonitorEntityView::FollowRunState()
{
    m_canvas->SetRuning(m_document.IsRuning());
    m_refresher.reset();
    if (m_document.IsRuning()) {
        const RunEngine& engine = *m_document.GetEngine();
        m_refresher = std::make_unique<ElementRefresher>(engine.Project(), engine.App().Database());
    }
    Scan();
    m_canvas->viewport()->update();
}

void CMonitorEntityView::Scan()
{
    if (!m_refresher || !m_document.IsRuning()) {
        m_canvas->viewport()->update();
        return;
    }
    for (const auto& element : m_canvas->GetDiagramEntityContainer()->GetData()) {
        if (m_refresher->Refresh(*element))
            m_canvas->FlashEntityRect(*element);
    }
}

void CMonitorEntityView::OnProcessAction()
{
    const QPointer<CMonitorEntityView> alive = this;
    for (std::unique_ptr<CAction>& queued : m_canvas->GetActions()) {
        const std::shared_ptr<CAction> action = std::move(queued);
        if (!alive || !m_document.IsRuning() || !ProcessAction(action))
            ReleaseOwner(*action);
    }
}

bool CMonitorEntityView::ProcessAction(const std::shared_ptr<CAction>&)
{
    return false;
}

void CMonitorEntityView::doPointer()
{
    m_canvas->StartDrawingObject(nullptr);
    SetGrapgElementID(0);
}

void CMonitorEntityView::doCombine()
{
    if (m_canvas->GetSelectCount() == 0)
        return;
    m_canvas->Edit([](CDiagramEntityContainer& container) {
        auto composite = std::make_unique<CDiagramComposite>();
        composite->SetDrawObj(container.GetSelection());
        composite->SetAppPath(GetProgramFolder());
        container.RemoveAllSelected();
        container.Add(std::move(composite))->Select(true);
    });
}

void CMonitorEntityView::doDiscombine()
{
    if (m_canvas->GetSelectCount() != 1) {
        ShowInformation("No selection of primitives or choice primitive number is more than one");
        return;
    }
    const auto* composite = dynamic_cast<CDiagramComposite*>(m_canvas->GetSelectedObject());
    if (!composite) {
        ShowInformation("The current selection element is not combined entity, cannot be decomposited");
        return;
    }
    m_canvas->Edit([composite](CDiagramEntityContainer& container) {
        EntityList parts = composite->GetDrawObj();
        container.Remove(composite);
        for (auto& part : parts) {
            part->SetComposeFlag(false);
            container.Add(std::move(part))->Select(true);
        }
    });
}

void CMonitorEntityView::Print(QPaintDevice& printer)
{
    const int scale = std::max(1, printer.logicalDpiX() / logicalDpiX());
    const Color background = m_canvas->GetBackgroundColor();
    m_canvas->SetBackgroundColor(kWhite);
    Painter painter(&printer);
    const QSize size = m_canvas->GetVirtualSize() * scale;
    // A screen that is larger than the page is reduced, not cut off.
    const double fit =
        std::min({1.0, double(printer.width()) / size.width(), double(printer.height()) / size.height()});
    painter.Native().scale(fit, fit);
    m_canvas->Print(painter, Rect::FromSize({}, size), scale);
    m_canvas->SetBackgroundColor(background);
}

}  // namespace vexo
