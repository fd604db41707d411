#include "core/dialogelements/switches.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

#include <QLinearGradient>

// The pictures are shapes in a box of their own size, so that they stay sharp at any size and zoom.
namespace vexo {

namespace {

constexpr QSize kRotarySize{69, 87};
constexpr QSize kLeverSize{37, 69};

constexpr QRgb kInk = 0x37424e;
constexpr QRgb kBrightSteel = 0xf4f6f8;
constexpr QRgb kDullSteel = 0x9aa4ae;
constexpr QRgb kLit = 0x2fd04a;
constexpr QRgb kUnlit = 0x6b7480;

QBrush Shaded(const QRectF& box, QRgb topLeft, QRgb bottomRight)
{
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, topLeft);
    gradient.setColorAt(1, bottomRight);
    return gradient;
}

void DrawDisc(QPainter& painter, QPointF center, double radius, QRgb topLeft, QRgb bottomRight)
{
    const QRectF box(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setBrush(Shaded(box, topLeft, bottomRight));
    painter.drawEllipse(box);
}

/// The usual marks: a stroke for on and a ring for off.
void DrawMarks(QPainter& painter, QPointF on, QPointF off)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kInk), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(on - QPointF(0, 3.5), on + QPointF(0, 3.5));
    painter.drawEllipse(off, 3.3, 3.3);
}

void DrawRotary(QPainter& painter, bool on)
{
    const QPointF axle(34.5, 56);
    DrawDisc(painter, {34.5, 13}, 6, on ? kBrightSteel : kDullSteel, on ? kLit : kUnlit);
    DrawDisc(painter, {34.5, 13}, 4.5, on ? kLit : kUnlit, on ? kLit : kInk);
    DrawDisc(painter, axle, 24, kDullSteel, kBrightSteel);
    DrawDisc(painter, axle, 20, kUnlit, kInk);
    DrawMarks(painter, {58, 29}, {11, 29});

    painter.translate(axle);
    painter.rotate(on ? 41 : -41);
    const QRectF grip(-5.5, -23, 11, 46);
    painter.setPen(QColor(Qt::black));
    painter.setBrush(Shaded(grip, kUnlit, 0x14181c));
    painter.drawRoundedRect(grip, 4, 4);
    painter.setPen(QPen(QColor(kBrightSteel), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(0, -19, 0, -6);
}

void DrawLever(QPainter& painter, bool on)
{
    const QPointF pivot(18.5, 34.5);
    DrawDisc(painter, pivot, 12, kBrightSteel, kUnlit);
    DrawDisc(painter, pivot, 7, kInk, kUnlit);

    const QPointF knob = pivot + QPointF(0, on ? -15 : 15);
    const QPolygonF stem{pivot - QPointF(2.5, 0), pivot + QPointF(2.5, 0), knob + QPointF(4, 0),
                         knob - QPointF(4, 0)};
    painter.setBrush(Shaded(stem.boundingRect(), kBrightSteel, kDullSteel));
    painter.drawPolygon(stem);
    DrawDisc(painter, knob, 6, kBrightSteel, on ? kLit : kUnlit);
    DrawMarks(painter, {18.5, 7}, {18.5, 62});
}

/// Draws the plate, and on it the `face` that was made for a box of `size`.
void DrawSwitch(Painter& painter, const Rect& rect, QSize size, void (*face)(QPainter&, bool), bool on)
{
    const Rect box = rect.Normalized();
    if (box.IsEmpty())
        return;
    QPainter& native = painter.Native();
    native.fillRect(box.ToQRect(), Shaded(box.ToQRect(), kBrightSteel, kDullSteel));
    painter.Draw3dRect(box, classic::kButtonShadow, classic::kDarkShadow);

    native.save();
    native.setRenderHint(QPainter::Antialiasing);
    native.translate(box.TopLeft());
    native.scale(double(box.Width()) / size.width(), double(box.Height()) / size.height());
    native.setPen(QColor(kInk));
    face(native, on);
    native.restore();
}

}  // namespace

void CDiagramSwitchOnOff::Draw(Painter& painter, const Rect& rect)
{
    DrawSwitch(painter, rect, kRotarySize, DrawRotary, Truncate(GetValue()) != 0);
}

void CDiagramSwitchUpDown::Draw(Painter& painter, const Rect& rect)
{
    DrawSwitch(painter, rect, kLeverSize, DrawLever, Truncate(GetValue()) != 0);
}

const KindRegistration kRegistration{KindRow<CDiagramSwitchOnOff>(kWithTextForm),
                                     KindRow<CDiagramSwitchUpDown>(kWithTextForm)};

}  // namespace vexo
