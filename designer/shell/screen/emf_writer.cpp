// Every record is its type, its size in bytes and its fields, all little-endian words of 32 bits.

#include "designer/shell/screen/emf_writer.h"

#include "core/platform/geometry.h"

#include <QImage>
#include <QPen>
#include <QtEndian>

namespace vexo::designer {

enum class EmfWriter::Record : uint32_t {
    Header = 1,
    PolyBezierTo = 5,
    SetWindowExtent = 9,
    SetViewportExtent = 11,
    EndOfFile = 14,
    SetMapMode = 17,
    SetPolyFillMode = 19,
    MoveTo = 27,
    SaveState = 33,
    RestoreState = 34,
    SelectObject = 37,
    CreateBrush = 39,
    DeleteObject = 40,
    LineTo = 54,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokePath = 64,
    SelectClipPath = 67,
    StretchBitmap = 81,
    CreatePen = 95,
    AlphaBlend = 114,
};

namespace {

using Words = QList<qint64>;

/// Records hold whole numbers, and the outlines of letters need finer ones than pixels.
constexpr int kUnitsPerPixel = 16;
constexpr int kWordBytes = 4;

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kVersion = 0x10000;
constexpr int kHeaderBytes = 108;
constexpr int kAnisotropicMapping = 8;
constexpr int kAlternateFill = 1;
constexpr int kWindingFill = 2;
constexpr int kIntersectClip = 1;

/// Each pen and brush lives in this slot for one figure. Slot 0 is the file itself.
constexpr int kObjectSlot = 1;
constexpr uint32_t kNullBrush = 0x80000005;
constexpr uint32_t kNullPen = 0x80000008;
constexpr int kSolidBrush = 0;

constexpr int kBitmapHeaderBytes = 40;
constexpr uint32_t kCopySource = 0x00CC0020;
constexpr uint32_t kBlendByPixelAlpha = 0x01FF0000;
constexpr uint32_t kFloatOne = 0x3F800000;

QByteArray ToBytes(const Words& words)
{
    QByteArray bytes(words.size() * kWordBytes, Qt::Uninitialized);
    for (qsizetype index = 0; index < words.size(); ++index)
        qToLittleEndian(static_cast<uint32_t>(words[index]), bytes.data() + index * kWordBytes);
    return bytes;
}

Words Units(QPointF point)
{
    return {ToCoordinate(std::round(point.x() * kUnitsPerPixel)),
            ToCoordinate(std::round(point.y() * kUnitsPerPixel))};
}

/// In pixels, with the right and bottom edge included.
Words Bounds(const QRectF& box)
{
    const QRect pixels = box.toAlignedRect();
    return {pixels.left(), pixels.top(), pixels.right(), pixels.bottom()};
}

qint64 ColorWord(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

qint64 PenStyleWord(const QPen& pen)
{
    constexpr int kGeometric = 0x10000;
    const int cap = pen.capStyle() == Qt::RoundCap ? 0 : pen.capStyle() == Qt::SquareCap ? 0x100 : 0x200;
    const int join = pen.joinStyle() == Qt::RoundJoin   ? 0
                     : pen.joinStyle() == Qt::BevelJoin ? 0x1000
                                                        : 0x2000;
    return kGeometric | cap | join;
}

bool IsOpaque(const QImage& image)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + qsizetype(image.width()) * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

/// A bitmap header, then 32 bits for each pixel, from the bottom row up.
QByteArray EncodeBitmap(const QImage& image)
{
    constexpr int kOnePlaneOf32Bits = 1 | 32 << 16;
    const QImage rows = image.mirrored();
    QByteArray pixels(rows.sizeInBytes(), Qt::Uninitialized);
    qToLittleEndian<quint32>(rows.constBits(), pixels.size() / kWordBytes, pixels.data());
    return ToBytes({kBitmapHeaderBytes, rows.width(), rows.height(), kOnePlaneOf32Bits, 0, pixels.size(), 0,
                    0, 0, 0}) +
           pixels;
}

}  // namespace

EmfWriter::EmfWriter(QSize size, QString description)
    : m_size(size)
    , m_description(std::move(description))
{
    Add(Record::SetMapMode, {kAnisotropicMapping});
    Add(Record::SetWindowExtent, Units(QPointF(size.width(), size.height())));
    Add(Record::SetViewportExtent, {size.width(), size.height()});
    Add(Record::SelectObject, {kNullPen});
    Add(Record::SelectObject, {kNullBrush});
}

QByteArray EmfWriter::Encode(Record type, const Words& words, const QByteArray& tail)
{
    const qint64 size = (2 + words.size()) * kWordBytes + tail.size();
    return ToBytes(Words{static_cast<qint64>(type), size} + words) + tail;
}

void EmfWriter::Add(Record type, const Words& words, const QByteArray& tail)
{
    m_records += Encode(type, words, tail);
    ++m_recordCount;
}

void EmfWriter::AddPath(const QPainterPath& path)
{
    Add(Record::SetPolyFillMode, {path.fillRule() == Qt::WindingFill ? kWindingFill : kAlternateFill});
    Add(Record::BeginPath);
    const Words bounds = Bounds(path.controlPointRect());
    QPointF start;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            start = element;
            Add(Record::MoveTo, Units(element));
            continue;
        }
        if (element.isLineTo()) {
            Add(Record::LineTo, Units(element));
        } else {
            Add(Record::PolyBezierTo, bounds + Words{3} + Units(element) + Units(path.elementAt(index + 1)) +
                                          Units(path.elementAt(index + 2)));
            index += 2;
        }
        const bool endsFigure = index + 1 == path.elementCount() || path.elementAt(index + 1).isMoveTo();
        if (endsFigure && QPointF(path.elementAt(index)) == start)
            Add(Record::CloseFigure);
    }
    Add(Record::EndPath);
}

void EmfWriter::PaintWithObject(Record operation, const QPainterPath& path, uint32_t stockObject)
{
    Add(Record::SelectObject, {kObjectSlot});
    AddPath(path);
    Add(operation, Bounds(path.controlPointRect()));
    Add(Record::SelectObject, {stockObject});
    Add(Record::DeleteObject, {kObjectSlot});
}

void EmfWriter::Fill(const QPainterPath& path, const QColor& color)
{
    Add(Record::CreateBrush, {kObjectSlot, kSolidBrush, ColorWord(color), 0});
    PaintWithObject(Record::FillPath, path, kNullBrush);
}

void EmfWriter::Stroke(const QPainterPath& path, const QPen& pen)
{
    const Words noPattern{0, 0, 0, 0};
    const qint64 width = qRound(pen.widthF() * kUnitsPerPixel);
    Add(Record::CreatePen, Words{kObjectSlot} + noPattern +
                               Words{PenStyleWord(pen), width, kSolidBrush, ColorWord(pen.color()), 0, 0, 0});
    PaintWithObject(Record::StrokePath, path, kNullPen);
}

void EmfWriter::DrawImage(const QRectF& target, const QImage& image)
{
    if (image.isNull())
        return;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Words place = Bounds(target) + Units(target.topLeft());
    const Words extent = Units({target.width(), target.height()});
    const Words origin{0, 0};
    const Words size{pixels.width(), pixels.height()};
    const auto bitmapAt = [&](int offset) {
        return Words{offset, kBitmapHeaderBytes, offset + kBitmapHeaderBytes, pixels.sizeInBytes()};
    };

    // More programs read the plain record, so the blending one serves only where it must.
    if (IsOpaque(pixels)) {
        constexpr int kFieldBytes = 80;
        Add(Record::StretchBitmap,
            place + origin + size + bitmapAt(kFieldBytes) + Words{0, kCopySource} + extent,
            EncodeBitmap(pixels));
    } else {
        constexpr int kFieldBytes = 108;
        const Words identity{kFloatOne, 0, 0, kFloatOne, 0, 0};
        Add(Record::AlphaBlend,
            place + extent + Words{kBlendByPixelAlpha} + origin + identity + Words{0, 0} +
                bitmapAt(kFieldBytes) + size,
            EncodeBitmap(pixels));
    }
}

void EmfWriter::SetClip(const QPainterPath* path)
{
    if (std::exchange(m_isClipped, path != nullptr))
        Add(Record::RestoreState, {-1});
    if (!path)
        return;
    Add(Record::SaveState);
    AddPath(*path);
    Add(Record::SelectClipPath, {kIntersectClip});
}

QByteArray EmfWriter::EncodeHeader(qsizetype otherBytes) const
{
    // The description is two texts, each ended by a null, and a third null. The second text is empty here.
    QString description = m_description + QString(2, QChar::Null);
    if (description.size() % 2 != 0)
        description += QChar::Null;
    QByteArray text(2 * description.size(), Qt::Uninitialized);
    qToLittleEndian<quint16>(description.utf16(), description.size(), text.data());

    // The reference device is 20 by 15 inches, which is whole in pixels and in millimetres.
    const Words devicePixels{20 * kDotsPerInch, 15 * kDotsPerInch};
    const Words deviceMillimetres{508, 381};
    const Words deviceMicrometres{508'000, 381'000};
    const auto hundredthsOfMillimetre = [](int pixels) { return qRound(pixels * 2540.0 / kDotsPerInch); };
    const Words frame{0, 0, hundredthsOfMillimetre(m_size.width()), hundredthsOfMillimetre(m_size.height())};

    const qint64 fileBytes = kHeaderBytes + text.size() + otherBytes;
    const Words file{kSignature, kVersion, fileBytes, m_recordCount + 2, kObjectSlot + 1};
    return Encode(Record::Header,
                  Bounds(QRectF({}, m_size)) + frame + file + Words{description.size(), kHeaderBytes, 0} +
                      devicePixels + deviceMillimetres + Words{0, 0, 0} + deviceMicrometres,
                  text);
}

QByteArray EmfWriter::GetBytes() const
{
    const QByteArray body = m_records + Encode(Record::EndOfFile, {0, 16, 20});  // without a palette
    return EncodeHeader(body.size()) + body;
}

}  // namespace vexo::designer
