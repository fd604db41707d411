#include "core/device/history_export.h"

#include "core/platform/files.h"
#include "core/platform/text.h"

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

    QString text = Line(captions, separator) + Line({note, {}, {}, {}}, separator);
    for (qsizetype number = 1; const CDataUnit& row : rows)
        text += Line({QString::number(number++), row.name, row.time.ToString(), row.data}, separator);
    if (!summary.isEmpty())
        text += Line({{}, {}, {}, {}}, separator) + summary;
    return SaveFile(fileName, EncodeText(ToStoredLineEnds(text)), error);
}

QString CsvField(const QString& text, const QString& separator)
{
    const bool holdsSeparator = !separator.isEmpty() && text.contains(separator);
    if (!holdsSeparator && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace vexo
