#pragma once

#include <QByteArray>

namespace vexo {

/// A published project whose checksum is right but whose stated size need not be: `content` as a zlib stream
/// behind the size `statedSize`.
QByteArray ForgePublishedProject(quint32 statedSize, const QByteArray& content);

}  // namespace vexo
