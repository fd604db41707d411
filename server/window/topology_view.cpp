#include "server/window/topology_view.h"

#include "core/diagram/entity.h"
#include "core/platform/application.h"
#include "core/platform/painter.h"
#include "core/widgets/scroll_bars.h"
#include "server/server_app.h"

#include <QPagedPaintDevice>
#include <QPaintEvent>
#include <QScrollBar>

namespace vexo {
namespace {

/// Short enough for the dashes of a flow to show their direction.
constexpr int kAnimationPeriodMs = 100;

void SetExtent(QScrollBar& bar, int whole, int visible)
{
    constexpr int kStep = 20;

    bar.setRange(0, std::max(whole - visible, 0));
    bar.setPageStep(visible);
    bar.setSingleStep(kStep);
}

}  // namespace

CGraphServerView::CGraphServerView(CVexoRelaydApp& app, const QString& title)
    : m_app(app)
    , m_topology(app.Settings().topologySize, app.Devices())
{
    setObjectName("topology");
    setWindowTitle(title);
    setWindowIcon(Icon("relay"));
    ShowWhereTheViewIs(*this);
    m_animation.setInterval(kAnimationPeriodMs);
    connect(&m_animation, &QTimer::timeout, this, &CGraphServerView::Animate);
    connect(&app, &CVexoRelaydApp::StateChanged, this, &CGraphServerView::FollowRelay);
    FollowRelay();
}

void CGraphServerView::Print(QPagedPaintDevice& printer) const
{
    QPainter page;
    if (!page.begin(&printer))
        return;
    const QSize size = m_topology.Size();
    page.setViewport({{}, size.scaled(page.viewport().size(), Qt::KeepAspectRatio)});
    page.setWindow({{}, size});
    Painter painter(page);
    m_topology.Draw(painter, Rect::FromSize({}, size));
}

void CGraphServerView::paintEvent(QPaintEvent* event)
{
    QPainter surface(viewport());
    surface.translate(-ScrollPosition());
    Painter painter(surface);
    m_topology.Draw(painter, Rect::FromQRect(event->rect()).Translated(ScrollPosition()));
}

void CGraphServerView::resizeEvent(QResizeEvent* /*event*/)
{
    const QSize size = m_topology.Size();
    SetExtent(*horizontalScrollBar(), size.width(), viewport()->width());
    SetExtent(*verticalScrollBar(), size.height(), viewport()->height());
}

void CGraphServerView::FollowRelay()
{
    m_topology.Show(m_app.IsRunning(), m_app.Status(), m_app.Devices());
    if (!m_app.IsRunning())
        m_animation.stop();
    else if (!m_animation.isActive())
        m_animation.start();
    viewport()->update();
}

void CGraphServerView::Animate()
{
    if (!isVisible())
        return;
    for (const auto& element : m_topology.GetElements()) {
        if (element->GetRuning() && element->Animate())
            viewport()->update(element->GetPaintBounds(1).Translated(-ScrollPosition()).ToQRect());
    }
}

QPoint CGraphServerView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

}  // namespace vexo
