#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vexo {

struct PackageEntry;
class StringTable;

/// One file in the listing that "innounp -v" prints.
struct ListedFile {
    QString sizeText;
    std::optional<qint64> size;
    QString time;
    QString path;
};

struct Listing {
    QString toolVersion;
    QList<ListedFile> files;
};

/// A title line and the files between two dashed lines: size in columns 1-12, time in 13-30, then the path.
QString FormatListing(const QList<PackageEntry>& entries, const StringTable& texts);

/// Reads the whole output of a list command, which has remarks starting with ";" around the listing.
Listing ParseListing(const QString& output, const StringTable& texts);

/// The argument that selects exactly this file. It can be taken neither for a switch nor for a mask.
QString ExactPathArgument(const QString& path);

}  // namespace vexo
