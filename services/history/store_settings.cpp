#include "services/history/store_settings.h"

#include "core/platform/ini_setting.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QDir>
#include <QSysInfo>

namespace vexo {
namespace {

// The section [Database] of "vexodraft.ini".
constexpr IniSetting<QString> kType{"Database", "Type"};
constexpr IniSetting<QString> kHost{"Database", "Host", "localhost"};
constexpr IniSetting<int> kPort{"Database", "Port", 3306};
constexpr IniSetting<QString> kSocket{"Database", "Socket"};
constexpr IniSetting<QString> kName{"Database", "Name", "vexo"};
constexpr IniSetting<QString> kUser{"Database", "User"};
constexpr IniSetting<QString> kPasswordFile{"Database", "PasswordFile"};
constexpr IniSetting<QString> kStation{"Database", "Station"};
/// 0 or less stands for the default.
constexpr IniSetting<int> kQueueRows{"Database", "QueueRows"};
constexpr int kDefaultQueueRows = 500'000;

/// A misspelt type must not send a station's rows to a local file that nobody looks at.
StoreSettings::Type ParseType(const QString& name)
{
    if (name.isEmpty() || EqualsNoCase(name, u"SQLite"))
        return StoreSettings::Type::Sqlite;
    const bool isServer = EqualsNoCase(name, u"MySQL") || EqualsNoCase(name, u"MariaDB");
    return isServer ? StoreSettings::Type::MySql : StoreSettings::Type::Unknown;
}

QString StationName(const QString& setting)
{
    const QString name = setting.trimmed().isEmpty() ? QSysInfo::machineHostName() : setting.trimmed();
    return name.isEmpty() ? QString("station") : name;
}

QString OptionalPath(const QString& name)
{
    return name.isEmpty() ? name : ProgramPath(name);
}

}  // namespace

StoreSettings StoreSettings::Load()
{
    CIni ini("vexodraft.ini");
    const int queueRows = kQueueRows.Read(ini);
    return {
        .type = ParseType(kType.Read(ini)),
        .file = ProgramPath("Project/Data/history.db"),
        .host = kHost.Read(ini),
        .port = kPort.Read(ini),
        .socket = OptionalPath(kSocket.Read(ini)),
        .database = kName.Read(ini),
        .user = kUser.Read(ini),
        .passwordFile = OptionalPath(kPasswordFile.Read(ini)),
        .station = StationName(kStation.Read(ini)),
        .queueRows = static_cast<size_t>(queueRows > 0 ? queueRows : kDefaultQueueRows),
        .waitingFile = ProgramPath("Project/Data/history-waiting.db"),
    };
}

QString StoreSettings::Name() const
{
    switch (type) {
    case Type::Sqlite:
        return "the file " + QDir::toNativeSeparators(file);
    case Type::MySql:
        return QString("the database %1 on the server at %2")
            .arg(database, socket.isEmpty() ? QString("%1:%2").arg(host).arg(port) : socket);
    case Type::Unknown:
        break;
    }
    return "the store of [Database] in vexodraft.ini";
}

}  // namespace vexo
