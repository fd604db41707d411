#pragma once

#include "core/engine/monitor_doc.h"
#include "core/engine/plot_panel.h"

#include <QAbstractScrollArea>

namespace vexo {

/// Every trend window: six panels on the settings of the document's trend page. It follows the engine into
/// and out of a run by itself. A window too small for the page shows it smaller, so that all six panels
/// show at once, and scrolls only where even that would leave them too small to read.
class CMonitorPlotView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CMonitorPlotView(RunEngine& engine, QWidget* parent = nullptr);

    CMonitorDoc& GetDocument() { return m_document; }

    /// Builds the panels anew, as after a change of their settings.
    void InitPlot();
    /// Gives each panel the present value of its variable.
    void Scan();

    /// Both may answer null. The point is one of the page, not of the viewport.
    const CPlotAndParamsObj* GetPlotAndParamsObjByIndex(int index) const;
    const CPlotAndParamsObj* GetPlotAndParamsObjByPoint(QPoint point) const;

    QSize sizeHint() const override;
    /// By how much the page is shown smaller than it is; 1 when the window has room for it.
    double GetZoom() const { return m_zoom; }

signals:
    /// Never in a run.
    void PanelButtonClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Null when the document has no trend page.
    const PLOTPARAMS* ParamsOf(const CPlotAndParamsObj& panel) const;
    void SetStartStop();
    QPoint ScrollPosition() const;
    /// The point of the page that shows at that point of the viewport.
    QPoint PageOf(QPoint point) const;

    CMonitorDoc m_document;
    std::vector<std::unique_ptr<CPlotAndParamsObj>> m_panels;
    QTimer m_refresh;
    double m_zoom = 1;
};

}  // namespace vexo
