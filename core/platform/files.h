#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole files. On failure `error`, when given, receives the reason in words for the user.
namespace vexo {

[[nodiscard]] std::optional<QByteArray> ReadFile(const QString& path, QString* error = nullptr);
/// As `ReadFile`, decoded by `DecodeText` and without a byte-order mark.
[[nodiscard]] std::optional<QString> ReadTextFile(const QString& path, QString* error = nullptr);

/// Replaces the file in one step: after a failure or a crash the old content is whole.
[[nodiscard]] bool SaveFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

}  // namespace vexo
