#pragma once

#include "server/window/topology.h"

#include <QAbstractScrollArea>
#include <QTimer>

class QPagedPaintDevice;

namespace vexo {

class CVexoRelaydApp;

/// A window on the topology, which follows the state of the relay.
class CGraphServerView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    CGraphServerView(CVexoRelaydApp& app, const QString& title);

    const Topology& GetTopology() const { return m_topology; }
    /// Fits the picture onto one page.
    void Print(QPagedPaintDevice& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowRelay();
    void Animate();
    QPoint ScrollPosition() const;

    const CVexoRelaydApp& m_app;
    Topology m_topology;
    QTimer m_animation;
};

}  // namespace vexo
