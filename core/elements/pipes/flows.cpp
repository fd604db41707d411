#include "core/elements/pipes/flows.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/pipes/dash_walker.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// `point`, moved level with `last` or straight above or below it, whichever is nearer.
QPoint Squared(QPoint last, QPoint point)
{
    const QPoint step = point - last;
    return std::abs(step.x()) > std::abs(step.y()) ? QPoint(point.x(), last.y())
                                                   : QPoint(last.x(), point.y());
}

/// Closes the walls around the start of `leg`, wherever neither it nor the leg before opens into that square.
void DrawJoint(Painter& painter, const RouteLeg& before, const RouteLeg& leg, int half)
{
    for (const QPoint side : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (side == leg.way || side == -before.way)
            continue;
        const RouteLeg outwards{leg.start, side};
        // One further, as a line leaves out its last pixel.
        painter.Line(outwards.At(half, -half), outwards.At(half, half + 1));
    }
}

}  // namespace

FlowRoute::FlowRoute()
{
    m_designColors.line = m_currentColors.line = kBlue;
}

void FlowRoute::Serialize(Archive& archive)
{
    CDrawMLine::Serialize(archive);
    archive.Transfer(m_flags, m_backward, m_forward);
}

void FlowRoute::AddPoint(QPoint point)
{
    constexpr double kShortestLeg = 10;
    if (!GetPoints().empty()) {
        const QPoint last = GetPoints().back();
        if (std::hypot(point.x() - last.x(), point.y() - last.y()) < kShortestLeg)
            return;
        point = Squared(last, point);
    }
    CDrawMLine::AddPoint(point);
}

void FlowRoute::MoveHandleTo(int /*index*/, QPoint /*point*/) {}

void FlowRoute::SetRuning(bool running)
{
    CDrawMLine::SetRuning(running);
    if (!running)
        *m_motion = Motion::Standing;
}

bool FlowRoute::RenameVariables(const VariableRenames& renames)
{
    const bool renamed = CDrawMLine::RenameVariables(renames);
    const bool forward = renames.ApplyToFormula(m_forward);
    return renames.ApplyToFormula(m_backward) || forward || renamed;
}

bool FlowRoute::UpdateLogicVariableValue(std::span<const double> results)
{
    const auto holds = [&](size_t index) { return index < results.size() && Truncate(results[index]) > 0; };
    if (holds(0))
        *m_motion = Motion::Forward;
    else
        *m_motion = holds(1) ? Motion::Backward : Motion::Standing;
    return true;
}

bool FlowRoute::Animate()
{
    // At the pace of the refresh the dashes would jump half a period, which looks the same in both
    // directions.
    constexpr int64_t kRepaintMs = 100;
    if (*m_motion == Motion::Standing)
        return false;
    const int64_t tick = GetMonotonicMs() / kRepaintMs;
    return std::exchange(*m_announcedTick, tick) != tick;
}

int FlowRoute::GetPhase() const
{
    if (*m_motion == Motion::Standing)
        return 0;
    const int ms = GetLocalTime().milliseconds;
    return (*m_motion == Motion::Forward ? ms : 1000 - ms) * DashWalker::kPeriod / 1000;
}

void FlowRoute::Draw(Painter& painter, const Rect& rect)
{
    std::vector<QPoint> points = MapPoints(rect);
    const bool hasLooseEnd = points.size() > GetPoints().size();
    if (hasLooseEnd)
        points.back() = Squared(points[points.size() - 2], points.back());

    std::vector<RouteLeg> legs;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i] != points[i - 1])
            legs.push_back(RouteLeg::Between(points[i - 1], points[i]));
    }
    DashWalker dashes(GetPhase(), GetZoom());
    DrawFlow(painter, legs, dashes);
}

CDrawFlow::CDrawFlow()
{
    SetLogFontWidth(20);
}

void CDrawFlow::DrawFlow(Painter& painter, std::span<const RouteLeg> legs, DashWalker& dashes) const
{
    const int half = std::max(1, GetThickness() / 2);
    for (const RouteLeg& leg : legs) {
        dashes.Walk(leg.length, half, [&](int from, int to) {
            painter.FillSolidRect(leg.Band(from, to, half), m_currentColors.line);
        });
    }
}

CDrawFlatFlow::CDrawFlatFlow()
{
    SetLogFontWidth(16);
}

void CDrawFlatFlow::Serialize(Archive& archive)
{
    FlowRoute::Serialize(archive);
    archive.Transfer(m_wallWidth, m_pictureFile, m_transparent);
}

Rect CDrawFlatFlow::GetPaintBounds(double zoom) const
{
    const int wall = std::clamp(m_wallWidth, 0, kMaxCoordinate) / 2;
    return FlowRoute::GetPaintBounds(zoom).Inflated(wall, wall);
}

void CDrawFlatFlow::DrawFlow(Painter& painter, std::span<const RouteLeg> legs, DashWalker& dashes) const
{
    Pen walls = GetPen();
    walls.width = m_wallWidth;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(walls);

    const int thickness = GetThickness();
    const int half = thickness / 2;
    for (size_t i = 0; i < legs.size(); ++i) {
        const RouteLeg& leg = legs[i];
        const int begin = i > 0 ? half : 0;
        const int end = std::max(0, i + 1 < legs.size() ? leg.length - half : leg.length);
        if (i > 0)
            DrawJoint(painter, legs[i - 1], leg, half);
        if (begin < end) {
            painter.Line(leg.At(begin, -half), leg.At(end, -half));
            painter.Line(leg.At(begin, half), leg.At(end, half));
        }
        dashes.Walk(end, 0, [&](int from, int to) {
            painter.FillSolidRect(leg.Band(from, to, thickness / 3), m_currentColors.fore);
        });
    }
}

const KindRegistration kRegistration{KindRow<CDrawFlow>(), KindRow<CDrawFlatFlow>()};

}  // namespace vexo
