#include "package/unpack/listing.h"

#include "package/format/package.h"
#include "package/unpack/string_table.h"

#include <QStringList>

namespace vexo {

namespace {

constexpr int kSizeWidth = 12;
constexpr int kTimeWidth = 18;
constexpr char kRule[] = "-----------------------------------------------------";

QString FormatRow(const QString& size, const QString& time, const QString& path)
{
    return size.rightJustified(kSizeWidth, ' ', true) + (' ' + time).leftJustified(kTimeWidth, ' ', true) +
           path + '\n';
}

ListedFile ParseRow(const QString& line)
{
    ListedFile file;
    file.sizeText = line.left(kSizeWidth).trimmed();
    bool isNumber = false;
    if (const qint64 size = file.sizeText.toLongLong(&isNumber); isNumber)
        file.size = size;
    file.time = line.mid(kSizeWidth, kTimeWidth).trimmed();
    file.path = line.mid(kSizeWidth + kTimeWidth);
    return file;
}

}  // namespace

QString FormatListing(const QList<PackageEntry>& entries, const StringTable& texts)
{
    QString text = FormatRow(texts[TextId::SizeColumn], texts[TextId::TimeColumn], texts[TextId::PathColumn]);
    text += QString(kRule) + '\n';
    for (const PackageEntry& entry : entries)
        text +=
            FormatRow(QString::number(entry.size), entry.modified.toString("yyyy-MM-dd hh:mm"), entry.path);
    return text + kRule + '\n';
}

Listing ParseListing(const QString& output, const StringTable& texts)
{
    QStringList lines = QString(output).remove('\r').split('\n', Qt::SkipEmptyParts);
    // The loader or a library may have warned of something before the tool's own first line.
    const auto first = std::ranges::find_if(lines, [](const QString& line) { return line.startsWith(';'); });
    if (first != lines.end())
        lines.erase(lines.begin(), first);

    Listing listing;
    listing.toolVersion = lines.value(0).remove(';').trimmed();

    const QString progress = texts[TextId::ReadingSlice] + ' ';
    bool titleSeen = false;
    for (const QString& line : lines) {
        if (line.startsWith(';') || line == kRule || line.startsWith(progress))
            continue;
        if (std::exchange(titleSeen, true))
            listing.files << ParseRow(line);
    }
    return listing;
}

QString ExactPathArgument(const QString& path)
{
    return "./" + path;
}

}  // namespace vexo
