#include "core/elements/equipment/breaker.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/elements/direction.h"
#include "core/platform/painter.h"

namespace vexo {

void CDrawBreaker::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection, kHasLooks, kHasFormulas});
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
    if (m_flags.Announces(kHasLooks)) {
        archive.Transfer(m_onMode, m_offMode);
        for (const StateColorIndex index : {kOnFill, kOnBack, kOffFill, kOffBack})
            archive.Transfer(m_colors[index].design);
    }
    if (m_flags.Announces(kHasFormulas)) {
        for (StateColor& color : m_colors)
            archive.Transfer(color.dynamic.enabled, color.dynamic.color, color.dynamic.formula);
    }
    if (archive.IsLoading())
        ResetCurrentColors();
}

void CDrawBreaker::SetRuning(bool running)
{
    PlantElement::SetRuning(running);
    ResetCurrentColors();
}

void CDrawBreaker::ResetCurrentColors()
{
    for (StateColor& color : m_colors)
        color.current = color.design;
}

ColorRule CDrawBreaker::GetColorRule(int kind) const
{
    if (kind == kLineColor)
        return PlantElement::GetColorRule(kind);
    const StateColor& color = m_colors.at(kind - 1);
    return {&color.dynamic, color.design};
}

bool CDrawBreaker::SetCurrentColor(int kind, Color color)
{
    if (kind == kLineColor)
        return PlantElement::SetCurrentColor(kind, color);
    return std::exchange(m_colors.at(kind - 1).current, color) != color;
}

void CDrawBreaker::Draw(Painter& painter, const Rect& rect)
{
    Pen pen = GetPen();
    pen.color = m_designColors.line;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(pen);

    const Axes axes{m_direction != BreakerDirection::Horizontal};
    const Rect box = axes(rect.Normalized());
    const int middle = box.Center().y();
    const int lead = box.Width() / 4;
    painter.Line(axes(box.left, middle), axes(box.left + lead, middle));
    painter.Line(axes(box.left + 3 * box.Width() / 4, middle), axes(box.right, middle));

    const Rect body = axes(box.Deflated(lead, 0));
    const Fill fill = IsValuePositive()
                          ? Fill{m_onMode, m_colors[kOnBack].current, m_colors[kOnFill].current}
                          : Fill{m_offMode, m_colors[kOffBack].current, m_colors[kOffFill].current};
    if (fill.mode > kFillLastHatch) {
        PaintFilledRect(painter, body, fill);
    } else {
        painter.SetBrush(GetBrush());
        painter.Rectangle(body);
    }
}

const KindRegistration kRegistration{KindRow<CDrawBreaker>()};

}  // namespace vexo
