#include "core/elements/shapes/sectors.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/elements/shapes/round.h"
#include "core/platform/painter.h"

namespace vexo {

void AngledShape::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasRealAngles});
    if (m_flags.Announces(kHasRealAngles)) {
        archive.Transfer(m_startAngle, m_sweepAngle);
        return;
    }
    int32_t start = 0;
    int32_t sweep = 0;
    archive.Transfer(start, sweep);
    m_startAngle = static_cast<float>(start);
    m_sweepAngle = static_cast<float>(sweep);
}

CDrawArc::CDrawArc()
{
    SetSweepAngle(120);
}

void CDrawArc::Draw(Painter& painter, const Rect& rect)
{
    // The painter cannot tell closer rays apart, and would draw the whole circle.
    constexpr double kLeastSweep = 0.125;
    const double sweep = std::min<double>(std::abs(GetSweepAngle()), 360);
    if (!(sweep >= kLeastSweep) || !std::isfinite(GetStartAngle()))
        return;

    const QPoint center = rect.Center();
    const double from = std::fmod(GetStartAngle(), 360) - (GetSweepAngle() < 0 ? sweep : 0);
    const QPoint start = PointOnRay(center, from);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    painter.Arc(CircleBox(center, InnerRadius(rect)), start,
                sweep > 360 - kLeastSweep ? start : PointOnRay(center, from + sweep));
}

CDrawPie::CDrawPie()
{
    SetSweepAngle(90);
    SetFillMode(kFillSolid);
}

void CDrawPie::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    const Fill fill = Fill::Of(*this);
    PaintGradient(painter, box, fill);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    painter.SetBrush(fill.IsGradient() ? kNullBrush : fill.ToBrush());
    painter.Pie(box, PointOnRay(box.Center(), 0), PointOnRay(box.Center(), GetSweepAngle()));
}

const KindRegistration kRegistration{KindRow<CDrawArc>(), KindRow<CDrawPie>()};

}  // namespace vexo
