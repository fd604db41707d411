#include "core/elements/equipment/valve.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/gradient.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

struct ValveParts {
    Rect actuatorOuter;
    Rect actuatorInner;
    Rect stem;
    Rect body;
    Rect firstFlange;
    Rect secondFlange;
};

/// The rows are not exact turns of one another: each direction rounds in its own way.
ValveParts LayOutValve(const Rect& rect, Direction direction)
{
    const auto [l, t, r, b] = rect;
    const int w = rect.Width();
    const int h = rect.Height();
    const int x = rect.Center().x();
    const int y = rect.Center().y();
    const ValveParts byDirection[] = {
        {{r - w / 6, y - h / 4, r, y + h / 4},
         {r - w / 6, y - h / 6, r, y + h / 6},
         {r - w / 6 + 1, y - h / 16, x, y + h / 16},
         {l + w / 8, t + h / 8, x + 2, b - h / 8 + 1},
         {l, t, r - 3 * w / 8, t + h / 8 + 1},
         {l, b - h / 8 - 1, r - 3 * w / 8, b}},
        {{l, y - h / 4, l + w / 6, y + h / 4},
         {l, y - h / 6, l + w / 6, y + h / 6},
         {l + w / 6 - 1, y - h / 16, x, y + h / 16},
         {x - 2, t + h / 8, r - w / 8, b - h / 8 + 1},
         {l + 3 * w / 8, t, r, t + h / 8 + 1},
         {l + 3 * w / 8, b - h / 8 - 1, r, b}},
        {{x - w / 4, t, x + w / 4, t + h / 6},
         {x - w / 6, t, x + w / 6, t + h / 6},
         {x - w / 16, t + h / 6 - 1, x + w / 16, t + h / 2},
         {l + w / 8, y - 2, r - w / 8 + 1, b - h / 8},
         {l, t + 3 * h / 8, l + w / 8 + 1, b},
         {l + 7 * w / 8, t + 3 * h / 8, r, b}},
        {{x - w / 4, b - h / 6, x + w / 4, b},
         {x - w / 6, b - h / 6, x + w / 6, b},
         {x - w / 16, b - h / 6 + 1, x + w / 16, b - h / 2},
         {l + w / 8, t + h / 8, r - w / 8 + 1, y + 2},
         {l, t, l + w / 8 + 1, t + 5 * h / 8},
         {l + 7 * w / 8, t, r, t + 5 * h / 8}},
    };
    return byDirection[static_cast<size_t>(direction)];
}

/// White along the bore, and `color` at its two long edges.
void ShadeBody(Painter& painter, const Rect& body, Axes axes, Color color)
{
    const auto gradient = [&](const Rect& half, Color first, Color second) {
        if (axes.swapped)
            CGradient::HorizontalGradient(painter, axes(half), first, second);
        else
            CGradient::VerticalGradient(painter, half, first, second);
    };
    const Rect box = axes(body.Normalized());
    const int middle = box.Center().y();
    gradient({box.left, middle - 1, box.right, box.bottom}, kWhite, color);
    gradient({box.left, box.top, box.right, middle + 1}, color, kWhite);
}

}  // namespace

CDrawValve::CDrawValve()
{
    m_designColors.line = m_currentColors.line = kBlack;
}

void CDrawValve::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection, kHasColors});
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
    if (m_flags.Announces(kHasColors))
        archive.Transfer(m_actuatorOuter, m_actuatorInner, m_stem, m_firstFlange, m_secondFlange, m_bodyOn,
                         m_bodyOff);
}

void CDrawValve::Draw(Painter& painter, const Rect& rect)
{
    if (!IsKnown(m_direction))
        return;
    const ValveParts parts = LayOutValve(rect.Normalized(), m_direction);
    const auto drawBlock = [&](const Rect& block, Color color) {
        painter.SetPen({kBlack});
        painter.SetBrush({color});
        painter.Rectangle(block);
    };
    drawBlock(parts.actuatorOuter, m_actuatorOuter);
    drawBlock(parts.actuatorInner, m_actuatorInner);
    drawBlock(parts.stem, m_stem);
    ShadeBody(painter, parts.body, {!IsUpOrDown(m_direction)}, IsValueOn() ? m_bodyOn : m_bodyOff);
    drawBlock(parts.firstFlange, m_firstFlange);
    drawBlock(parts.secondFlange, m_secondFlange);
}

const KindRegistration kRegistration{KindRow<CDrawValve>()};

}  // namespace vexo
