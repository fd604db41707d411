// The views of screens, trend pages and controllers in the middle of the main window.

#include "core/model/project.h"
#include "core/platform/application.h"
#include "workbench/modules/module_view.h"
#include "workbench/shell/screen_view.h"
#include "workbench/shell/trend_view.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

namespace vexo {
namespace {

/// Null for the view of a controller.
CMonitorDoc* DocumentOf(QWidget* view)
{
    if (auto* screen = qobject_cast<CMonitorEntityView*>(view))
        return &screen->GetDocument();
    auto* trend = qobject_cast<CMonitorPlotView*>(view);
    return trend ? &trend->GetDocument() : nullptr;
}

CViewerObj* ViewerOf(QWidget* view)
{
    const CMonitorDoc* document = DocumentOf(view);
    return document ? document->GetProjectElement() : nullptr;
}

CVexoDraftorView* FindModuleView(const ViewArea& area)
{
    for (QWidget* view : area.GetViews()) {
        if (auto* modules = qobject_cast<CVexoDraftorView*>(view))
            return modules;
    }
    return nullptr;
}

}  // namespace

void WorkbenchFrame::ShowViewer(CViewerObj* viewer)
{
    if (!viewer)
        return;
    if (QWidget* view = FindView(viewer))
        m_views->Activate(view);
    else if (viewer->IsTrendPage())
        OpenTrendPage(*viewer);
    else
        OpenScreen(*viewer);
}

ScreenView* WorkbenchFrame::CreateScreenView()
{
    return new ScreenView(Engine());
}

void WorkbenchFrame::OpenScreen(CViewerObj& viewer)
{
    ScreenView* view = CreateScreenView();
    const auto follow = [this](const QString& name) {
        ShowViewer(Engine().Project().GetViewObjByName(name));
    };
    connect(view, &ScreenView::ViewerRequested, this, follow, Qt::QueuedConnection);
    connect(view, &ScreenView::ExitRequested, this, &WorkbenchFrame::OnExitAction, Qt::QueuedConnection);
    view->GetDocument().SetProjectElement(&viewer);
    m_views->Add(view, Icon("screen"));
}

void WorkbenchFrame::OpenTrendPage(CViewerObj& viewer)
{
    auto* view = new CvexoDraftorView_Plot(Engine(), IsForEngineers());
    view->GetDocument().SetProjectElement(&viewer);
    m_views->Add(view, Icon("trend"));
}

QWidget* WorkbenchFrame::FindView(const CViewerObj* viewer) const
{
    for (QWidget* view : m_views->GetViews()) {
        if (viewer && ViewerOf(view) == viewer)
            return view;
    }
    return nullptr;
}

void WorkbenchFrame::RefreshViewsOfViewer(CViewerObj* viewer)
{
    QWidget* view = FindView(viewer);
    if (!view)
        return;
    const bool showsTrend = qobject_cast<CMonitorPlotView*>(view) != nullptr;
    if (showsTrend == viewer->IsTrendPage()) {
        DocumentOf(view)->SetProjectElement(viewer);
        return;
    }
    m_views->Close(view);
    ShowViewer(viewer);
}

CViewerObj* WorkbenchFrame::SetViewName(int id, const QString& oldName, const QString& newName, QSize size)
{
    CViewerObj* viewer = CVexoMDIFrameWnd::SetViewName(id, oldName, newName, size);
    RefreshViewsOfViewer(viewer);
    return viewer;
}

void WorkbenchFrame::CloseViewsOfViewer(const CViewerObj* viewer)
{
    m_views->Close(FindView(viewer));
}

void WorkbenchFrame::ReleaseView(QWidget* view)
{
    if (CMonitorDoc* document = DocumentOf(view))
        document->SetProjectElement(nullptr);
}

ScreenView* WorkbenchFrame::GetActiveScreen() const
{
    return qobject_cast<ScreenView*>(m_views->GetActive());
}

CViewerObj* WorkbenchFrame::GetActiveViewer() const
{
    return ViewerOf(m_views->GetActive());
}

void WorkbenchFrame::ShowDevice(const CVexoDeviceV2Obj* device)
{
    if (!device)
        return;
    CVexoDraftorView* view = FindModuleView(*m_views);
    if (!view) {
        view = new CVexoDraftorView;
        view->SetFrontKeysEnabled(IsForEngineers());
        view->SetRunning(IsRuning());
        connect(&Engine(), &RunEngine::RunStateChanged, view, &CVexoDraftorView::SetRunning);
        m_views->Add(view, Icon("device"));
    }
    view->SetDevice(device);
    m_views->Activate(view);
}

void WorkbenchFrame::RefreshDeviceView()
{
    if (CVexoDraftorView* view = FindModuleView(*m_views))
        view->SetDevice(Engine().Project().GetDeviceObjByOnlyOneID(view->GetDeviceID()));
}

void WorkbenchFrame::CloseDeviceView()
{
    m_views->Close(FindModuleView(*m_views));
}

const CVexoDeviceV2Obj* WorkbenchFrame::GetActiveDevice() const
{
    const auto* view = qobject_cast<CVexoDraftorView*>(m_views->GetActive());
    return view && GetProject() ? GetProject()->GetDeviceObjByOnlyOneID(view->GetDeviceID()) : nullptr;
}

}  // namespace vexo
