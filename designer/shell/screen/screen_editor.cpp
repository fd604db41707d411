#include "designer/shell/screen/screen_editor.h"

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/element_kinds.h"
#include "core/diagram/multi_line.h"
#include "core/elements/alarm_icons.h"
#include "core/model/viewer.h"
#include "core/platform/paths.h"
#include "core/widgets/choosers.h"
#include "designer/pages/element_sheet.h"
#include "designer/shell/screen/report_files.h"
#include "workbench/settings/input_dialogs.h"

namespace vexo::designer {
namespace {

constexpr double kSmallestZoom = 0.25;
constexpr double kLargestZoom = 2;
/// A command zooms by this many of the canvas's own steps.
constexpr int kZoomSteps = 10;
constexpr Color kDeskColor = Rgb(205, 211, 218);

void AnswerBottleReport(CRvmReportBottle& report, ReportRequest request)
{
    const QStringList chosen = report.GetRvmReport_MarketAndZone();
    const QString& market = chosen.front();
    if (request == ReportRequest::Lists)
        report.SetRvmReport_Market(ReadBottleMarkets());
    else if (request == ReportRequest::MarketChanged && !market.isEmpty())
        report.SetRvmReport_Zone(ReadZones(market));
    else if (request == ReportRequest::Report)
        report.SetRvmReport_Report(ReadBottleCounts(market, chosen.mid(1)));
}

void AnswerEventReport(CRvmReportEvent& report, ReportRequest request)
{
    if (request == ReportRequest::Lists)
        report.SetRvmReport_Market(ReadEventMarkets());
    else if (request == ReportRequest::Report)
        report.SetRvmReport_Report(ReadEvents(report.GetRvmReport_Market()));
}

}  // namespace

CvexoDraftorView_Win::CvexoDraftorView_Win(RunEngine& engine, QWidget* parent)
    : ScreenView(engine, parent)
{
    CDiagramEditor* canvas = &GetCanvas();
    canvas->SetNonClientColor(kDeskColor);
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas, &QWidget::customContextMenuRequested, this, [this, canvas](QPoint position) {
        doPointer();
        emit MenuRequested(canvas->viewport()->mapToGlobal(position));
    });
    connect(canvas, &CDiagramEditor::StateChanged, this, &CvexoDraftorView_Win::StateChanged);
    connect(canvas, &CDiagramEditor::ZoomChanged, this, &CvexoDraftorView_Win::StateChanged);
    connect(canvas, &CDiagramEditor::DoubleClicked, this, &CvexoDraftorView_Win::EditProperties);
    connect(canvas, &CDiagramEditor::PropertiesRequested, this, &CvexoDraftorView_Win::EditProperties);
}

CvexoDraftorView_Win::~CvexoDraftorView_Win()
{
    GetCanvas().disconnect(this);
}

void CvexoDraftorView_Win::StartPlacing(int graphId)
{
    Place(CEntityControlFactory::CreateFromGraphID(graphId), graphId);
}

void CvexoDraftorView_Win::StartPlacing(const CDiagramEntity& pattern)
{
    std::unique_ptr<CDiagramEntity> copy = pattern.Clone();
    copy->SetDefaultSize(pattern.GetRect().Normalized().Size());
    Place(std::move(copy), 0);
}

void CvexoDraftorView_Win::StartPolyline()
{
    Place(std::make_unique<CDiagramMultiLine>(), 0);
}

void CvexoDraftorView_Win::Place(std::unique_ptr<CDiagramEntity> pattern, int graphId)
{
    if (pattern) {
        pattern->SetAppPath(GetProgramFolder());
        pattern->SetAdditionalIcon(GetAlarmIcon());
        pattern->SetRuning(false);  // takes on the design colours, in which it is shown once it was saved
    }
    GetCanvas().StartDrawingObject(std::move(pattern));
    SetGrapgElementID(GetCanvas().IsDrawing() ? graphId : 0);
    setFocus();
}

void CvexoDraftorView_Win::SetGrapgElementID(int graphId)
{
    ScreenView::SetGrapgElementID(graphId);
    emit StateChanged();
}

void CvexoDraftorView_Win::ToggleMultidraw()
{
    GetCanvas().SetMultidraw(!GetCanvas().GetMultidraw());
}

void CvexoDraftorView_Win::EditProperties()
{
    if (CDiagramEntity* element = GetCanvas().GetSelectedObject())
        ShowProperties(*element);
}

void CvexoDraftorView_Win::ShowProperties(CDiagramEntity& element)
{
    CBlockProperty sheet(*GetDocument().GetEngine(), window());
    sheet.SetRunning(GetDocument().IsRuning());
    sheet.SetEntity(&element);
    sheet.SetRedrawWnd(GetCanvas().viewport());
    sheet.BuildPage();
    sheet.DoModal();
    emit StateChanged();
}

void CvexoDraftorView_Win::ZoomIn()
{
    StepZoom(1);
}

void CvexoDraftorView_Win::ZoomOut()
{
    StepZoom(-1);
}

void CvexoDraftorView_Win::StepZoom(int direction)
{
    // Whole percents, so that steps out and in again end at exactly 1.
    CDiagramEditor& canvas = GetCanvas();
    const double percent =
        std::round(100 * (canvas.GetZoom() + direction * kZoomSteps * canvas.GetZoomFactor()));
    canvas.SetZoom(std::clamp(percent / 100, kSmallestZoom, kLargestZoom));
}

void CvexoDraftorView_Win::ToggleSnapToGrid()
{
    GetCanvas().SetSnapToGrid(!GetCanvas().GetSnapToGrid());
}

void CvexoDraftorView_Win::ToggleMargin()
{
    GetCanvas().ShowMargin(!GetCanvas().IsMarginVisible());
}

void CvexoDraftorView_Win::ToggleSnapToMargin()
{
    const bool isOn = GetCanvas().GetRestraints() == Restraints::Margins;
    GetCanvas().SetRestraints(isOn ? Restraints::None : Restraints::Margins);
}

CViewerObj& CvexoDraftorView_Win::ChangeScreen()
{
    GetCanvas().SetModified(true);
    return *GetDocument().GetProjectElement();
}

void CvexoDraftorView_Win::ToggleGrid()
{
    GetCanvas().ShowGrid(!GetCanvas().IsGridVisible());
    ChangeScreen().ShowGrid(GetCanvas().IsGridVisible());
}

void CvexoDraftorView_Win::EditGridSize()
{
    CGridSizeDialog dialog(GetCanvas().GetGridSize(), window());
    if (!dialog.DoModal())
        return;
    GetCanvas().SetGridSize(dialog.GetGridSize());
    ChangeScreen().SetGridSize(dialog.GetGridSize());
}

void CvexoDraftorView_Win::EditGridColor()
{
    if (const auto chosen = ChooseColor(GetCanvas().GetGridColor().ToQColor(), window())) {
        GetCanvas().SetGridColor(Color::FromQColor(*chosen));
        ChangeScreen().SetGridColor(Color::FromQColor(*chosen));
    }
}

void CvexoDraftorView_Win::EditBackgroundColor()
{
    if (const auto chosen = ChooseColor(GetCanvas().GetBackgroundColor().ToQColor(), window())) {
        GetCanvas().SetBackgroundColor(Color::FromQColor(*chosen));
        ChangeScreen().SetBackgroundColor(Color::FromQColor(*chosen));
    }
}

void CvexoDraftorView_Win::OnReportRequest(PanelReport& element, ReportRequest request)
{
    if (auto* bottles = dynamic_cast<CRvmReportBottle*>(&element))
        AnswerBottleReport(*bottles, request);
    else if (auto* events = dynamic_cast<CRvmReportEvent*>(&element))
        AnswerEventReport(*events, request);
}

}  // namespace vexo::designer
