#include "core/platform/registry.h"

#include "core/platform/files.h"
#include "core/platform/ini_document.h"
#include "core/platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <functional>

namespace vexo {
namespace {

constexpr int kLockTimeoutMs = 5000;

QString RegistryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vexo/registry.ini";
}

QString SectionOf(RegistryRoot root, const QString& subKey)
{
    static constexpr const char* kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};
    QStringList parts = subKey.split('\\', Qt::SkipEmptyParts);
    parts.prepend(kRoots[static_cast<size_t>(root)]);
    return parts.join('\\');
}

QString KeyOf(const QString& valueName)
{
    return valueName.isEmpty() ? "@" : valueName;
}

bool IsAtOrBelow(const QString& section, const QString& key)
{
    return EqualsNoCase(section, key) || section.startsWith(key + '\\', Qt::CaseInsensitive);
}

IniDocument LoadRegistry()
{
    return IniDocument::Load(RegistryFile()).value_or(IniDocument());
}

/// Holds a lock from reading to saving, since several programs write here.
bool EditRegistry(const std::function<bool(IniDocument&)>& change)
{
    const QString path = RegistryFile();
    QLockFile lock(path + ".lock");
    if (!QDir().mkpath(QFileInfo(path).path()) || !lock.tryLock(kLockTimeoutMs))
        return false;
    std::optional<IniDocument> document = IniDocument::Load(path);
    if (!document)
        return false;
    const QByteArray before = document->Bytes();
    return change(*document) && (document->Bytes() == before || SaveFile(path, document->Bytes()));
}

}  // namespace

bool CRegistry::CreateKey(RegistryRoot root, const QString& subKey)
{
    return EditRegistry([&](IniDocument& document) { return document.AddSection(SectionOf(root, subKey)); });
}

bool CRegistry::DeleteKey(RegistryRoot root, const QString& subKey)
{
    return EditRegistry([&](IniDocument& document) {
        const QStringList sections = document.Sections();
        for (const QString& section : sections) {
            if (IsAtOrBelow(section, SectionOf(root, subKey)))
                document.RemoveSection(section);
        }
        return document.Sections() != sections;
    });
}

bool CRegistry::DeleteKey(RegistryRoot root, const QString& subKey, const QString& valueName)
{
    return !CRegistry(root, subKey).ReadString(valueName) || EditRegistry([&](IniDocument& document) {
        document.RemoveKey(SectionOf(root, subKey), KeyOf(valueName));
        return true;
    });
}

bool CRegistry::Open(RegistryRoot root, const QString& subKey)
{
    Close();
    const QString wanted = SectionOf(root, subKey);
    for (const QString& section : LoadRegistry().Sections()) {
        if (IsAtOrBelow(section, wanted))
            m_section = wanted;
    }
    return IsOpen();
}

bool CRegistry::Close()
{
    return !std::exchange(m_section, {}).isEmpty();
}

std::optional<uint32_t> CRegistry::ReadDWORD(const QString& name) const
{
    bool isNumber = false;
    const uint32_t value = ReadString(name).value_or(QString()).toUInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

std::optional<QString> CRegistry::ReadString(const QString& name) const
{
    return IsOpen() ? LoadRegistry().Value(m_section, KeyOf(name)) : std::nullopt;
}

QStringList CRegistry::ReadMultipleStrings(const QString& name) const
{
    QStringList pieces = ReadString(name).value_or(QString()).split(';');
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

bool CRegistry::WriteDWORD(const QString& name, uint32_t value)
{
    return WriteString(name, QString::number(value));
}

bool CRegistry::WriteString(const QString& name, const QString& text)
{
    return IsOpen() && EditRegistry([&](IniDocument& document) {
               return document.SetValue(m_section, KeyOf(name), text);
           });
}

}  // namespace vexo
