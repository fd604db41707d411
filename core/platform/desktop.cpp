#include "core/platform/desktop.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vexo {
namespace {

/// The escapes of every value in a desktop entry.
QString Escape(QString value)
{
    return value.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)");
}

/// One argument of a command, before `Escape`.
QString Quote(QString argument)
{
    for (const QChar special : QStringView(uR"(\"`$)"))
        argument.replace(special, QString('\\') + special);
    return '"' + argument.replace('%', "%%") + '"';
}

QString EntryPath(QStandardPaths::StandardLocation root, const QString& folder, const QString& name)
{
    return QStandardPaths::writableLocation(root) + '/' + folder + '/' + name + ".desktop";
}

QFileInfo Locate(const QString& path)
{
    return QFileInfo(ResolvePath(QDir::currentPath(), path));
}

}  // namespace

DesktopEntry DesktopEntry::Autostart(const QString& name, const QString& program)
{
    DesktopEntry entry;
    entry.m_path = EntryPath(QStandardPaths::GenericConfigLocation, "autostart", name);
    entry.m_name = name;
    entry.m_command = Quote(program);
    return entry;
}

DesktopEntry DesktopEntry::FileOpener(const QString& name, const QString& program,
                                      const QStringList& mimeTypes)
{
    DesktopEntry entry;
    entry.m_path = EntryPath(QStandardPaths::GenericDataLocation, "applications", name);
    entry.m_name = name;
    entry.m_command = Quote(program) + " %f";
    entry.m_mimeTypes = mimeTypes;
    return entry;
}

bool DesktopEntry::IsInstalled() const
{
    return ReadTextFile(m_path).value_or(QString()).split('\n').contains("Exec=" + Escape(m_command));
}

bool DesktopEntry::Install() const
{
    QStringList lines{"[Desktop Entry]", "Type=Application", "Name=" + Escape(m_name),
                      "Exec=" + Escape(m_command), "Terminal=false"};
    if (!m_mimeTypes.isEmpty())
        lines.append("MimeType=" + Escape(m_mimeTypes.join(';')) + ';');
    const QString text = lines.join('\n') + '\n';
    return QDir().mkpath(QFileInfo(m_path).path()) && SaveFile(m_path, EncodeText(text));
}

bool DesktopEntry::Remove() const
{
    return QFile::remove(m_path) || !QFileInfo::exists(m_path);
}

bool OpenFolderAndSelectFile(const QString& path)
{
    const QFileInfo file = Locate(path);
    return !path.isEmpty() && file.exists() && GetPrompter().ShowInFolder(file.absoluteFilePath());
}

bool ShowItemsInFileManager(const QDBusConnection& bus, const QString& file)
{
    // The interface that file managers of the free desktops share.
    constexpr int kTimeoutMs = 3000;
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QString();
    return bus.isConnected() && bus.call(call, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

uint32_t GetFileSizeQv(const QString& path)
{
    QFileInfo file = Locate(path);
    if (!file.exists())
        file = file.dir().entryInfoList({file.fileName()}, QDir::Files, QDir::Name).value(0);
    return file.isFile() ? static_cast<uint32_t>(file.size()) : 0;
}

}  // namespace vexo
