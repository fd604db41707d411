#include "core/elements/gauges/vessels.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/gradient.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// No colour changes faster than this, so a huge cap takes fewer and wider rings.
constexpr int kMostRings = 512;
/// A tank with a longer side keeps no picture.
constexpr int kLargestPicture = 1500;
/// The pens of the caps stand out from the rectangle.
constexpr int kPictureMargin = 2;
/// What a rod shows outside a run.
constexpr double kPreviewLevel = 250;

void DrawCap(Painter& painter, Axes axis, const Rect& cap, Color rim, Color middle)
{
    const int rings = cap.Width() / 2;
    const int step = rings / kMostRings + 1;
    painter.SetBrush(kNullBrush);
    for (int ring = 0; ring < rings; ring += step) {
        painter.SetPen({Blend(rim, middle, ring, rings), 2 * step});
        painter.Ellipse(axis(cap.Deflated(ring, Truncate(double(ring) * cap.Height() / cap.Width()))));
    }
}

void DrawBodyHalf(Painter& painter, Axes axis, const Rect& half, Color first, Color second)
{
    if (axis.swapped)
        CGradient::VerticalGradient(painter, axis(half), first, second);
    else
        CGradient::HorizontalGradient(painter, half, first, second);
}

}  // namespace

CDrawTank::CDrawTank()
{
    InitColor(&ElementColors::fill, Rgb(64, 64, 64));
    InitColor(&ElementColors::back, kWhite);
}

void CDrawTank::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_direction);
}

void CDrawTank::Draw(Painter& painter, const Rect& area)
{
    const Rect rect = area.Normalized();
    if (std::max(rect.Width(), rect.Height()) > kLargestPicture)
        return DrawShell(painter, rect);
    const Rect box = rect.Inflated(kPictureMargin, kPictureMargin);
    painter.DrawImage(box.TopLeft(), GetPicture(box.Size()));
}

const QImage& CDrawTank::GetPicture(QSize size)
{
    Picture& picture = *m_picture;
    if (picture.image.size() != size || picture.colors != m_designColors ||
        picture.direction != m_direction) {
        picture = {QImage(size, QImage::Format_ARGB32_Premultiplied), m_designColors, m_direction};
        picture.image.fill(Qt::transparent);
        Painter painter(&picture.image);
        DrawShell(painter, Rect::FromSize({}, size).Deflated(kPictureMargin, kPictureMargin));
    }
    return picture.image;
}

void CDrawTank::DrawShell(Painter& painter, const Rect& rect) const
{
    const Axes axis{.swapped = !IsUpOrDown(m_direction)};
    const Rect tank = axis(rect);
    const int cap = std::min(tank.Height() / 4, tank.Width() / 2);
    const Color shade = m_designColors.fill;

    DrawCap(painter, axis, {tank.left, tank.top, tank.right, tank.top + cap}, shade, m_designColors.back);
    DrawCap(painter, axis, {tank.left, tank.bottom - cap, tank.right, tank.bottom}, shade,
            m_designColors.back);

    const Rect body = tank.Inflated(1, 2 - cap / 2);
    const int middle = tank.Center().x();
    DrawBodyHalf(painter, axis, {body.left, body.top, middle + 1, body.bottom}, shade, kWhite);
    DrawBodyHalf(painter, axis, {middle - 1, body.top, body.right, body.bottom}, kWhite, shade);
}

CDrawRod::CDrawRod()
{
    InitColor(&ElementColors::back, Rgb(125, 158, 192));
    InitColor(&ElementColors::fill, Rgb(121, 121, 255));
    m_kindValue = 42;
}

void CDrawRod::Draw(Painter& painter, const Rect& rect)
{
    if (!GetRuning())
        m_variable.value = kPreviewLevel;

    Rect rod = rect.Normalized();
    painter.FillSolidRect(rod, m_currentColors.back);
    rod.top = rod.bottom - Truncate(GetFillRate() * static_cast<float>(rod.Height()));
    painter.FillSolidRect(rod, m_currentColors.fill);
}

const KindRegistration kRegistration{KindRow<CDrawTank>(), KindRow<CDrawRod>()};

}  // namespace vexo
