#pragma once

#include "core/device/history_records.h"

#include <memory>

class QSaveFile;

namespace vexo {

/// Writes history rows as a CSV file: the captions, the note, a numbered line for each row with its name,
/// time and data text, and the summary, which brings its own separators and line end.
///
/// False when there are no rows or the file cannot be written; an older file is then left as it was.
[[nodiscard]] bool Export_Database(const QString& separator, const QString& fileName, const QString& note,
                                   const QString& summary, const QStringList& captions,
                                   std::span<const CDataUnit> rows, QString* error = nullptr);

/// The same file written a page of rows at a time, so that a long export is never held whole. Nothing
/// replaces an older file before `Finish`; an object that ends without it leaves that file as it was.
class HistoryCsvFile
{
public:
    HistoryCsvFile(const QString& fileName, const QString& separator);
    ~HistoryCsvFile();
    Q_DISABLE_COPY_MOVE(HistoryCsvFile)

    /// Each is false when writing fails, and then writes nothing more.
    bool Begin(const QStringList& captions, const QString& note);
    bool Add(std::span<const CDataUnit> rows);
    bool Finish(const QString& summary);
    QString ErrorString() const;

private:
    bool Write(const QString& text);

    std::unique_ptr<QSaveFile> m_file;
    QString m_separator;
    qsizetype m_rowCount = 0;
    bool m_failed = false;
};

/// The text as one CSV field: quoted only when it holds the separator, a quote or a line end.
QString CsvField(const QString& text, const QString& separator);

}  // namespace vexo
