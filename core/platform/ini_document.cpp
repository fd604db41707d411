#include "core/platform/ini_document.h"

#include "core/platform/files.h"
#include "core/platform/text.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace vexo {
namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char kUtf16Mark[] = "\xFF\xFE";

bool IsQuoted(const QString& value)
{
    return value.size() >= 2 && value.front() == value.back() &&
           (value.front() == '"' || value.front() == '\'');
}

bool IsOneLine(const QString& text)
{
    return !text.contains('\r') && !text.contains('\n');
}

bool IsKeyName(const QString& key)
{
    return !key.isEmpty() && IsOneLine(key) && !key.contains('=') && key.front() != ';' && key.front() != '[';
}

QByteArray EncodeValue(QString value)
{
    value.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    const bool needsQuotes = IsQuoted(value) || value != value.trimmed();
    return EncodeText(needsQuotes ? QString('"' + value + '"') : value);
}

std::optional<QString> ParseHeading(const QByteArray& bytes)
{
    if (!bytes.trimmed().startsWith('['))
        return std::nullopt;
    return DecodeText(bytes).trimmed().sliced(1).section(']', 0, 0).trimmed();
}

}  // namespace

IniDocument::IniDocument(QByteArray bytes)
    : m_sections(1)
{
    if (bytes.startsWith(kUtf16Mark))
        bytes = EncodeText(QString(QStringDecoder(QStringDecoder::Utf16).decode(bytes)));
    if (bytes.startsWith(kUtf8Mark))
        m_byteOrderMark = kUtf8Mark;
    m_lineEnd = bytes.contains('\n') && !bytes.contains("\r\n") ? "\n" : "\r\n";

    for (qsizetype start = m_byteOrderMark.size(); start < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const QByteArray line = bytes.mid(start, feed < 0 ? -1 : feed + 1 - start);
        if (const std::optional<QString> heading = ParseHeading(line))
            m_sections.push_back({*heading, {Line{line}}});
        else
            m_sections.back().lines.push_back(ParseEntry(line));
        start += line.size();
    }
}

std::optional<IniDocument> IniDocument::Load(const QString& path)
{
    if (const std::optional<QByteArray> bytes = ReadFile(path))
        return IniDocument(*bytes);
    return QFileInfo::exists(path) ? std::nullopt : std::optional(IniDocument());
}

QByteArray IniDocument::Bytes() const
{
    QByteArray bytes;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            const bool lastLineWasOpen = !bytes.isEmpty() && !bytes.endsWith('\n');
            if (lastLineWasOpen)
                bytes += m_lineEnd;
            bytes += line.bytes;
        }
    }
    return m_byteOrderMark + bytes;
}

QStringList IniDocument::Sections() const
{
    QStringList names;
    for (const Section& section : m_sections) {
        if (!section.name.isEmpty())
            names.append(section.name);
    }
    return names;
}

QStringList IniDocument::Keys(const QString& section) const
{
    QStringList keys;
    if (const std::optional<size_t> index = IndexOf(section)) {
        for (const Line& line : m_sections[*index].lines) {
            if (!line.name.isEmpty())
                keys.append(line.name);
        }
    }
    return keys;
}

bool IniDocument::HasSection(const QString& section) const
{
    return IndexOf(section).has_value();
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    const std::optional<size_t> index = IndexOf(section);
    const std::optional<size_t> line = index ? m_sections[*index].IndexOf(key) : std::nullopt;
    return line ? std::optional(m_sections[*index].lines[*line].value) : std::nullopt;
}

bool IniDocument::AddSection(const QString& section)
{
    const QString name = section.trimmed();
    if (name.isEmpty() || !IsOneLine(name) || name.contains(']'))
        return false;
    if (!HasSection(name))
        m_sections.push_back({name, {Line{'[' + EncodeText(name) + ']' + m_lineEnd}}});
    return true;
}

bool IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (!IsKeyName(key.trimmed()) || !AddSection(section))
        return false;
    Section& target = m_sections[IndexOf(section).value()];
    const auto entry = [&](const QString& name) {
        return ParseEntry(EncodeText(name) + '=' + EncodeValue(value) + m_lineEnd);
    };

    if (const std::optional<size_t> index = target.IndexOf(key)) {
        Line& line = target.lines[*index];
        if (line.value != value)
            line = entry(line.name);
    } else {
        target.lines.insert(target.lines.begin() + target.EndOfKeys(), entry(key.trimmed()));
    }
    return true;
}

void IniDocument::RemoveKey(const QString& section, const QString& key)
{
    const std::optional<size_t> index = IndexOf(section);
    if (!index)
        return;
    Section& target = m_sections[*index];
    while (const std::optional<size_t> line = target.IndexOf(key))
        target.lines.erase(target.lines.begin() + *line);
}

void IniDocument::RemoveSection(const QString& section)
{
    while (const std::optional<size_t> index = IndexOf(section)) {
        const Section& removed = m_sections[*index];
        std::vector<Line>& before = m_sections[*index - 1].lines;
        before.insert(before.end(), removed.lines.begin() + removed.EndOfKeys(), removed.lines.end());
        m_sections.erase(m_sections.begin() + *index);
    }
}

IniDocument::Line IniDocument::ParseEntry(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes).trimmed();
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0 || text.startsWith(';'))
        return {bytes};
    const QString value = text.sliced(equals + 1).trimmed();
    return {bytes, text.first(equals).trimmed(), IsQuoted(value) ? value.sliced(1).chopped(1) : value};
}

std::optional<size_t> IniDocument::IndexOf(const QString& section) const
{
    const QStringView name = QStringView(section).trimmed();
    for (size_t i = 1; i < m_sections.size(); ++i) {
        if (EqualsNoCase(m_sections[i].name, name))
            return i;
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::Section::IndexOf(const QString& key) const
{
    const QStringView wanted = QStringView(key).trimmed();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!wanted.isEmpty() && EqualsNoCase(lines[i].name, wanted))
            return i;
    }
    return std::nullopt;
}

size_t IniDocument::Section::EndOfKeys() const
{
    size_t end = lines.size();
    while (end > 1 && lines[end - 1].name.isEmpty())
        --end;
    return end;
}

}  // namespace vexo
