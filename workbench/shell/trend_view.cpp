#include "workbench/shell/trend_view.h"

#include "core/model/project.h"
#include "workbench/shell/plot_property_dialog.h"

namespace vexo {

CvexoDraftorView_Plot::CvexoDraftorView_Plot(RunEngine& engine, bool isEditable, QWidget* parent)
    : CMonitorPlotView(engine, parent)
{
    if (isEditable)
        connect(this, &CMonitorPlotView::PanelButtonClicked, this, &CvexoDraftorView_Plot::EditPanel);
}

void CvexoDraftorView_Plot::EditPanel(int index)
{
    auto* page = dynamic_cast<CVexoViewerObj*>(GetDocument().GetProjectElement());
    const PLOTPARAMS* params = page ? page->GetPlotParam(index) : nullptr;
    if (!params)
        return;

    CProjectObj& project = *GetDocument().GetEngine()->GetProject();
    CPlotPropertyDialog dialog(project, *params, window());
    if (!dialog.DoModal() || dialog.GetParams() == *params)
        return;
    page->SetPlotParam(index, dialog.GetParams());
    project.SetModified(true);
    InitPlot();
}

}  // namespace vexo
