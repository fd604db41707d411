#include "services/history/store_settings.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QSysInfo>

namespace vexo {
namespace {

constexpr int kDefaultPort = 3306;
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
    CIni ini("vexodraft.ini", "Database");
    const int queueRows = ini.GetInt("QueueRows");
    return {
        .type = ParseType(ini.GetString("Type")),
        .file = ProgramPath("Project/Data/history.db"),
        .host = ini.GetString("Host", "localhost"),
        .port = ini.GetInt("Port", kDefaultPort),
        .socket = OptionalPath(ini.GetString("Socket")),
        .database = ini.GetString("Name", "vexo"),
        .user = ini.GetString("User"),
        .passwordFile = OptionalPath(ini.GetString("PasswordFile")),
        .station = StationName(ini.GetString("Station")),
        .queueRows = static_cast<size_t>(queueRows > 0 ? queueRows : kDefaultQueueRows),
        .waitingFile = ProgramPath("Project/Data/history-waiting.db"),
    };
}

}  // namespace vexo
