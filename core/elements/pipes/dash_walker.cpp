#include "core/elements/pipes/dash_walker.h"

#include "core/diagram/edges.h"

namespace vexo {

RouteLeg RouteLeg::Between(QPoint from, QPoint to)
{
    const QPoint step = to - from;
    if (step.x() == 0)
        return {from, {0, step.y() < 0 ? -1 : 1}, std::abs(step.y())};
    return {from, {step.x() < 0 ? -1 : 1, 0}, std::abs(step.x())};
}

QPoint RouteLeg::At(int along, int aside) const
{
    return start + way * along + way.transposed() * aside;
}

Rect RouteLeg::Band(int from, int to, int half) const
{
    return Rect::FromCorners(At(from, -half), At(to, half)).Normalized();
}

DashWalker::DashWalker(int phase, double zoom)
    : m_period(std::max(2, Zoomed(kPeriod, zoom)))
    , m_dash(m_period * kDash / kPeriod)
    , m_phase(m_period * phase / kPeriod)
{}

void DashWalker::Walk(int length, int overrun, const std::function<void(int from, int to)>& onDash)
{
    const int restOfLastDash = std::min(m_phase - (m_period - m_dash), length);
    if (restOfLastDash > 0)
        onDash(0, restOfLastDash);
    for (int from = m_phase; from < length; from += m_period)
        onDash(from, std::min(from + m_dash, length + overrun));
    m_phase = m_period - (length - m_phase + m_period) % m_period;
}

}  // namespace vexo
