#pragma once

#include <QByteArray>

#include <optional>

namespace vexo {

/// The published form of a project file:
///
///     8 bytes   "VXPUB01\n"
///    32 bytes   SHA-256 of all that follows
///     4 bytes   size of the project file, most significant byte first
///     the rest  the project file as a zlib stream
QByteArray Publish(const QByteArray& project);

/// The project file, or nothing when the data is damaged or of another kind.
std::optional<QByteArray> Unpublish(const QByteArray& published);

}  // namespace vexo
