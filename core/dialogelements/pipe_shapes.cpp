#include "core/dialogelements/pipe_shapes.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// A rectangle as a band of parallel lines.
struct Band {
    Qt::Orientation line;
    int first;  ///< the position of the first line
    int lines;
    int from;  ///< where each line starts
    int length;
};

Band BandOf(const Rect& rect, bool leftToRight)
{
    if (leftToRight)
        return {Qt::Vertical, rect.left, rect.Width(), rect.top, rect.Height()};
    return {Qt::Horizontal, rect.top, rect.Height(), rect.left, rect.Width()};
}

}  // namespace

void CDiagramRect::Serialize(Archive& archive)
{
    const bool hasBackground = SerializeAndAnnounce(archive);
    int32_t reserved = 0;
    archive.Transfer(m_spare, m_start, m_middle, m_end, reserved);
    if (hasBackground)
        archive.Transfer(m_background);
}

void CDiagramRect::SetColor(Color fore, Color back, Color fill, Color line)
{
    ShadedShape::SetColor(fore, back, fill, line);
    m_background = line;
}

void CDiagramRect::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    if (box.IsEmpty())
        return;
    painter.FillSolidRect(box, m_background);

    const int direction = GetFillDirect();
    const Band band =
        BandOf(box, direction == kBandAuto ? box.Width() > box.Height() : direction == kBandHorizontal);
    for (int i = 0; i <= band.lines / 2 * 2; ++i)
        DrawShadeLine(painter, band.line, band.first + i, band.from, band.from + band.length,
                      BandColor(i, band.lines));
}

void CDiagramEllipse::Serialize(Archive& archive)
{
    if (SerializeAndAnnounce(archive))
        archive.Transfer(m_spare, m_start, m_middle, m_end, m_unusedBackground);
}

void CDiagramEllipse::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    if (box.IsEmpty())
        return;
    painter.SetPen({DrawnStart()});
    painter.SetBrush({DrawnStart()});
    painter.Ellipse(box);

    const int direction = GetFillDirect();
    const Band band =
        BandOf(box, direction == kBandAuto ? box.Width() <= box.Height() : direction == kBandHorizontal);
    const int across = band.lines / 2;
    const int along = band.length / 2;
    for (int i = 1; i < 2 * across; ++i) {
        const double offset = double(i - across) / across;
        const int reach = Truncate(along * std::sqrt(1 - offset * offset));
        const int middle = band.from + along;
        DrawShadeLine(painter, band.line, band.first + i, middle - reach, middle + reach,
                      BandColor(i, band.lines));
    }
}

void CDiagramElbow::Serialize(Archive& archive)
{
    ShadedShape::Serialize(archive);
    archive.Transfer(m_start, m_middle, m_end, m_direction);
}

void CDiagramElbow::Draw(Painter& painter, const Rect& rect)
{
    if (m_direction < 0 || m_direction > 3)
        return;
    const Rect box = rect.Normalized();
    const bool isLeft = m_direction % 2 == 1;
    const bool isLower = m_direction >= 2;
    const QPoint center(isLeft ? box.right : box.left, isLower ? box.top : box.bottom);
    const QPoint side = center + QPoint(isLeft ? -box.Width() : box.Width(), 0);
    const QPoint pole = center + QPoint(0, isLower ? box.Height() : -box.Height());
    const bool startsAtSide = isLeft == isLower;

    // No colour changes faster than this, and a huge bend must not take a million arcs.
    constexpr int kMostArcs = 256;
    const int shorter = std::min(box.Width(), box.Height());
    const int half = shorter / 3;
    const int step = half / kMostArcs + 1;

    const Painter::Scope restore(painter);
    painter.Clip(box);
    for (int k = 0; k < 2 * half; k += step) {
        const Color color = k < half ? Shade(DrawnStart(), DrawnMiddle(), 3.0 * k, shorter)
                                     : Shade(DrawnMiddle(), DrawnEnd(), 3.0 * (k - half), shorter);
        const Rect ellipse =
            Rect::FromCorners(center, center).Inflated(box.Width() - 1 - k, box.Height() - 1 - k);
        painter.SetPen({color, 2 * step});
        painter.Arc(ellipse, startsAtSide ? side : pole, startsAtSide ? pole : side);
    }
}

const KindRegistration kRegistration{KindRow<CDiagramRect>(kWithTextForm),
                                     KindRow<CDiagramEllipse>(kWithTextForm),
                                     KindRow<CDiagramElbow>(kWithTextForm)};

}  // namespace vexo
