#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

namespace vexo {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

/// One key of the settings that the programs share with each other, wherever each is installed.
/// They lie in "$XDG_CONFIG_HOME/vexo/registry.ini", a section for each key.
class CRegistry
{
public:
    CRegistry() = default;
    CRegistry(RegistryRoot root, const QString& subKey) { Open(root, subKey); }

    /// True also when the key is there already. `subKey` is separated by backslashes.
    static bool CreateKey(RegistryRoot root, const QString& subKey);
    /// Deletes the key with all keys below it; false when there is none.
    static bool DeleteKey(RegistryRoot root, const QString& subKey);
    /// Deletes one value, and tells whether it is gone afterwards.
    static bool DeleteKey(RegistryRoot root, const QString& subKey, const QString& valueName);

    /// Fails for a key that was never created, and then leaves none open.
    bool Open(RegistryRoot root, const QString& subKey);
    bool Close();
    bool IsOpen() const { return !m_section.isEmpty(); }

    /// An empty name is the key's default value.
    std::optional<uint32_t> ReadDWORD(const QString& name) const;
    std::optional<QString> ReadString(const QString& name) const;
    /// The pieces of a text that is separated by ";". A last ";" adds no empty piece.
    QStringList ReadMultipleStrings(const QString& name) const;

    bool WriteDWORD(const QString& name, uint32_t value);
    bool WriteString(const QString& name, const QString& text);

private:
    QString m_section;
};

}  // namespace vexo
