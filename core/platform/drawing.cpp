#include "core/platform/drawing.h"

#include "core/platform/picture.h"

#include <QtMath>

#include <cmath>

namespace vexo {
namespace {

/// More ticks than this could not be told apart on any screen.
constexpr int kMaxDivisions = 10'000;

int TickAt(int start, int extent, int tick, int divisions)
{
    return ToCoordinate(start + static_cast<double>(tick) * extent / divisions);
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

QList<Rect> DrawWatchFace(Painter& painter, const Rect& rect, Color textColor, int maximum, int minimum,
                          int labels, double zoom)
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
    QList<Rect> boxes;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = qDegreesToRadians(180.0 - i * 180.0 / kSteps);
        const QPoint point = centre + QPoint(scaled(std::cos(angle)), -scaled(std::sin(angle)));
        painter.FillSolidRect(Rect::FromSize(point, dot), kRed);
        if (i % labelStep != 0)
            continue;
        const QString label = QString::number(minimum + i * (int64_t{maximum} - minimum) / kSteps);
        const QSize extent = painter.GetTextExtent(label);
        int left = point.x();
        if (point.x() == centre.x()) {
            painter.SetTextAlign(Qt::AlignHCenter);
            left -= extent.width() / 2;
        } else {
            painter.SetTextAlign(point.x() < centre.x() ? Qt::AlignLeft : Qt::AlignRight);
            left -= point.x() < centre.x() ? 0 : extent.width();
        }
        painter.TextOut(point, label);
        boxes.append(Rect::FromSize({left, point.y()}, extent));
    }
    return boxes;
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
