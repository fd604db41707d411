#include "core/elements/pipes/pipes.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/stripes.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

constexpr Color kPipeColor = Rgb(64, 64, 64);

/// The colour of a line, counted from one wall of a pipe whose axis is `radius` lines away.
Color ShadeFromWall(Color wall, int line, int radius)
{
    if (radius == 0)
        return wall;
    const auto channel = [&](int start) {
        const int rising = start + line * (255 - start) / radius;
        return line < radius ? rising : 2 * 255 - rising;
    };
    return Rgb(channel(wall.Red()), channel(wall.Green()), channel(wall.Blue()));
}

/// A straight run that is `run.count` lines thick.
void PaintLeg(Painter& painter, const StripeRun& run, int from, int to, Color wall)
{
    PaintStripes(painter, run, [&](int i) {
        return Stripe{from, to, ShadeFromWall(wall, i, run.count / 2)};
    });
}

/// A run that is painted from its axis outwards, to both sides alike. `extent` gives the ends of a pair of
/// lines.
void PaintAroundAxis(Painter& painter, Axes axes, int axis, int radius, Color wall,
                     const std::function<std::pair<int, int>(int line)>& extent)
{
    const auto stripeAt = [&](int i) {
        const auto [from, to] = extent(i);
        return Stripe{from, to, Blend(kWhite, wall, i, radius)};
    };
    PaintStripes(painter, {axes, axis, 1, radius}, stripeAt);
    PaintStripes(painter, {axes, axis - 1, -1, radius}, stripeAt);
}

}  // namespace

CDrawPipe::CDrawPipe()
{
    m_designColors.back = m_currentColors.back = kPipeColor;
}

void CDrawPipe::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    int direction = GetFillDirect();
    if (direction == kAlongLongerSide)
        direction = box.Width() >= box.Height() ? kHorizontal : kVertical;

    // An upright pipe lies one pixel to the left, as the legs of the elbows do that it meets.
    if (direction == kVertical)
        PaintLeg(painter, {kColumns, box.left - 1, 1, box.Width()}, box.top, box.bottom,
                 m_currentColors.back);
    else if (direction == kHorizontal)
        PaintLeg(painter, {kRows, box.top, 1, box.Height()}, box.left, box.right, m_currentColors.back);
}

PipeFitting::PipeFitting()
{
    m_designColors.back = m_currentColors.back = kPipeColor;
}

void PipeFitting::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_direction);
}

void PipeFitting::Draw(Painter& painter, const Rect& rect)
{
    if (IsKnown(m_direction) && !rect.Normalized().IsEmpty())
        DrawLegs(painter, rect.Normalized(), m_designColors.back);
}

void CDrawZhePipe::DrawLegs(Painter& painter, const Rect& box, Color color) const
{
    const bool atRight = GetDirect() == Direction::Left || GetDirect() == Direction::Down;
    const bool atBottom = IsUpOrDown(GetDirect());
    const int outerX = (atRight ? box.right : box.left) - 1;
    PaintLeg(painter, {kColumns, outerX, atRight ? -1 : 1, box.Width() / 2}, box.top, box.bottom, color);

    const float slope = float(box.Width()) / float(box.Height());
    const StripeRun rows{kRows, atBottom ? box.bottom : box.top, atBottom ? -1 : 1, box.Height() / 2};
    PaintStripes(painter, rows, [&](int i) {
        const int mitre = Truncate(float(i) * slope);
        const Color shade = ShadeFromWall(color, i, rows.count / 2);
        return atRight ? Stripe{box.left, outerX - mitre, shade} : Stripe{outerX + mitre, box.right, shade};
    });
}

void CDrawYPipe::DrawLegs(Painter& painter, const Rect& rect, Color color) const
{
    // Described with the main pipe upright and the branch level.
    const Axes axes{IsUpOrDown(GetDirect())};
    const Rect box = axes(rect);
    const bool mainFirst = GetDirect() == Direction::Right || GetDirect() == Direction::Down;
    const int mainAxis = mainFirst ? box.left + box.Width() / 4 : box.right - box.Width() / 4;
    if (axes.swapped) {
        PaintAroundAxis(painter, kRows, mainAxis, box.Width() / 4, color,
                        [&](int) { return std::pair(box.top, box.bottom); });
    } else {
        const StripeRun columns{kColumns, mainFirst ? box.left : box.right - 1, mainFirst ? 1 : -1,
                                box.Width() / 2};
        PaintLeg(painter, columns, box.top, box.bottom, color);
    }

    PaintAroundAxis(painter, axes, box.Center().y(), box.Height() / 4, color, [&](int i) {
        const double seam = double(i) * box.Width() / box.Height();
        return mainFirst ? std::pair(Truncate(mainAxis + seam), box.right)
                         : std::pair(box.left, Truncate(mainAxis - seam));
    });
}

CDrawFreePipe::CDrawFreePipe()
{
    SetMinimumSize({1, 1});
    m_designColors.line = m_currentColors.line = kPipeColor;
    SetLogFontWidth(20);
}

void CDrawFreePipe::Serialize(Archive& archive)
{
    CDrawPoly::Serialize(archive);
    archive.Transfer(m_flags);
}

void CDrawFreePipe::Draw(Painter& painter, const Rect& rect)
{
    constexpr int kNarrowing = 4;
    const std::vector<QPoint> points = MapPoints(rect);
    const int thickness = GetThickness();
    for (int less = 0; less < thickness; less += kNarrowing)
        DrawLines(painter, {Blend(m_currentColors.line, kWhite, less, thickness), thickness - less}, points);
}

const KindRegistration kRegistration{KindRow<CDrawPipe>(), KindRow<CDrawZhePipe>(), KindRow<CDrawYPipe>(),
                                     KindRow<CDrawFreePipe>()};

}  // namespace vexo
