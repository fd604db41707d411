#include "core/platform/ini.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <array>

namespace vexo {
namespace {

constexpr qsizetype kMaxValueLength = 255;

QString LimitValue(QString value)
{
    if (value.size() > kMaxValueLength)
        value.truncate(value[kMaxValueLength].isLowSurrogate() ? kMaxValueLength - 1 : kMaxValueLength);
    return value;
}

/// Takes a whole number from the start of `text`.
std::optional<int> TakeInt(QStringView& text)
{
    text = text.trimmed();
    const qsizetype firstDigit = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    qsizetype end = firstDigit;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    if (end == firstDigit)
        return std::nullopt;
    const int number = ParseInt(text);
    text = text.sliced(end);
    return number;
}

/// Replaces as many of `numbers` as follow `opening` in `text`, separated by commas.
template <size_t Count>
std::array<int, Count> ScanNumbers(QStringView text, QStringView opening, std::array<int, Count> numbers)
{
    for (int& number : numbers) {
        if (!text.startsWith(opening))
            break;
        text = text.sliced(opening.size());
        const std::optional<int> scanned = TakeInt(text);
        if (!scanned)
            break;
        number = *scanned;
        opening = u",";
    }
    return numbers;
}

}  // namespace

CIni::CIni(const QString& file, const QString& section, Base base)
    : m_file(file.isEmpty() ? GetDefaultIniFile(base) : AddModulPath(file, base))
    , m_section(section.isEmpty() ? GetDefaultSection() : section)
{}

QString CIni::GetDefaultIniFile(Base base)
{
    return AddModulPath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".ini", base);
}

QString CIni::GetDefaultSection()
{
    return QCoreApplication::applicationName();
}

QString CIni::AddModulPath(const QString& path, Base base)
{
    return ResolvePath(base == Base::ProgramFolder ? GetProgramFolder() : QDir::currentPath(), path);
}

QString CIni::Read(const QString& file, const QString& section, const QString& key, const QString& fallback)
{
    return CIni(file, section).GetString(key, fallback);
}

bool CIni::Write(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return CIni(file, section).WriteString(key, value);
}

QString CIni::GetString(const QString& key, const QString& fallback, const QString& section)
{
    Refresh();
    return LimitValue(m_document.Value(EnterSection(section), key).value_or(fallback));
}

double CIni::GetDouble(const QString& key, double fallback, const QString& section)
{
    return ParseReal(GetString(key, ToText(fallback), section));
}

float CIni::GetFloat(const QString& key, float fallback, const QString& section)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(GetDouble(key, fallback, section), -kLargest, kLargest));
}

int CIni::GetInt(const QString& key, int fallback, const QString& section)
{
    return ParseInt(GetString(key, ToText(fallback), section));
}

uint32_t CIni::GetDWORD(const QString& key, uint32_t fallback, const QString& section)
{
    return static_cast<uint32_t>(GetInt(key, static_cast<int>(fallback), section));
}

bool CIni::GetBool(const QString& key, bool fallback, const QString& section)
{
    return GetInt(key, fallback, section) != 0;
}

QPoint CIni::GetPoint(const QString& key, QPoint fallback, const QString& section)
{
    const auto [x, y] = ScanNumbers<2>(GetString(key, {}, section), u"(", {fallback.x(), fallback.y()});
    return {x, y};
}

Rect CIni::GetRect(const QString& key, const Rect& fallback, const QString& section)
{
    const auto [top, left, bottom, right] = ScanNumbers<4>(
        GetString(key, {}, section), u"(", {fallback.top, fallback.left, fallback.bottom, fallback.right});
    return {left, top, right, bottom};
}

Color CIni::GetColRef(const QString& key, Color fallback, const QString& section)
{
    const auto [red, green, blue] = ScanNumbers<3>(GetString(key, {}, section), u"RGB(",
                                                   {fallback.Red(), fallback.Green(), fallback.Blue()});
    return Rgb(red, green, blue);
}

bool CIni::WriteString(const QString& key, const QString& value, const QString& section)
{
    EnterSection(section);
    return Edit([&] { return m_document.SetValue(m_section, key, value); });
}

bool CIni::WriteDouble(const QString& key, double value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteFloat(const QString& key, float value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteInt(const QString& key, int value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteDWORD(const QString& key, uint32_t value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteBool(const QString& key, bool value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WritePoint(const QString& key, QPoint value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteRect(const QString& key, const Rect& value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

bool CIni::WriteColRef(const QString& key, Color value, const QString& section)
{
    return WriteString(key, ToText(value), section);
}

QStringList CIni::GetSections()
{
    Refresh();
    return m_document.Sections();
}

QStringList CIni::GetKeys(const QString& section)
{
    Refresh();
    return m_document.Keys(EnterSection(section));
}

bool CIni::DeleteKey(const QString& key, const QString& section)
{
    EnterSection(section);
    return WriteTogether([&] { m_document.RemoveKey(m_section, key); });
}

bool CIni::DeleteSection(const QString& section)
{
    EnterSection(section);
    return WriteTogether([&] { m_document.RemoveSection(m_section); });
}

bool CIni::WriteTogether(const std::function<void()>& writes)
{
    return Edit([&] {
        writes();
        return true;
    });
}

QString CIni::ToText(QPoint value)
{
    return QString::asprintf("(%d,%d)", value.x(), value.y());
}

QString CIni::ToText(const Rect& value)
{
    return QString::asprintf("(%d,%d,%d,%d)", value.top, value.left, value.bottom, value.right);
}

QString CIni::ToText(Color value)
{
    return QString::asprintf("RGB(%d,%d,%d)", value.Red(), value.Green(), value.Blue());
}

const QString& CIni::EnterSection(const QString& section)
{
    if (!section.isEmpty())
        m_section = section;
    return m_section;
}

/// False for a file that is there but cannot be read, and so must not be replaced.
bool CIni::Refresh()
{
    if (m_editing)
        return true;
    const std::optional<QByteArray> bytes = ReadFile(m_file);
    if (!bytes || bytes != m_bytes)
        m_document = IniDocument(bytes.value_or(QByteArray()));
    m_bytes = bytes;
    return bytes || !QFileInfo::exists(m_file);
}

/// Only the outermost edit saves.
bool CIni::Edit(const std::function<bool()>& change)
{
    if (m_editing) {
        const bool changed = change();
        m_editFailed |= !changed;
        return changed;
    }
    m_editFailed = !Refresh();
    const QByteArray before = std::exchange(m_bytes, std::nullopt).value_or(QByteArray());
    const QScopedValueRollback editing(m_editing, true);
    if (!change() || m_editFailed)
        return false;
    const QByteArray after = m_document.Bytes();
    if (after != before && !SaveFile(m_file, after))
        return false;
    m_bytes = after;
    return true;
}

}  // namespace vexo
