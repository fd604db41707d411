#pragma once

#include <QImage>

namespace vexo {

/// The picture of a BMP file. Null for any other or a damaged file.
QImage LoadBMPImage(const QString& path);

}  // namespace vexo
