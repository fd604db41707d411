#include "core/elements/equipment/fan.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// Towards the middles of the sides and the corners, counter-clockwise from 3 o'clock.
constexpr std::array<QPoint, 8> kSpokes{
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

CDrawFan::CDrawFan()
{
    m_designColors.back = m_currentColors.back = kYellow;
}

void CDrawFan::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_logic);
}

bool CDrawFan::UpdateLogicVariableValue(std::span<const double> results)
{
    if (GetRuning() && !results.empty() && Truncate(results.front()) > 0)
        *m_eighths = (*m_eighths + 1) % kSpokes.size();
    return true;
}

void CDrawFan::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    const auto spoke = [&](size_t eighths) {
        // Far out, where it no longer matters that the centre may lie between two pixels.
        constexpr int kReach = 64;
        const QPoint way = kSpokes[(*m_eighths + eighths) % kSpokes.size()];
        return box.Center() + QPoint(way.x() * box.Width(), way.y() * box.Height()) * kReach;
    };
    painter.SetPen({kBlack});
    for (const size_t from : {0, 4, 2, 6}) {
        painter.SetBrush({from % 4 == 0 ? m_currentColors.back : m_currentColors.fore});
        painter.Pie(box, spoke(from), spoke(from + 2));
    }
}

const KindRegistration kRegistration{KindRow<CDrawFan>()};

}  // namespace vexo
