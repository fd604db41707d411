#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

// Texts as they stand in files and fixed records.
namespace vexo {

/// Reads UTF-8, or GB18030 when the bytes are not valid UTF-8.
QString DecodeText(QByteArrayView bytes);
/// The UTF-8 bytes of `text`.
QByteArray EncodeText(QStringView text);
/// As many whole characters of `text` as fit into `maxBytes` bytes of UTF-8.
QByteArray EncodeText(QStringView text, qsizetype maxBytes);
/// `text`, cut between characters so that it takes at most `maxBytes` bytes.
QString LimitBytes(QStringView text, qsizetype maxBytes);

/// The text in a fixed field, up to its terminator or the end of the field.
QString ReadField(std::span<const char> field);
/// Fills a fixed field with `text`, cut to fit, and zeros. The field always ends in a terminator.
void WriteField(std::span<char> field, QStringView text);

/// Line ends as stored texts have them (CR LF), and as editors have them (LF).
QString ToStoredLineEnds(QString text);
QString ToEditorLineEnds(QString text);

/// The first `count` items, and then "and N more" for the rest, so that a message stays on the screen.
QStringList FirstItems(const QStringList& items, qsizetype count);

inline bool EqualsNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace vexo
