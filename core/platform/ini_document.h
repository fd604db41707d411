#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexo {

/// The lines of an ini file. Those that no edit touches come out byte for byte as they went in.
///
/// Sections and keys match without regard to case, and the first match counts. Blanks around names and values
/// and one pair of quotes around a value are dropped. Only a line that starts with ";" is a comment.
class IniDocument
{
public:
    explicit IniDocument(QByteArray bytes = {});
    /// A missing file is an empty document; nothing when the file is there but cannot be read.
    static std::optional<IniDocument> Load(const QString& path);

    QByteArray Bytes() const;

    QStringList Sections() const;
    QStringList Keys(const QString& section) const;
    bool HasSection(const QString& section) const;
    std::optional<QString> Value(const QString& section, const QString& key) const;

    /// These two fail for a name that would not read back. A line end in a value becomes a blank.
    bool AddSection(const QString& section);
    bool SetValue(const QString& section, const QString& key, const QString& value);

    void RemoveKey(const QString& section, const QString& key);
    /// The comments that follow its last key stay, since they introduce the next section.
    void RemoveSection(const QString& section);

private:
    struct Line {
        QByteArray bytes;  ///< with the line end
        QString name;      ///< of the key; empty for headings, comments and blank lines
        QString value;
    };

    /// Its first line is the heading, except for the nameless one that holds what precedes all headings.
    struct Section {
        QString name;
        std::vector<Line> lines;

        std::optional<size_t> IndexOf(const QString& key) const;
        size_t EndOfKeys() const;
    };

    static Line ParseEntry(const QByteArray& bytes);
    std::optional<size_t> IndexOf(const QString& section) const;

    QByteArray m_byteOrderMark;
    QByteArray m_lineEnd;
    std::vector<Section> m_sections;
};

}  // namespace vexo
