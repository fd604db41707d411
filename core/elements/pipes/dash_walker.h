#pragma once

#include "core/platform/geometry.h"

#include <functional>

namespace vexo {

/// A level or upright piece of a route.
struct RouteLeg {
    /// Two points that differ in x give a level leg, at the height of the first.
    static RouteLeg Between(QPoint from, QPoint to);

    /// The point that far along the leg, and that far to one side of it.
    QPoint At(int along, int aside = 0) const;
    /// The stretch between two distances, `half` wide on either side.
    Rect Band(int from, int to, int half) const;

    QPoint start;
    QPoint way;  ///< one pixel towards the end
    int length = 0;
};

/// Lays dashes along one leg after another, carrying the pattern around the corners.
class DashWalker
{
public:
    static constexpr int kDash = 15;
    static constexpr int kPeriod = 20;

    /// `phase` is the unzoomed distance to the first whole dash.
    DashWalker(int phase, double zoom);

    /// Reports the dashes of the next leg as distances from its start. One that begins on the leg may end up
    /// to `overrun` beyond it.
    void Walk(int length, int overrun, const std::function<void(int from, int to)>& onDash);

private:
    int m_period;
    int m_dash;
    int m_phase;
};

}  // namespace vexo
