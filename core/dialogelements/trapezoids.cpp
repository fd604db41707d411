#include "core/dialogelements/trapezoids.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// A rate outside 0 to 1 would lead out of the rectangle.
int ShareOf(int length, float rate)
{
    return Truncate(length * double(std::clamp(rate, 0.0F, 1.0F)));
}

double Slope(int rise, int run)
{
    return float(rise) / float(std::max(std::abs(run), 1));
}

int Between(int value, int a, int b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

constexpr struct {
    bool right;
    bool top;
} kCutCorners[] = {{true, true}, {true, false}, {false, true}, {false, false},
                   {true, true}, {false, true}, {true, false}, {false, false}};

constexpr int kFirstInColumns = 4;
constexpr int kUpLeft = 5;
constexpr int kDownRight = 6;

}  // namespace

void OutlinedShape::Serialize(Archive& archive)
{
    ShadedShape::Serialize(archive);
    int32_t reserved = 0;
    archive.Transfer(m_start, m_middle, m_end, reserved, m_direction);
}

void OutlinedShape::SetColor(Color fore, Color back, Color fill, Color line)
{
    ShadedShape::SetColor(fore, back, fill, line);
    m_designColors.line = line;
    m_currentColors.line = line;
}

void OutlinedShape::DrawOutline(Painter& painter, std::initializer_list<QPoint> corners) const
{
    if (!IsShowFrame())
        return;
    painter.SetPen({m_currentColors.line, GetLogFontWidth()});
    painter.SetBrush(kNullBrush);
    painter.Polygon(corners);
}

/// The slanted edge runs from (`ends`.x, `corner`.y) to (`corner`.x, `ends`.y).
struct CDiagramTrapezoid::Cut {
    QPoint corner;
    QPoint opposite;
    QPoint ends;
};

void CDiagramTrapezoid::Serialize(Archive& archive)
{
    OutlinedShape::Serialize(archive);
    archive.Transfer(m_rate1, m_rate2);
}

void CDiagramTrapezoid::Draw(Painter& painter, const Rect& rect)
{
    const int direction = GetDirect();
    if (direction < 0 || direction >= std::ssize(kCutCorners))
        return;

    const Rect box = rect.Normalized();
    const auto [right, top] = kCutCorners[direction];
    const QPoint corner(right ? box.right : box.left, top ? box.top : box.bottom);
    const QPoint opposite = box.TopLeft() + box.BottomRight() - corner;
    const QPoint diagonal = corner - opposite;
    const bool swapsRates = direction >= kDownRight;
    const QPoint ends = opposite + QPoint(ShareOf(diagonal.x(), swapsRates ? m_rate2 : m_rate1),
                                          ShareOf(diagonal.y(), swapsRates ? m_rate1 : m_rate2));

    if (direction < kFirstInColumns)
        FillRows(painter, box, {corner, opposite, ends});
    else
        FillColumns(painter, box, {corner, opposite, ends});
    DrawOutline(painter, {{opposite.x(), corner.y()},
                          opposite,
                          {corner.x(), opposite.y()},
                          {corner.x(), ends.y()},
                          {ends.x(), corner.y()}});
}

void CDiagramTrapezoid::FillRows(Painter& painter, const Rect& rect, const Cut& cut) const
{
    const double slope = Slope(cut.corner.x() - cut.ends.x(), cut.corner.y() - cut.ends.y());
    for (int y = rect.top; y <= rect.bottom; ++y) {
        const int end = cut.ends.x() + ToCoordinate(std::abs(y - cut.corner.y()) * slope);
        DrawShadeLine(painter, Qt::Horizontal, y, cut.opposite.x(), Between(end, rect.left, rect.right),
                      BandColor(y - rect.top, rect.Height()));
    }
}

void CDiagramTrapezoid::FillColumns(Painter& painter, const Rect& rect, const Cut& cut) const
{
    const double slope = Slope(cut.corner.y() - cut.ends.y(), cut.corner.x() - cut.ends.x());
    const int last = GetDirect() == kDownRight ? rect.right - 1 : rect.right;
    for (int x = rect.left; x <= last; ++x) {
        const int end = ToCoordinate(cut.ends.y() + std::abs(x - cut.corner.x()) * slope);
        const int index = GetDirect() == kUpLeft ? rect.right - x : x - rect.left;
        DrawShadeLine(painter, Qt::Vertical, x, cut.opposite.y(), Between(end, rect.top, rect.bottom),
                      BandColor(index, rect.Width()));
    }
}

void CDiagramTrapezoidStandard::Serialize(Archive& archive)
{
    OutlinedShape::Serialize(archive);
    archive.Transfer(m_rate);
}

void CDiagramTrapezoidStandard::Draw(Painter& painter, const Rect& rect)
{
    enum { kRight, kLeft, kUp, kDown };
    const int direction = GetDirect();
    if (direction < kRight || direction > kDown)
        return;

    // Worked out in rows; one that faces sideways is the same with x and y exchanged.
    const bool sideways = direction < kUp;
    const auto turned = [&](QPoint point) { return sideways ? point.transposed() : point; };
    const Rect box = Rect::FromCorners(turned(rect.TopLeft()), turned(rect.BottomRight())).Normalized();
    const int narrow = direction == kLeft || direction == kUp ? box.top : box.bottom;
    const int wide = box.top + box.bottom - narrow;
    const int inset = (box.Width() - ShareOf(box.Width(), m_rate)) / 2;

    const double slope = Slope(inset, box.Height());
    for (int y = box.top; y <= box.bottom; ++y) {
        const double growth = std::abs(y - narrow) * slope;
        const int from = std::max(box.left, Truncate(box.left + inset - growth));
        DrawShadeLine(painter, sideways ? Qt::Vertical : Qt::Horizontal, y, from,
                      Truncate(box.right - inset + growth), BandColor(y - box.top, box.Height()));
    }
    DrawOutline(painter, {turned({box.left, wide}), turned({box.right, wide}),
                          turned({box.right - inset, narrow}), turned({box.left + inset, narrow})});
}

const KindRegistration kRegistration{KindRow<CDiagramTrapezoid>(kWithTextForm),
                                     KindRow<CDiagramTrapezoidStandard>(kWithTextForm)};

}  // namespace vexo
