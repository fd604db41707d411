#include "core/elements/gauges/dial.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/elements/thin_edge.h"
#include "core/platform/drawing.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <span>

namespace vexo {

namespace {

/// How far texts may stand out from a dial that is too small for them, unzoomed.
constexpr int kTextReach = 40;
constexpr int kNeedleHalfWidth = 4;
/// The sizes, from the element's font down, in which the caption and the scale's numbers may be written.
constexpr std::array kShrinks = {1.0, 0.85, 0.7};

Rect Reach(const Rect& rect, double zoom)
{
    return rect.Inflated(Zoomed(kTextReach, zoom), Zoomed(kTextReach, zoom));
}

/// How wide a line `height` high at `top`, centred on `x`, may be without touching any of the boxes.
int RoomAround(const QList<Rect>& boxes, int x, int top, int height)
{
    int half = kMaxCoordinate;
    for (const Rect& box : boxes) {
        if (box.bottom <= top || box.top >= top + height)
            continue;
        if (box.right <= x)
            half = std::min(half, x - box.right);
        else if (box.left > x)
            half = std::min(half, box.left - x);
        else
            return 0;
    }
    return 2 * half;
}

}  // namespace

CDrawWatch::CDrawWatch()
{
    InitColor(&ElementColors::fore, kBlack);
    InitColor(&ElementColors::line, kRed);
    InitColor(&ElementColors::back, kLightGray);
    SetFillMode(kFillSolid);
    m_variable.rangeHigh = 600;
}

void CDrawWatch::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasFace, kHasFormat});
    if (m_flags.Announces(kHasFace))
        archive.Transfer(m_scaleDecimals, m_valueDecimals, m_caption, m_units, m_needleColor, m_scaleNumber);
    if (m_flags.Announces(kHasFormat))
        archive.Transfer(m_format);
}

Rect CDrawWatch::GetPaintBounds(double zoom) const
{
    return Instrument::GetPaintBounds(zoom).United(Reach(GetEdges().AtZoom(zoom).Normalized(), zoom));
}

void CDrawWatch::Draw(Painter& painter, const Rect& area)
{
    const Rect rect = area.Normalized();
    painter.Clip(Reach(rect, GetZoom()));
    painter.SetFont(GetLogFont().Scaled(GetZoom()));
    painter.SetBkMode(BkMode::Transparent);

    const Fill current = Fill::Of(*this);
    const Fill design{GetFillMode(), m_designColors.back, m_designColors.fill};
    PaintFilledRect(painter, rect, design.IsGradient() ? design : current);

    const QPoint centre(rect.Center().x(), std::max(rect.bottom - Scaled(30), rect.top + Scaled(10)));
    DrawBezel(painter, rect);
    DrawNeedle(painter, rect, centre);
    QList<LOGFONT> smallerFonts;
    for (const double shrink : std::span(kShrinks).subspan(1))
        smallerFonts.append(GetLogFont().Scaled(GetZoom() * shrink));
    const WatchFace face = DrawWatchFace(painter, rect, m_designColors.fore, Truncate(GetRangeHigh()),
                                         Truncate(GetRangeLow()), m_scaleNumber, GetZoom(), smallerFonts);
    DrawCaption(painter, rect, centre, face.labels + face.dots);
}

void CDrawWatch::DrawNeedle(Painter& painter, const Rect& rect, QPoint centre) const
{
    const float rate = GetFillRate(static_cast<float>(std::pow(0.1, std::max(m_format, 0))));
    const double angle = qDegreesToRadians(180.0 - 180.0 * rate);
    const QPoint pivot = centre - QPoint(0, Scaled(10));
    const auto towards = [pivot](double direction, int distance) {
        // Rounded first, so that a cosine of nearly 0 does not cost the needle a pixel when it is truncated.
        const auto part = [distance](double unit) { return std::round(distance * unit * 1e6) / 1e6; };
        return QPoint(Truncate(pivot.x() + part(std::cos(direction))),
                      Truncate(pivot.y() - part(std::sin(direction))));
    };

    // In a flat dial the usual length would be none or less, and the needle would point the wrong way.
    const int room = std::min(rect.Width() / 2 - Scaled(10), rect.Height() - Scaled(80)) - Scaled(5);
    const int length = std::max(room, Scaled(15));
    const int halfWidth = std::max(1, Scaled(kNeedleHalfWidth));

    painter.SetBrush({m_needleColor});
    painter.SetPen(kNullPen);
    painter.Polygon(
        {towards(angle, length), towards(angle - M_PI_2, halfWidth), towards(angle + M_PI_2, halfWidth)});
    painter.SetPen({m_needleColor, Scaled(1)});
    painter.Ellipse(
        {centre.x() - Scaled(7), centre.y() - Scaled(17), centre.x() + Scaled(7), centre.y() - Scaled(3)});
}

void CDrawWatch::DrawBezel(Painter& painter, const Rect& rect) const
{
    DrawRaisedOuterEdge(painter, rect);
    DrawRaisedOuterEdge(painter, rect.Deflated(1, 1));
    Rect face = rect.Deflated(Scaled(6), Scaled(6));
    face.bottom = rect.bottom - Scaled(26);
    if (!face.IsEmpty())
        DrawSunkenOuterEdge(painter, face);
}

void CDrawWatch::DrawCaption(Painter& painter, const Rect& rect, QPoint centre,
                             const QList<Rect>& scale) const
{
    painter.SetTextColor(m_designColors.fore);
    painter.SetTextAlign(Qt::AlignHCenter | Qt::AlignTop);
    painter.TextOut(centre.x(), rect.bottom - Scaled(23), GetVariableShow(), GetVariableShowReuse());

    // The caption stands well above the hub, inside the face. In a small dial the scale's numbers and dots
    // take that place: there it moves down towards the hub until it is clear of them, in a smaller font if it
    // must. Where even the smallest font finds no room for all of it, it is cut to the widest room within the
    // scale, with an ellipsis, so that a caption never goes missing without a sign. Only a dial with no
    // line of room between its top and its hub shows none.
    const QString caption = m_caption + m_units;
    const int hubTop = centre.y() - Scaled(17);
    QPoint widestRoom;  // the top, and the width
    for (const double shrink : kShrinks) {
        painter.SetFont(GetLogFont().Scaled(GetZoom() * shrink));
        const QSize extent = painter.GetTextExtent(caption);
        const auto isClear = [&](int top) {
            const Rect box = Rect::FromSize({centre.x() - extent.width() / 2, top}, extent);
            return std::ranges::none_of(scale, [&](const Rect& taken) { return taken.Intersects(box); });
        };
        const int lowest = hubTop - extent.height();
        const int highest = std::max(rect.top + Scaled(6), centre.y() - 3 * extent.height() - Scaled(23));
        for (int top = highest; top <= lowest; ++top) {
            if (isClear(top)) {
                painter.TextOut(centre.x(), top, caption);
                return;
            }
            const int room = std::min(RoomAround(scale, centre.x(), top, extent.height()), rect.Width());
            if (shrink == kShrinks.back() && room > widestRoom.y())
                widestRoom = {top, room};
        }
    }
    if (const QString cut = painter.ElideText(caption, widestRoom.y()); !cut.isEmpty())
        painter.TextOut(centre.x(), widestRoom.x(), cut);
}

const KindRegistration kRegistration{KindRow<CDrawWatch>()};

}  // namespace vexo
