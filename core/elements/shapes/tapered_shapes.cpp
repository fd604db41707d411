#include "core/elements/shapes/tapered_shapes.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/elements/stripes.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// The wide side first.
std::array<QPoint, 4> HopperCorners(const Rect& rect, Direction direction)
{
    const Axes axes{!IsUpOrDown(direction)};
    const Rect box = axes(rect);
    const bool wideSideFirst = direction == Direction::Down || direction == Direction::Right;
    const int wide = wideSideFirst ? box.top : box.bottom;
    const int narrow = wideSideFirst ? box.bottom : box.top;
    const int depth = box.Height();
    const int half = box.Width() / 2;
    if (depth < half) {
        return {axes(box.left, wide), axes(box.right, wide), axes(box.right - depth, narrow),
                axes(box.left + depth, narrow)};
    }

    // A standing triangle measures its tip from the wide side, a lying one from the opposite edge.
    const int inwards = wideSideFirst ? half : -half;
    const QPoint tip = axes(box.left + half, axes.swapped ? narrow - inwards : wide + inwards);
    return {axes(box.left, wide), axes(box.right, wide), tip, tip};
}

/// White in the middle and `side` at the flanks, always as for a hopper that points down.
void ShadeHopper(Painter& painter, const Rect& rect, Color side)
{
    // No colour changes faster than this, and a huge hopper must not take a million lines.
    constexpr int kMostLines = 512;
    const int half = rect.Width() / 2;
    const int depth = std::min(rect.Height(), half);
    const int middle = rect.Center().x();
    const int step = 2 * (half / 2 / kMostLines + 1);
    for (int i = 0; i < half; i += step) {
        const double below = double(i) * (half - depth) / half;
        painter.SetPen({Blend(kWhite, side, i, half), step});
        painter.Line({middle + i, rect.top}, {Truncate(middle + below), rect.top + depth});
        painter.Line({middle - i, rect.top}, {Truncate(middle - below), rect.top + depth});
    }
}

}  // namespace

CDrawTrapezia::CDrawTrapezia()
{
    SetMinimumSize(kNoSizeLimit);
    SetFillMode(kFillSolid);
}

void CDrawTrapezia::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDirection});
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
}

void CDrawTrapezia::CoordinateExchange(unsigned mirrorBits)
{
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        if (mirrorBits & 1)
            m_direction = direction;
        mirrorBits >>= 1;
    }
}

void CDrawTrapezia::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    const bool shaded = GetFillMode() == kFillToMiddleColumn;
    if (shaded)
        ShadeHopper(painter, box, m_designColors.back);

    Pen outline = GetPen();
    outline.color = m_designColors.line;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(outline);
    painter.SetBrush(shaded ? kNullBrush : GetBrush());
    painter.Polygon(HopperCorners(box, IsKnown(m_direction) ? m_direction : Direction::Down));
}

CDrawArrow::CDrawArrow()
{
    SetMinimumSize(kNoSizeLimit);
}

void CDrawArrow::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_direction);
}

void CDrawArrow::Draw(Painter& painter, const Rect& rect)
{
    const auto direction = static_cast<Direction>(static_cast<uint8_t>(m_direction));
    const Axes axes{!IsUpOrDown(direction)};
    const Rect box = axes(rect.Normalized());
    if (!IsKnown(direction) || box.Width() < 2 || box.Height() < 2)
        return;

    const bool narrows = direction == Direction::Down || direction == Direction::Right;
    const double slope = box.Width() * 0.5 / box.Height();
    const int middle = box.Center().x();
    const Color color = m_currentColors.back;
    PaintStripes(painter, {axes, box.top, 1, box.Height()}, [&](int i) {
        const double run = slope * i;
        return narrows ? Stripe{Truncate(box.left + run), Truncate(box.right - run), color}
                       : Stripe{Truncate(middle - run), Truncate(middle + run), color};
    });
}

const KindRegistration kRegistration{KindRow<CDrawTrapezia>(), KindRow<CDrawArrow>()};

}  // namespace vexo
