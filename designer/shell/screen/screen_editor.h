#pragma once

#include "core/elements/reports/panel_report.h"
#include "workbench/shell/screen_view.h"

class QPrinter;

namespace vexo::designer {

/// A screen in the designer: edited while the project stands, and operated while it runs.
class CvexoDraftorView_Win : public ScreenView, public ReportPartner
{
    Q_OBJECT

public:
    explicit CvexoDraftorView_Win(RunEngine& engine, QWidget* parent = nullptr);
    ~CvexoDraftorView_Win() override;

    /// The next click or drag places a new element of that kind, or a copy of `pattern`.
    void StartPlacing(int graphId);
    void StartPlacing(const CDiagramEntity& pattern);
    /// The next clicks draw a plain polyline, point by point, which is no element of the palette.
    void StartPolyline();
    void SetGrapgElementID(int graphId) override;
    void ToggleMultidraw();
    /// Opens the property sheet of the selected element, if there is one.
    void EditProperties();

    void ZoomIn();
    void ZoomOut();
    void ToggleSnapToGrid();
    void ToggleMargin();
    void ToggleSnapToMargin();

    // The screen keeps these settings.
    void ToggleGrid();
    void EditGridSize();
    void EditGridColor();
    void EditBackgroundColor();

    // On white paper (screen_output.cpp).
    void ExportMetafile();
    void PrintScreen();
    void PreviewPrint();

    void OnReportRequest(PanelReport& element, ReportRequest request) override;

signals:
    /// The selection, the content, the zoom or the tool may have changed.
    void StateChanged();
    /// At a global position.
    void MenuRequested(QPoint position);

private:
    void ShowBlockParams(CDiagramEntity& element) override { ShowProperties(element); }
    void ShowProperties(CDiagramEntity& element);
    void Place(std::unique_ptr<CDiagramEntity> pattern, int graphId);
    void StepZoom(int direction);
    /// The screen, marked as modified.
    CViewerObj& ChangeScreen();
    void SetUpPrinter(QPrinter& printer) const;
};

}  // namespace vexo::designer
