#pragma once

#include <QStringList>

#include <cstdint>

class QDBusConnection;

namespace vexo {

/// A ".desktop" file of the user's that tells the desktop about one of our programs.
class DesktopEntry
{
public:
    /// Starts `program` when the user logs in.
    static DesktopEntry Autostart(const QString& name, const QString& program);
    /// Offers `program` in the file manager's menu for files of these types.
    static DesktopEntry FileOpener(const QString& name, const QString& program, const QStringList& mimeTypes);

    const QString& Path() const { return m_path; }
    /// Whether the entry is there and starts this very program.
    bool IsInstalled() const;
    [[nodiscard]] bool Install() const;
    /// True when the entry is gone afterwards.
    [[nodiscard]] bool Remove() const;

private:
    DesktopEntry() = default;

    QString m_path;
    QString m_name;
    QString m_command;
    QStringList m_mimeTypes;
};

/// Opens the folder that holds an existing file in the file manager, with the file selected where the file
/// manager can do that.
bool OpenFolderAndSelectFile(const QString& path);
/// Asks the file manager on the bus to show the file selected. False when none is there or it refuses.
bool ShowItemsInFileManager(const QDBusConnection& bus, const QString& file);

/// The low 32 bits of the size of the first file that matches `path`, whose name may hold wildcards; else 0.
uint32_t GetFileSizeQv(const QString& path);

}  // namespace vexo
