#include "core/dialogelements/pictures.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/pictures/picture_file.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// Animations play faster than their files ask: each frame gets this share of its time.
constexpr double kFrameTimeShare = 0.6;

QImage Turned(const QImage& image, int degrees, Color corners)
{
    if (degrees == 0)
        return image;
    const QImage turned = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    QImage result(turned.size(), QImage::Format_RGB32);
    result.fill(corners.ToQColor());
    QPainter(&result).drawImage(0, 0, turned);
    return result;
}

}  // namespace

void CDiagramBitmap::Serialize(Archive& archive)
{
    DialogElement::Serialize(archive);
    archive.Transfer(m_imageSize.rwidth(), m_imageSize.rheight(), m_fileName, m_angle, m_colorMask,
                     m_transparent);
    if (archive.IsLoading())
        LoadBitmap();
}

void CDiagramBitmap::SetAppPath(const QString& path)
{
    DialogElement::SetAppPath(path);
    LoadBitmap();
}

void CDiagramBitmap::SetBitmapFileName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_fileName = name;
    LoadBitmap();
}

void CDiagramBitmap::SetAngle(float angle)
{
    m_angle = angle;
    Turn();
}

void CDiagramBitmap::SetColorMask(Color color)
{
    m_colorMask = color;
    Turn();
}

void CDiagramBitmap::LoadBitmap()
{
    m_picture = PictureFile(GetAppPath(), m_fileName).GetPicture();
    m_imageSize = m_picture ? m_picture->Size() : QSize(0, 0);
    Turn();
}

void CDiagramBitmap::Turn()
{
    m_turned = m_picture ? Turned(m_picture->Image(), Truncate(m_angle) % 360, m_colorMask) : QImage();
}

void CDiagramBitmap::Draw(Painter& painter, const Rect& rect)
{
    painter.DrawImage(rect, m_turned);
}

void CDEDiagramGif::Serialize(Archive& archive)
{
    DialogElement::Serialize(archive);
    archive.Transfer(m_fileName);
    if (archive.IsLoading())
        LoadFile();
}

void CDEDiagramGif::SetAppPath(const QString& path)
{
    DialogElement::SetAppPath(path);
    LoadFile();
}

void CDEDiagramGif::SetFileName(const QString& name)
{
    m_fileName = name;
    LoadFile();
}

void CDEDiagramGif::SetRuning(bool running)
{
    DialogElement::SetRuning(running);
    LoadFile();
}

void CDEDiagramGif::LoadFile()
{
    m_picture = PictureFile(GetAppPath(), m_fileName).GetPicture();
    m_frame = 0;
    m_frameShownAtMs = GetMonotonicMs();
}

bool CDEDiagramGif::Animate()
{
    if (!IsValueOn() || !m_picture || !m_picture->IsAnimated())
        return false;
    const int64_t now = GetMonotonicMs();
    if (double(now - m_frameShownAtMs) < m_picture->frames[m_frame].durationMs * kFrameTimeShare)
        return false;
    m_frame = (m_frame + 1) % m_picture->frames.size();
    m_frameShownAtMs = now;
    return true;
}

void CDEDiagramGif::Draw(Painter& painter, const Rect& rect)
{
    if (!m_picture)
        return;
    if (!GetRuning())
        painter.FillSolidRect(rect, kWhite);
    painter.DrawImage(rect, m_picture->frames[m_frame].image);
}

const KindRegistration kRegistration{KindRow<CDiagramBitmap>(kWithTextForm),
                                     KindRow<CDEDiagramGif>(kWithTextForm)};

}  // namespace vexo
