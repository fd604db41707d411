#include "core/device/history_export.h"

#include "core/platform/text.h"

#include <QSaveFile>

namespace vexo {
namespace {

QString Line(QStringList fields, const QString& separator)
{
    for (QString& field : fields)
        field = CsvField(field, separator);
    return fields.join(u' ' + separator + u' ') + u'\n';
}

}  // namespace

bool Export_Database(const QString& separator, const QString& fileName, const QString& note,
                     const QString& summary, const QStringList& captions, std::span<const CDataUnit> rows,
                     QString* error)
{
    if (rows.empty())
        return false;
    HistoryCsvFile file(fileName, separator);
    if (file.Begin(captions, note) && file.Add(rows) && file.Finish(summary))
        return true;
    if (error)
        *error = file.ErrorString();
    return false;
}

HistoryCsvFile::HistoryCsvFile(const QString& fileName, const QString& separator)
    : m_file(std::make_unique<QSaveFile>(fileName))
    , m_separator(separator)
{}

HistoryCsvFile::~HistoryCsvFile() = default;

bool HistoryCsvFile::Begin(const QStringList& captions, const QString& note)
{
    // Unbuffered, because `commit` does not notice when writing out its buffer fails.
    m_failed = !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return Write(Line(captions, m_separator) + Line({note, {}, {}, {}}, m_separator));
}

bool HistoryCsvFile::Add(std::span<const CDataUnit> rows)
{
    QString text;
    for (const CDataUnit& row : rows)
        text += Line({QString::number(++m_rowCount), row.name, row.time.ToString(), row.data}, m_separator);
    return Write(text);
}

bool HistoryCsvFile::Finish(const QString& summary)
{
    if (!summary.isEmpty() && !Write(Line({{}, {}, {}, {}}, m_separator) + summary))
        return false;
    return !m_failed && m_file->commit();
}

QString HistoryCsvFile::ErrorString() const
{
    return m_file->errorString();
}

bool HistoryCsvFile::Write(const QString& text)
{
    if (m_failed)
        return false;
    const QByteArray bytes = EncodeText(ToStoredLineEnds(text));
    m_failed = m_file->write(bytes) != bytes.size();
    return !m_failed;
}

QString CsvField(const QString& text, const QString& separator)
{
    const bool holdsSeparator = !separator.isEmpty() && text.contains(separator);
    if (!holdsSeparator && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace vexo
