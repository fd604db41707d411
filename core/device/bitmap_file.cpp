#include "core/device/bitmap_file.h"

#include "core/platform/files.h"
#include "core/platform/picture.h"

namespace vexo {

QImage LoadBMPImage(const QString& path)
{
    const QByteArray bytes = ReadFile(path).value_or(QByteArray());
    const PicturePtr picture = bytes.startsWith("BM") ? DecodePicture(bytes) : nullptr;
    return picture ? picture->Image() : QImage();
}

}  // namespace vexo
