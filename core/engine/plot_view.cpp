#include "core/engine/plot_view.h"

#include "core/model/viewer.h"
#include "core/platform/painter.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace vexo {
namespace {

constexpr int kRefreshPeriodMs = 100;
constexpr int kScrollStep = 20;
/// Below this the panels' texts would be too small to read; a smaller window scrolls.
constexpr double kSmallestZoom = 0.5;

/// The panels, with as much room after the last as before the first.
QSize PageSize()
{
    const Rect first = CPlotAndParamsObj::GetPlotRect(0);
    const Rect last = CPlotAndParamsObj::GetPlotRect(CVexoViewerObj::kPanels - 1);
    return {last.right + first.left, last.bottom + first.top};
}

void SetUpScrollBar(QScrollBar& bar, int whole, int visible)
{
    bar.setRange(0, std::max(0, whole - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
}

}  // namespace

CMonitorPlotView::CMonitorPlotView(RunEngine& engine, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_document(engine)
{
    setObjectName("trend view");
    connect(&m_document, &CMonitorDoc::Bound, this, &CMonitorPlotView::InitPlot);
    connect(&engine, &RunEngine::RunStateChanged, &m_document, [this] { SetStartStop(); });
    connect(&m_refresh, &QTimer::timeout, this, &CMonitorPlotView::Scan);
}

const PLOTPARAMS* CMonitorPlotView::ParamsOf(const CPlotAndParamsObj& panel) const
{
    const auto* page = dynamic_cast<const CVexoViewerObj*>(m_document.GetProjectElement());
    return page ? page->GetPlotParam(panel.GetIndex()) : nullptr;
}

void CMonitorPlotView::InitPlot()
{
    setWindowTitle(m_document.GetTitle());
    m_panels.clear();
    for (int index = 0; index < CVexoViewerObj::kPanels; ++index) {
        CPlotAndParamsObj& panel = *m_panels.emplace_back(std::make_unique<CPlotAndParamsObj>(index));
        if (const PLOTPARAMS* params = ParamsOf(panel))
            panel.InitPlot(*params);
    }
    SetStartStop();
}

void CMonitorPlotView::SetStartStop()
{
    const bool running = m_document.IsRuning();
    for (const auto& panel : m_panels)
        panel->SetRuning(running);
    if (running)
        m_refresh.start(kRefreshPeriodMs);
    else
        m_refresh.stop();
    Scan();
}

void CMonitorPlotView::Scan()
{
    for (const auto& panel : m_panels) {
        if (const PLOTPARAMS* params = ParamsOf(*panel); params && m_document.IsRuning())
            panel->UpdatePlot(*params, m_document.GetEngine()->GetVariableValue(params->variable));
    }
    viewport()->update();
}

const CPlotAndParamsObj* CMonitorPlotView::GetPlotAndParamsObjByIndex(int index) const
{
    return index >= 0 && index < std::ssize(m_panels) ? m_panels[index].get() : nullptr;
}

const CPlotAndParamsObj* CMonitorPlotView::GetPlotAndParamsObjByPoint(QPoint point) const
{
    const auto found =
        std::ranges::find_if(m_panels, [&](const auto& panel) { return panel->GetRect().Contains(point); });
    return found == m_panels.end() ? nullptr : found->get();
}

QSize CMonitorPlotView::sizeHint() const
{
    return PageSize().grownBy(contentsMargins());
}

QPoint CMonitorPlotView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint CMonitorPlotView::PageOf(QPoint point) const
{
    const QPointF shown = point + ScrollPosition();
    return (shown / m_zoom).toPoint();
}

void CMonitorPlotView::paintEvent(QPaintEvent*)
{
    Painter painter(viewport());
    painter.FillSolidRect(Rect::FromSize({}, viewport()->size()), classic::kButtonFace);
    painter.Native().translate(-ScrollPosition());
    for (const auto& panel : m_panels)
        panel->Draw(painter, m_zoom);
}

void CMonitorPlotView::resizeEvent(QResizeEvent*)
{
    // The scroll bars are not part of the room: a page that fits needs none.
    const QSize room = maximumViewportSize();
    const QSize page = PageSize();
    m_zoom = std::clamp(std::min(double(room.width()) / page.width(), double(room.height()) / page.height()),
                        kSmallestZoom, 1.0);
    const QSize shown = (QSizeF(page) * m_zoom).toSize();
    SetUpScrollBar(*horizontalScrollBar(), shown.width(), viewport()->width());
    SetUpScrollBar(*verticalScrollBar(), shown.height(), viewport()->height());
}

void CMonitorPlotView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = PageOf(event->pos());
    const CPlotAndParamsObj* panel = GetPlotAndParamsObjByPoint(point);
    if (event->button() == Qt::LeftButton && panel && panel->ClickOnButton(point))
        emit PanelButtonClicked(panel->GetIndex());
}

}  // namespace vexo
