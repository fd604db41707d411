#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vexo {

/// The most that a published project may expand to: some six times the file of the largest plant that is
/// measured (250 devices, 100,000 variables, 10,000 elements: 22 MiB). A file that states more is refused
/// before that memory is taken.
inline constexpr qsizetype kMaxPublishedProjectBytes = 128 * 1024 * 1024;

/// The published form of a project file:
///
///     8 bytes   "VXPUB01\n"
///    32 bytes   SHA-256 of all that follows
///     4 bytes   size of the project file, most significant byte first
///     the rest  the project file as a zlib stream
QByteArray Publish(const QByteArray& project);

/// The project file, or nothing when the data is damaged or of another kind. Then `error`, when given, says
/// why in words for the user.
std::optional<QByteArray> Unpublish(const QByteArray& published, QString* error = nullptr);

}  // namespace vexo
