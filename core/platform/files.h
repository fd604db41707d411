#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole files. On failure `error`, when given, receives the reason in words for the user.
namespace vexo {

[[nodiscard]] std::optional<QByteArray> ReadFile(const QString& path, QString* error = nullptr);
/// As `ReadFile`, decoded by `DecodeText` and without a byte-order mark.
[[nodiscard]] std::optional<QString> ReadTextFile(const QString& path, QString* error = nullptr);

/// Replaces the file in one step: after a failure or a crash the old content is whole. The new content is
/// written beside it and on the disk before it takes the old one's place, so that a full disk or a failing
/// flush fails the save.
[[nodiscard]] bool SaveFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);
/// Where `SaveFile` writes before the new content takes the place of the old one.
QString UnfinishedSavePath(const QString& path);
/// Removes what a save that was cut off, by a crash or a power cut, has left of its new content.
void RemoveUnfinishedSave(const QString& path);

/// The system's reason for an error number, in English whatever the user's locale, as a full disk must say
/// "No space left on device".
QString SystemError(int code);
/// Writes all of the bytes, going on after a short write. On failure `errno` tells why.
[[nodiscard]] bool WriteAll(int descriptor, QByteArrayView bytes);

}  // namespace vexo
