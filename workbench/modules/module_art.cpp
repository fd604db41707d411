#include "workbench/modules/module_art.h"

#include <QPainter>

namespace vexo::module_art {
namespace {

constexpr QRgb kOutline = qRgb(24, 29, 35);
constexpr QRgb kTerminalStrip = qRgb(45, 53, 63);
constexpr QRgb kAccent = qRgb(37, 110, 196);
constexpr int kStripHeight = 42;

QLinearGradient Shading(const QRectF& rect, QColor top, QColor bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

/// So that a one-pixel outline lies on whole pixels inside the rectangle.
QRectF Outlined(const QRect& rect)
{
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

/// It points up when `degrees` is 0.
QPolygonF Arrow(QPointF center, double degrees)
{
    const QPolygonF upward({{0, -3.5}, {4, 3}, {-4, 3}});
    return QTransform().translate(center.x(), center.y()).rotate(degrees).map(upward);
}

struct KeyFace {
    ModuleKey key;
    const char* text;  ///< null for an arrow
    int degrees = 0;
};

constexpr KeyFace kKeyFaces[] = {
    {kUpKey, nullptr, 0}, {kDownKey, nullptr, 180}, {kLeftKey, nullptr, 270}, {kRightKey, nullptr, 90},
    {kEscapeKey, "ESC"},  {kOkKey, "OK"},           {kF1Key, "F1"},           {kF2Key, "F2"},
    {kF3Key, "F3"},       {kF4Key, "F4"},
};

/// Fills the room that a wide module has beside its keys.
void DrawVents(QPainter& painter, const ModuleLayout& layout, const QRect& face)
{
    constexpr int kMargin = 20;
    constexpr int kPitch = 9;
    int left = 0;
    for (const KeyPlace& place : layout.keys)
        left = std::max(left, place.rect.right() + kMargin);
    const int length = face.right() - kMargin - left;
    if (layout.keys.empty() || length < kMargin)
        return;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kTerminalStrip));
    for (int y = face.top() + 2 * kMargin; y < face.bottom() - kMargin; y += kPitch)
        painter.drawRoundedRect(QRect(left, y, length, 3), 1.5, 1.5);
}

}  // namespace

void DrawBody(QPainter& painter, const ModuleLayout& layout)
{
    const QRect body(0, 0, layout.width, ModuleLayout::kHeight);
    painter.setPen(QColor(kOutline));
    painter.setBrush(QColor(kTerminalStrip));
    painter.drawRoundedRect(Outlined(body), 6, 6);

    const QRect face(0, kStripHeight, layout.width, layout.firstOutput.y() - 7 - kStripHeight);
    painter.setBrush(Shading(face, QColor(112, 125, 141), QColor(78, 89, 103)));
    painter.drawRect(Outlined(face));
    painter.fillRect(QRect(1, face.top() + 1, face.width() - 2, 1), QColor(160, 172, 186));
    DrawVents(painter, layout, face);
}

void DrawNamePlate(QPainter& painter, const QRect& rect)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shading(rect, QColor(kAccent).lighter(125), QColor(kAccent)));
    painter.drawRoundedRect(rect, 2, 2);
    DrawLabel(painter, rect.adjusted(6, 0, -6, 0), "CPU", Qt::AlignLeft | Qt::AlignVCenter, 10);
}

void DrawLamp(QPainter& painter, const QRect& rect, bool lit)
{
    const QRectF lamp = Outlined(rect);
    QRadialGradient glass(lamp.center() - QPointF(2, 2), lamp.width() * 0.7);
    glass.setColorAt(0, lit ? QColor(214, 255, 190) : QColor(104, 113, 124));
    glass.setColorAt(1, lit ? QColor(30, 190, 50) : QColor(22, 26, 31));
    painter.setPen(QColor(140, 150, 162));
    painter.setBrush(glass);
    painter.drawEllipse(lamp);
}

void DrawContact(QPainter& painter, const QRect& firstLamp, bool closed)
{
    const QPoint origin(firstLamp.left() + firstLamp.width() / 2, firstLamp.top() + firstLamp.height());
    const QPolygon moving({{2, 3}, {2, 8}, {6, 8}, closed ? QPoint(14, 8) : QPoint(12, 2)});
    const QPolygon fixed({{14, 8}, {22, 8}, {22, 3}});
    painter.setPen(QPen(closed ? QColor(206, 0, 12) : QColor(Qt::white), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPolyline(moving.translated(origin));
    painter.drawPolyline(fixed.translated(origin));
}

void DrawLinkLamp(QPainter& painter, const QRect& rect, bool linked)
{
    painter.fillRect(rect.adjusted(-1, -1, 1, 1), QColor(kOutline));
    painter.fillRect(rect, linked ? QColor(0, 200, 0) : QColor(255, 0, 0));
}

void DrawKey(QPainter& painter, const KeyPlace& place, bool pressed)
{
    const KeyFace& face = *std::ranges::find(kKeyFaces, place.key, &KeyFace::key);
    const QRect cap = face.text ? place.rect.adjusted(0, 1, 0, 0) : place.rect.adjusted(2, 2, -2, -2);
    const QColor color(pressed ? kAccent : kTerminalStrip);
    painter.setPen(QColor(kOutline));
    painter.setBrush(Shading(cap, color.lighter(150), color));
    painter.drawRoundedRect(Outlined(cap), 5, 5);

    if (face.text) {
        DrawLabel(painter, cap, face.text);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(Arrow(QRectF(cap).center(), face.degrees));
}

void DrawLabel(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment,
               int pixelSize)
{
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextDontClip, text);
}

QImage MakeSymbol(int index)
{
    constexpr int kDirections = 4;
    QImage symbol(11, 16, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(index < kDirections ? Qt::SolidPattern : Qt::NoBrush);
    painter.drawPolygon(Arrow(QRectF(symbol.rect()).center(), kKeyFaces[index % kDirections].degrees));
    return symbol;
}

}  // namespace vexo::module_art
