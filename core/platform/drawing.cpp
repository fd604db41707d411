#include "core/platform/drawing.h"

#include "core/platform/picture.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace vexo {
namespace {

/// More ticks than this could not be told apart on any screen.
constexpr int kMaxDivisions = 10'000;

int TickAt(int start, int extent, int tick, int divisions)
{
    return ToCoordinate(start + static_cast<double>(tick) * extent / divisions);
}

/// A number of a meter's scale. It hangs from its dot: to the right of it on the left half of the dial, to
/// the left on the right half, and centred on the dot at the top.
struct ScaleLabel {
    QPoint point;
    QString text;
    Rect box;
    bool shown = true;
};

Qt::Alignment SideOf(const ScaleLabel& label, int middle)
{
    if (label.point.x() == middle)
        return Qt::AlignHCenter;
    return label.point.x() < middle ? Qt::AlignLeft : Qt::AlignRight;
}

Rect BoxOf(const Painter& painter, const ScaleLabel& label, int middle)
{
    const QSize extent = painter.GetTextExtent(label.text);
    int left = label.point.x();
    if (const Qt::Alignment side = SideOf(label, middle); side == Qt::AlignHCenter)
        left -= extent.width() / 2;
    else if (side == Qt::AlignRight)
        left -= extent.width();
    return Rect::FromSize({left, label.point.y()}, extent);
}

/// Chooses the painter's font and the numbers to write, so that no two of them overlap: all of them in the
/// painter's font where they fit, else in the first of the smaller fonts in which they do, else in the
/// last of those every second, every third and so on, always with both ends. Where even the two ends
/// overlap, the first stands alone.
void LayOutScale(Painter& painter, QList<ScaleLabel>& scale, int middle, const QList<LOGFONT>& smallerFonts)
{
    const qsizetype last = scale.size() - 1;
    const auto measure = [&] {
        for (ScaleLabel& label : scale)
            label.box = BoxOf(painter, label, middle);
    };
    const auto fits = [&](qsizetype stride) {
        QList<Rect> taken;
        for (qsizetype i = 0; i <= last; ++i) {
            // The last number is always written, and the one before it gives way where it would crowd it.
            ScaleLabel& label = scale[i];
            label.shown = i == last || (i % stride == 0 && last - i >= stride);
            if (!label.shown)
                continue;
            if (std::ranges::any_of(taken, [&](const Rect& box) { return box.Intersects(label.box); }))
                return false;
            taken.append(label.box);
        }
        return true;
    };

    measure();
    if (fits(1))
        return;
    for (const LOGFONT& font : smallerFonts) {
        painter.SetFont(font);
        measure();
        if (fits(1))
            return;
    }
    for (qsizetype stride = 2; stride <= last; ++stride) {
        if (fits(stride))
            return;
    }
    for (qsizetype i = 0; i <= last; ++i)
        scale[i].shown = i == 0;
}

}  // namespace

void UgDrawFrame(Painter& painter, const Rect& rect)
{
    constexpr int kWidth = 4;
    for (int ring = 1; ring <= kWidth; ++ring)
        painter.FrameRect(rect.Normalized().Inflated(ring, ring), kBlue);
}

void UgDrawVKedu(Painter& painter, const Rect& rect, int divisions, Color color)
{
    const Painter::Scope scope(painter);
    painter.SetPen({color});
    painter.Line(rect.TopLeft(), {rect.left, rect.bottom});
    divisions = std::clamp(divisions, 1, kMaxDivisions);
    for (int i = 0; i <= divisions; ++i) {
        const int y = TickAt(rect.top, rect.Height(), i, divisions);
        painter.Line({rect.left, y}, {rect.right, y});
    }
}

void UgDrawHKedu(Painter& painter, const Rect& rect, int divisions, Color color)
{
    const Painter::Scope scope(painter);
    painter.SetPen({color});
    painter.Line(rect.BottomRight(), {rect.left, rect.bottom});
    divisions = std::clamp(divisions, 1, kMaxDivisions);
    for (int i = 0; i <= divisions; ++i) {
        const int x = TickAt(rect.left, rect.Width(), i, divisions);
        painter.Line({x, rect.top}, {x, rect.bottom});
    }
}

WatchFace DrawWatchFace(Painter& painter, const Rect& rect, Color textColor, int maximum, int minimum,
                        int labels, double zoom, const QList<LOGFONT>& smallerFonts)
{
    constexpr int kSteps = 30;
    constexpr int64_t kUnitRadius = 8000;
    const int margin = ToCoordinate(10 * zoom);
    const QPoint centre(rect.left + rect.Width() / 2, rect.bottom - ToCoordinate(30 * zoom) - margin);
    // A dial smaller than its margins has no room for a scale, which would otherwise turn inside out.
    const int radius = std::min(rect.Width() / 2, centre.y() - rect.top) - margin;
    if (radius <= 0)
        return {};
    const auto scaled = [radius](double unit) {
        return static_cast<int>(Truncate<int64_t>(unit * kUnitRadius) * radius / kUnitRadius);
    };
    const int labelStep = (kSteps + 1) / std::clamp(labels, 3, kSteps);
    const QSize dot(std::max(1, ToCoordinate(2 * zoom)), std::max(1, ToCoordinate(2 * zoom)));

    const Painter::Scope scope(painter);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(textColor);
    std::array<QPoint, kSteps + 1> dots;
    QList<ScaleLabel> scale;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = qDegreesToRadians(180.0 - i * 180.0 / kSteps);
        dots[i] = centre + QPoint(scaled(std::cos(angle)), -scaled(std::sin(angle)));
        if (i % labelStep == 0)
            scale.append({dots[i], QString::number(minimum + i * (int64_t{maximum} - minimum) / kSteps), {}});
    }
    LayOutScale(painter, scale, centre.x(), smallerFonts);

    WatchFace face;
    for (int i = 0; i <= kSteps; ++i) {
        face.dots.append(Rect::FromSize(dots[i], dot));
        painter.FillSolidRect(face.dots.back(), kRed);
        // Where a number touches the next dots, they stand over it.
        if (i % labelStep != 0)
            continue;
        const ScaleLabel& label = scale[i / labelStep];
        if (!label.shown)
            continue;
        painter.SetTextAlign(SideOf(label, centre.x()));
        painter.TextOut(label.point, label.text);
        face.labels.append(label.box);
    }
    return face;
}

void DrawColorButton(Painter& painter, const Rect& rect, Color color, bool pressed, bool enabled)
{
    const Painter::Scope scope(painter);
    painter.FillSolidRect(rect, classic::kButtonFace);
    painter.DrawEdge(rect, pressed ? Edge::Sunken : Edge::Raised);
    painter.SetBkMode(BkMode::Opaque);
    painter.SetBkColor(kLightGray);
    painter.SetPen({enabled ? kBlack : kGray});
    painter.SetBrush({color, enabled ? BrushStyle::Solid : BrushStyle::Halftone});
    const int shift = pressed ? 1 : 0;
    painter.Rectangle(rect.Deflated(1, 1).Translated(shift, shift));
}

bool DisplayBMP(Painter& painter, const Rect& rect, const QString& file, bool stretch,
                std::optional<Color> transparent)
{
    const PicturePtr picture = LoadPicture(file);
    if (!picture)
        return false;
    const Painter::Scope scope(painter);
    painter.Clip(rect);
    if (stretch || transparent)
        painter.DrawImage(rect, picture->Image(), transparent);
    else
        painter.DrawImage(rect.TopLeft(), picture->Image());
    return true;
}

}  // namespace vexo
