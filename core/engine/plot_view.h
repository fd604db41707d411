#pragma once

#include "core/engine/monitor_doc.h"
#include "core/engine/plot_panel.h"

#include <QAbstractScrollArea>

namespace vexo {

/// Every trend window: six panels on the settings of the document's trend page. It follows the engine into
/// and out of a run by itself.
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

    CMonitorDoc m_document;
    std::vector<std::unique_ptr<CPlotAndParamsObj>> m_panels;
    QTimer m_refresh;
};

}  // namespace vexo
