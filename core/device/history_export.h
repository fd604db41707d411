#pragma once

#include "core/device/history_records.h"

namespace vexo {

/// Writes history rows as a CSV file: the captions, the note, a numbered line for each row with its name,
/// time and data text, and the summary, which brings its own separators and line end.
///
/// False when there are no rows or the file cannot be written; an older file is then left as it was.
[[nodiscard]] bool Export_Database(const QString& separator, const QString& fileName, const QString& note,
                                   const QString& summary, const QStringList& captions,
                                   std::span<const CDataUnit> rows, QString* error = nullptr);

/// The text as one CSV field: quoted only when it holds the separator, a quote or a line end.
QString CsvField(const QString& text, const QString& separator);

}  // namespace vexo
