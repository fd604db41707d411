#pragma once

#include <QImage>

// The one picture format for which Qt brings no plug-in. Callers use `LoadPicture`.
namespace vexo {

bool IsJpeg2000(const QByteArray& bytes);
/// Null when the data is damaged.
QImage DecodeJpeg2000(const QByteArray& bytes);

}  // namespace vexo
