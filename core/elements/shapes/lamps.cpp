#include "core/elements/shapes/lamps.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/shapes/round.h"
#include "core/platform/painter.h"

namespace vexo {

Lamp::Lamp()
{
    m_designColors.fore = m_currentColors.fore = kRed;
    m_designColors.back = m_currentColors.back = kGreen;
    m_designColors.line = m_currentColors.line = kBlack;
}

void Lamp::Draw(Painter& painter, const Rect& rect)
{
    PaintDisc(painter, BoxAround(rect.Center(), InnerRadius(rect)), GetLampColor());
}

CDraw3dCircle::CDraw3dCircle()
{
    m_designColors.fill = kBlack;
    SetShowFrame(false);
}

void CDraw3dCircle::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasShowInternal});
    archive.Transfer(m_frameWidth);
    if (m_flags.Announces(kHasShowInternal))
        archive.Transfer(m_showInternal);
    else
        SetShowFrame(false);
}

int CDraw3dCircle::GetRingWidth() const
{
    return IsShowFrame() ? std::clamp(m_frameWidth, 0, kMaxCoordinate) : 0;
}

Rect CDraw3dCircle::GetPaintBounds(double zoom) const
{
    return Lamp::GetPaintBounds(zoom).Inflated(GetRingWidth() / 2, GetRingWidth() / 2);
}

void CDraw3dCircle::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    const QPoint center = rect.Center();
    const int radius = InnerRadius(rect);
    if (IsShowFrame()) {
        painter.SetPen({m_designColors.fill, GetRingWidth()});
        painter.SetBrush({kWhite});
        painter.Ellipse(BoxAround(center, radius));
    }
    PaintDisc(painter, BoxAround(center, radius - GetRingWidth()), GetLampColor());
    if (m_showInternal) {
        painter.SetPen(GetPen());
        painter.Arc(BoxAround(center, radius / 2), PointOnRay(center, 90), PointOnRay(center, 180));
    }
}

CDrawCommStatus::CDrawCommStatus()
{
    SetAllowActionType(AllowedActions::None);
}

void CDrawCommStatus::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_deviceId, m_linkVariable);
}

bool CDrawCommStatus::UpdateVariableValue(const QString& /*name*/, double value)
{
    SetValue(Truncate(value));
    return true;
}

void CDrawCommStatus::SetDeviceID(const QString& id)
{
    m_deviceId = id;
    m_linkVariable = QString("__CommStatus_2016__(%1)").arg(id);
}

const KindRegistration kRegistration{KindRow<CDraw3dCircle>(), KindRow<CDrawCommStatus>()};

}  // namespace vexo
